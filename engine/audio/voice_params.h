#pragma once
// What a backend voice is told to do; every game-side rule is already folded in.
#include <glm/glm.hpp>

namespace engine::audio {

struct VoiceParams {
  float gain = 1.0f;  // 0..1
  float pitch = 1.0f;
  bool loop = false;
  // Listener-relative, OpenAL axes; the origin for a sound with no position (2D).
  glm::vec3 position{0.0f};
};

}  // namespace engine::audio
