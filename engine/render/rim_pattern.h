#pragma once
// Rim faces for wheels. A pattern draws on the outer face of a wheel in a local frame: centre at
// the origin, +x pointing out of the wheel, the face in the y-z plane.
#include <functional>

#include "engine/render/mesh_data.h"

namespace engine::render {

struct RimFace {
  float radius = 0.25f;  // the rim's outer radius (inside the tyre)
  float depth = 0.03f;   // how far raised parts stand out of the face
  int segments = 12;
  glm::vec4 colour{0.8f, 0.8f, 0.82f, 1.0f};
  glm::vec4 accent{0.25f, 0.25f, 0.28f, 1.0f};  // hub and holes
};

using RimPattern = std::function<void(MeshData&, const RimFace&)>;

class RimPatterns {
 public:
  static constexpr int kStyleCount = 16;

  // `count` bars from the hub to the rim.
  static RimPattern Spokes(int count, float width = 0.18f);
  // A raised disc with `holes` round pads near its edge (0 for a plain disc).
  static RimPattern Disc(int holes);
  // A lattice of thin crossing bars, like a mesh wheel.
  static RimPattern Mesh(int bars);
  // The game's 16 rim styles (0..15; other values wrap): spokes, discs and meshes of varying count.
  static RimPattern Style(int index);
};

}  // namespace engine::render
