#pragma once
// Distance attenuation and listener-relative placement for 3D sources. The mixer works these out
// itself (OpenAL only pans), so the silent backend hears exactly what a sound card would.
#include <glm/glm.hpp>

namespace engine::audio {

enum class Rolloff {
  // Full volume up to the minimum distance, falling in a straight line to silence at the maximum.
  Linear,
  // minDistance / distance between the two distances (halving per doubling), held at the maximum.
  Inverse,
};

// Gain 0..1 for a source at `distance` from the listener.
float DistanceGain(Rolloff rolloff, float distance, float minDistance, float maxDistance);

// Where the listener is and which way it faces, in world axes (x right, y up, z forward).
struct ListenerPose {
  glm::vec3 position{0.0f};
  glm::vec3 forward{0.0f, 0.0f, 1.0f};
  glm::vec3 up{0.0f, 1.0f, 0.0f};
};

// A world point in the listener's own frame, expressed in OpenAL's axes (x right, y up, -z ahead),
// ready for a source that is positioned relative to the listener.
glm::vec3 ToListenerSpace(const ListenerPose& pose, const glm::vec3& world);

}  // namespace engine::audio
