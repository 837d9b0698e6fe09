#pragma once
// The one global ear: master volume, the game-wide pause, and where it stands for 3D sounds.
// Sources marked to ignore the pause or the volume are left alone by the matching setting.
#include <memory>

#include "engine/audio/audio_mixer.h"

namespace engine::audio {

class AudioListener {
 public:
  explicit AudioListener(std::shared_ptr<AudioMixer> mixer) : mixer_(std::move(mixer)) {}

  float volume() const { return mixer_->listenerVolume(); }
  void SetVolume(float volume);  // clamped to 0..1
  bool paused() const { return mixer_->listenerPaused(); }
  // Holds every source that does not ignore the pause, one-shots included; un-pausing carries
  // them on from where they were.
  void SetPaused(bool paused);

  const ListenerPose& pose() const { return mixer_->listenerPose(); }
  void SetPosition(const glm::vec3& position);
  // Forward and up in world axes; need not be unit length.
  void SetOrientation(const glm::vec3& forward, const glm::vec3& up);
  // Both at once, as the sound system does each frame: every 3D sound is told once, not twice.
  void SetPose(const glm::vec3& position, const glm::vec3& forward, const glm::vec3& up);

 private:
  std::shared_ptr<AudioMixer> mixer_;
};

}  // namespace engine::audio
