#include "content/models/body_sculpt.h"

#include <algorithm>
#include <glm/glm.hpp>

namespace content {
namespace {

float Ramp(float v, float from, float to) {
  if (to == from) return v >= to ? 1.0f : 0.0f;
  return std::clamp((v - from) / (to - from), 0.0f, 1.0f);
}

}  // namespace

float BodyForm::Scale(float y, float z) const {
  // The glasshouse leans in only over the cabin's length, so a wing or a ducktail behind it
  // keeps its span.
  float overCabin =
      Ramp(z, cabinRearZ - 0.15f, cabinRearZ) * (1.0f - Ramp(z, cabinFrontZ, cabinFrontZ + 0.15f));
  float lean = 1.0f - (1.0f - roofTaper) * Ramp(y, beltY, roofY) * overCabin;
  // Linear from the floor to the belt, so flat side faces stay flat.
  float tuck = 1.0f - sillTuck * (1.0f - Ramp(y, floorY, beltY));
  float nose = Ramp(z, noseStartZ, noseZ);
  float tail = Ramp(z, tailStartZ, tailZ);
  float plan = 1.0f - (1.0f - noseTaper) * nose * nose - (1.0f - tailTaper) * tail * tail;
  return lean * tuck * plan;
}

void Sculpt(engine::render::MeshData& mesh, const BodyForm& form) {
  constexpr float kStep = 1e-3f;
  for (engine::render::Vertex& v : mesh.vertices) {
    const glm::vec3 p = v.position;
    const float s = form.Scale(p.y, p.z);
    const float dy = (form.Scale(p.y + kStep, p.z) - form.Scale(p.y - kStep, p.z)) / (2 * kStep);
    const float dz = (form.Scale(p.y, p.z + kStep) - form.Scale(p.y, p.z - kStep)) / (2 * kStep);
    // x' = x s(y, z): normals go through the inverse transpose of that map's Jacobian.
    const glm::vec3 n = v.normal;
    const float nx = n.x / s;
    glm::vec3 bent(nx, n.y - p.x * dy * nx, n.z - p.x * dz * nx);
    v.position.x = p.x * s;
    if (glm::dot(bent, bent) > 1e-12f) v.normal = glm::normalize(bent);
  }
}

}  // namespace content
