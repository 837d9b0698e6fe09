#pragma once
#include <glm/glm.hpp>

namespace engine::render {

// A face colour plus how much a draw item's paint replaces it (see Vertex::paint).
struct SurfaceColour {
  glm::vec4 colour{1.0f};
  float paint = 0.0f;
};

}  // namespace engine::render
