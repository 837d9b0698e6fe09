#pragma once
// Ear-clipping triangulation of a simple 2D polygon (car side profiles are often concave).
#include <array>
#include <glm/glm.hpp>
#include <vector>

namespace engine::render {

class PolygonTriangulator {
 public:
  // Triangles as index triples into `outline`, each counter-clockwise in the polygon's plane.
  // Returns an empty list if the outline is degenerate (fewer than 3 points or zero area).
  static std::vector<std::array<int, 3>> Triangulate(const std::vector<glm::vec2>& outline);
  // Positive for a counter-clockwise outline.
  static float SignedArea(const std::vector<glm::vec2>& outline);
};

}  // namespace engine::render
