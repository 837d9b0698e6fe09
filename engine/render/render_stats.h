#pragma once
#include <cstdint>

namespace engine::render {

// Counts of the last Render call, all passes (shadow, sky, post) included.
struct RenderStats {
  int drawCalls = 0;
  int64_t triangles = 0;
  int instances = 0;  // mesh instances drawn, summed over cameras and passes
  int culled = 0;     // draw items outside a camera's view
  int particles = 0;
};

}  // namespace engine::render
