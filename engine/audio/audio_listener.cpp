/*
 * Passes volume, pause and pose on to the shared mixer, which holds the state. The position and
 * orientation setters read the current pose, replace their own part and hand the whole back, so
 * moving the ear does not turn it.
 */
#include "engine/audio/audio_listener.h"

#include <cmath>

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

void AudioListener::SetPose(const glm::vec3& position, const glm::vec3& forward,
                            const glm::vec3& up) {
  // A part that is not finite is left as it was, the rest still moves.
  auto finite = [](const glm::vec3& v) { return std::isfinite(v.x + v.y + v.z); };
  // The mixer refuses a whole pose over one bad component, so bad parts are swapped for the old
  // ones first. Forward and up are kept or replaced as a pair.
  ListenerPose pose = mixer_->listenerPose();
  if (finite(position)) pose.position = position;
  if (finite(forward) && finite(up)) {
    pose.forward = forward;
    pose.up = up;
  }
  mixer_->SetListenerPose(pose);
}

}  // namespace engine::audio
