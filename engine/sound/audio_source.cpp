#include "engine/sound/audio_source.h"

#include "engine/sound/sound_system.h"

namespace engine {

audio::AudioSource& AudioSource::Voice() {
  if (!voice_) voice_.emplace(SoundSystem::Get().device().CreateSource());
  return *voice_;
}

void AudioSource::Apply() {
  audio::AudioSource& v = Voice();
  if (appliedClip_ != clipName) {
    v.SetClip(clipName.empty() ? nullptr : SoundSystem::Get().Clip(clipName));
    appliedClip_ = clipName;
  }
  v.SetLoop(loop);
  v.SetVolume(volume);
  v.SetPitch(pitch);
  v.SetIgnoreListenerPause(ignoreListenerPause);
  v.SetIgnoreListenerVolume(ignoreListenerVolume);
  v.SetSpatialBlend(spatialBlend);
  v.SetDistances(minDistance, maxDistance);
  v.SetPosition(transform().position());
}

void AudioSource::Awake() { Voice(); }

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

void AudioSource::Play() {
  Apply();
  Voice().Play();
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

void AudioSource::PlayOneShot(const std::string& clip, float volumeScale) {
  Apply();
  if (auto c = SoundSystem::Get().Clip(clip)) Voice().PlayOneShot(c, volumeScale);
}

bool AudioSource::isPlaying() const { return voice_ && voice_->isPlaying(); }

void AudioSource::LateUpdate() {
  // Settings the game changed this frame (engine pitch, volume) reach the voice.
  if (voice_ && voice_->isPlaying()) Apply();
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace engine
