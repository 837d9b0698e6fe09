/*
 * Makes a new material on each call, so recolouring one leaves others unchanged.
 */
#include "engine/graphics/mesh_renderer.h"

namespace engine {

MaterialAsset MeshRenderer::MakeMaterial(const glm::vec4& colour) {
  auto m = std::make_shared<render::Material>();
  m->baseColour = colour;
  return m;
}

}  // namespace engine
