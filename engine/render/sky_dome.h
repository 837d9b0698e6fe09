#pragma once
// The sky as a sphere of directions drawn at the far plane with its colours worked out per
// vertex: a software renderer then fills the sky pixels at the cost of an unlit surface instead
// of running a gradient and the sun's glow for every one of them. Rings crowd near the horizon,
// where the gradient turns fastest; a small disc round the sun ends the list. The dome stops
// where the sky's colour below the horizon has become the plain ground colour: the renderer
// clears to that colour, so the pixels below (mostly road) are never drawn twice.
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

namespace engine::render {

struct SkyDome {
  // The lowest ring: the gradient below the horizon reaches the ground colour at sin = -1/6.
  static constexpr float kLowestDegrees = -9.6f;

  // Dome points: xyz a unit direction, w = -1. Sun disc points: x, y the cosine and sine of the
  // angle round the sun, z the angular radius in radians, w the sun's weight (1 inside, 0 at
  // the soft edge).
  std::vector<glm::vec4> points;
  std::vector<uint32_t> indices;

  static SkyDome Build();
};

}  // namespace engine::render
