#include "engine/audio/audio_listener.h"

namespace engine::audio {

void AudioListener::SetVolume(float volume) { mixer_->SetListenerVolume(volume); }

void AudioListener::SetPaused(bool paused) { mixer_->SetListenerPaused(paused); }

void AudioListener::SetPosition(const glm::vec3& position) {
  ListenerPose pose = mixer_->listenerPose();
  pose.position = position;
  mixer_->SetListenerPose(pose);
}

void AudioListener::SetOrientation(const glm::vec3& forward, const glm::vec3& up) {
  ListenerPose pose = mixer_->listenerPose();
  pose.forward = forward;
  pose.up = up;
  mixer_->SetListenerPose(pose);
}

}  // namespace engine::audio
