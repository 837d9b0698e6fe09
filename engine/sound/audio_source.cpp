/*
 * Plays a scene object's sound through a device voice made on first need. The public fields are
 * the wanted state; Apply copies them to the voice, before each start and every frame while it
 * plays. Starting a sound also tells the one play listener, kept with its owner in statics shared
 * by all sources.
 */
#include "engine/sound/audio_source.h"

#include "engine/sound/sound_system.h"

namespace engine {
namespace {
AudioSource::PlayListener& Listener() {
  static AudioSource::PlayListener listener;
  return listener;
}
const void*& ListenerOwner() {
  static const void* owner = nullptr;
  return owner;
}
}  // namespace

void AudioSource::SetPlayListener(const void* owner, PlayListener listener) {
  ListenerOwner() = owner;
  Listener() = std::move(listener);
}

void AudioSource::ClearPlayListener(const void* owner) {
  if (owner != ListenerOwner()) return;
  ListenerOwner() = nullptr;
  Listener() = {};
}

audio::AudioSource& AudioSource::Voice() {
  if (!voice_) voice_.emplace(SoundSystem::Get().device().CreateSource());
  return *voice_;
}

// Playing sources are applied every frame, so the voice is told once, and only when a setting
// moved: most frames change nothing but the position of a moving car.
void AudioSource::Apply() {
  audio::AudioSource& v = Voice();
  const audio::SourceSettings& current = v.settings();
  // Starts from the voice's own settings, so whatever is not assigned below keeps its value.
  audio::SourceSettings s = current;
  // The clip is looked up only when the name changes. The name is remembered even if the lookup
  // finds nothing, so it is not retried each frame.
  if (appliedClip_ != clipName) {
    s.clip = clipName.empty() ? nullptr : SoundSystem::Get().Clip(clipName);
    appliedClip_ = clipName;
  }
  s.loop = loop;
  s.volume = volume;
  s.pitch = pitch;
  s.ignoreListenerPause = ignoreListenerPause;
  s.ignoreListenerVolume = ignoreListenerVolume;
  s.spatialBlend = spatialBlend;
  s.minDistance = minDistance;
  s.maxDistance = maxDistance;
  s.rolloff = rolloff;
  s.position = transform().position();
  // A setting added to the copy above must be compared here too, or a change to it alone never
  // reaches the voice.
  bool same = s.clip == current.clip && s.loop == current.loop && s.volume == current.volume &&
              s.pitch == current.pitch && s.ignoreListenerPause == current.ignoreListenerPause &&
              s.ignoreListenerVolume == current.ignoreListenerVolume &&
              s.spatialBlend == current.spatialBlend && s.minDistance == current.minDistance &&
              s.maxDistance == current.maxDistance && s.rolloff == current.rolloff &&
              s.position == current.position;
  if (!same) v.SetSettings(s);
}

void AudioSource::Awake() { Voice(); }

// Since OnDisable stops the sound, a source with playOnAwake starts again when it is re-enabled.
void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

void AudioSource::Play() {
  Apply();
  Voice().Play();
  if (Listener()) Listener()(clipName, *this);
}

void AudioSource::Stop() {
  if (voice_) voice_->Stop();
}

void AudioSource::Pause() {
  if (voice_) voice_->Pause();
}

void AudioSource::UnPause() {
  if (voice_) voice_->UnPause();
}

// Shares the voice's volume, pitch and position but leaves clipName and appliedClip_ alone, so the
// source's own clip stays set.
void AudioSource::PlayOneShot(const std::string& clip, float volumeScale) {
  Apply();
  if (auto c = SoundSystem::Get().Clip(clip)) Voice().PlayOneShot(c, volumeScale);
  if (Listener()) Listener()(clip, *this);
}

bool AudioSource::isPlaying() const { return voice_ && voice_->isPlaying(); }

// Field changes made while nothing plays wait for the next Play or PlayOneShot.
void AudioSource::LateUpdate() {
  // Settings the game changed this frame (engine pitch, volume) reach the voice.
  if (voice_ && voice_->isPlaying()) Apply();
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace engine
