#pragma once
// A sound emitter the game drives: its own clip with play, stop and pause, one-shots on top, and
// how it is heard (volume, pitch, 2D or 3D, whether the listener's pause and volume apply).
// Made by AudioDevice::CreateSource; moving it keeps the sound, destroying it stops it.
#include <memory>

#include "engine/audio/audio_mixer.h"

namespace engine::audio {

class AudioSource {
 public:
  AudioSource(AudioSource&& other) noexcept;
  AudioSource& operator=(AudioSource&& other) noexcept;
  AudioSource(const AudioSource&) = delete;
  AudioSource& operator=(const AudioSource&) = delete;
  ~AudioSource();

  // Starts the clip from its beginning (a playing or paused clip restarts).
  void Play();
  // Stops the clip and every one-shot of this source.
  void Stop();
  void Pause();
  void UnPause();
  // Plays `clip` over whatever the source plays, never looping, at volume x volumeScale.
  void PlayOneShot(const ClipPtr& clip, float volumeScale = 1.0f);
  // True while the clip plays, including while the listener's pause holds it; false once a
  // clip that does not loop has ended (seen at the next AudioDevice::Update) or after Pause.
  bool isPlaying() const;
  // The gain the clip is heard at now, 0..1: volume, listener volume and distance applied.
  float heardGain() const;

  const ClipPtr& clip() const { return settings().clip; }
  void SetClip(ClipPtr clip);
  bool loop() const { return settings().loop; }
  void SetLoop(bool loop);
  float volume() const { return settings().volume; }
  void SetVolume(float volume);  // clamped to 0..1
  float pitch() const { return settings().pitch; }
  void SetPitch(float pitch);  // clamped to 0..SourceSettings::kMaxPitch
  bool ignoreListenerPause() const { return settings().ignoreListenerPause; }
  void SetIgnoreListenerPause(bool ignore);
  bool ignoreListenerVolume() const { return settings().ignoreListenerVolume; }
  void SetIgnoreListenerVolume(bool ignore);

  float spatialBlend() const { return settings().spatialBlend; }
  void SetSpatialBlend(float blend);  // 0 = 2D, 1 = 3D
  const glm::vec3& position() const { return settings().position; }
  void SetPosition(const glm::vec3& position);
  float minDistance() const { return settings().minDistance; }
  float maxDistance() const { return settings().maxDistance; }
  void SetDistances(float minDistance, float maxDistance);
  Rolloff rolloff() const { return settings().rolloff; }
  void SetRolloff(Rolloff rolloff);

  const SourceSettings& settings() const;
  void SetSettings(const SourceSettings& settings);

 private:
  friend class AudioDevice;
  AudioSource(std::shared_ptr<AudioMixer> mixer, AudioMixer::SourceId id);
  template <class F>
  void Change(F&& change);

  // Shared so a source outliving its device stays safe: the mixer (and the output) then live on
  // until the last source lets go.
  std::shared_ptr<AudioMixer> mixer_;
  AudioMixer::SourceId id_ = 0;
};

}  // namespace engine::audio
