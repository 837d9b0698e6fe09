/*
 * A movable handle that passes each call on to the mixer under its source id. The single-value
 * setters go through Change, which copies the current settings, edits the copy and sends all of it
 * back, so the mixer's clamping applies to every one of them. A handle that has been moved from
 * has no mixer: its commands do nothing and its getters answer with default settings.
 */
#include "engine/audio/audio_source.h"

namespace engine::audio {
namespace {
// Static, because settings() returns a reference that has to outlive the call.
const SourceSettings& Detached() {
  static const SourceSettings settings;
  return settings;
}
}  // namespace

AudioSource::AudioSource(std::shared_ptr<AudioMixer> mixer, AudioMixer::SourceId id)
    : mixer_(std::move(mixer)), id_(id) {}

// Moving the pointer leaves the other handle without a mixer, so its destructor does not destroy
// the source that now belongs here. Id 0 marks it as empty, as the mixer counts from 1.
AudioSource::AudioSource(AudioSource&& other) noexcept
    : mixer_(std::move(other.mixer_)), id_(other.id_) {
  other.id_ = 0;
}

AudioSource& AudioSource::operator=(AudioSource&& other) noexcept {
  // Without this test, assigning a handle to itself would destroy its own source.
  if (this != &other) {
    if (mixer_) mixer_->DestroySource(id_);
    mixer_ = std::move(other.mixer_);
    id_ = other.id_;
    other.id_ = 0;
  }
  return *this;
}

AudioSource::~AudioSource() {
  if (mixer_) mixer_->DestroySource(id_);
}

template <class F>
void AudioSource::Change(F&& change) {
  if (!mixer_) return;
  // A copy, since an edit has to pass through SetSettings to be clamped and to reach the playing
  // voices.
  SourceSettings s = mixer_->Settings(id_);
  change(s);
  mixer_->SetSettings(id_, s);
}

void AudioSource::Play() {
  if (mixer_) mixer_->Play(id_);
}
void AudioSource::Stop() {
  if (mixer_) mixer_->Stop(id_);
}
void AudioSource::Pause() {
  if (mixer_) mixer_->Pause(id_);
}
void AudioSource::UnPause() {
  if (mixer_) mixer_->UnPause(id_);
}
void AudioSource::PlayOneShot(const ClipPtr& clip, float volumeScale) {
  if (mixer_) mixer_->PlayOneShot(id_, clip, volumeScale);
}
bool AudioSource::isPlaying() const { return mixer_ && mixer_->IsPlaying(id_); }
float AudioSource::heardGain() const { return mixer_ ? mixer_->HeardGain(id_) : 0.0f; }

const SourceSettings& AudioSource::settings() const {
  return mixer_ ? mixer_->Settings(id_) : Detached();
}
void AudioSource::SetSettings(const SourceSettings& settings) {
  if (mixer_) mixer_->SetSettings(id_, settings);
}

void AudioSource::SetClip(ClipPtr clip) {
  Change([&](SourceSettings& s) { s.clip = std::move(clip); });
}
void AudioSource::SetLoop(bool loop) {
  Change([&](SourceSettings& s) { s.loop = loop; });
}
void AudioSource::SetVolume(float volume) {
  Change([&](SourceSettings& s) { s.volume = volume; });
}
void AudioSource::SetPitch(float pitch) {
  Change([&](SourceSettings& s) { s.pitch = pitch; });
}
void AudioSource::SetIgnoreListenerPause(bool ignore) {
  Change([&](SourceSettings& s) { s.ignoreListenerPause = ignore; });
}
void AudioSource::SetIgnoreListenerVolume(bool ignore) {
  Change([&](SourceSettings& s) { s.ignoreListenerVolume = ignore; });
}
void AudioSource::SetSpatialBlend(float blend) {
  Change([&](SourceSettings& s) { s.spatialBlend = blend; });
}
void AudioSource::SetPosition(const glm::vec3& position) {
  Change([&](SourceSettings& s) { s.position = position; });
}
void AudioSource::SetDistances(float minDistance, float maxDistance) {
  // Both go in one change because the mixer raises a maximum below the minimum. Going from 10..100
  // to 1..5 with the maximum sent first would turn 5 into 10 and leave 1..10.
  Change([&](SourceSettings& s) {
    s.minDistance = minDistance;
    s.maxDistance = maxDistance;
  });
}
void AudioSource::SetRolloff(Rolloff rolloff) {
  Change([&](SourceSettings& s) { s.rolloff = rolloff; });
}

}  // namespace engine::audio
