#include "engine/audio/spatial.h"

#include <algorithm>
#include <cmath>

namespace engine::audio {

float DistanceGain(Rolloff rolloff, float distance, float minDistance, float maxDistance) {
  if (!std::isfinite(distance)) return 0.0f;
  // A minimum of zero would make the inverse law infinite at the listener; a centimetre is as
  // close as a sound source gets in this world.
  const float lo = std::max(minDistance, 0.01f);
  const float hi = std::max(maxDistance, lo);
  const float d = std::clamp(distance, lo, hi);
  switch (rolloff) {
    case Rolloff::Linear:
      if (hi <= lo) return distance <= lo ? 1.0f : 0.0f;
      return 1.0f - (d - lo) / (hi - lo);
    case Rolloff::Inverse:
      return lo / d;
  }
  return 1.0f;
}

glm::vec3 ToListenerSpace(const ListenerPose& pose, const glm::vec3& world) {
  glm::vec3 forward = pose.forward;
  if (glm::dot(forward, forward) < 1e-12f) forward = {0.0f, 0.0f, 1.0f};
  forward = glm::normalize(forward);
  // Left-handed world: up x forward points to the right.
  glm::vec3 right = glm::cross(pose.up, forward);
  if (glm::dot(right, right) < 1e-12f) right = glm::cross(glm::vec3(0.0f, 1.0f, 0.0f), forward);
  if (glm::dot(right, right) < 1e-12f) right = {1.0f, 0.0f, 0.0f};
  right = glm::normalize(right);
  const glm::vec3 up = glm::cross(forward, right);
  const glm::vec3 d = world - pose.position;
  return {glm::dot(d, right), glm::dot(d, up), -glm::dot(d, forward)};
}

}  // namespace engine::audio
