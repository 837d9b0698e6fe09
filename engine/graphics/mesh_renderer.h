#pragma once
// Draws a mesh with a material at its object's transform. Meshes and materials are shared
// CPU-side assets: they exist in a headless run too, and reach the GPU only when a renderer is
// there. Objects that share both are drawn together as one instanced batch.
#include <memory>

#include "engine/core/component.h"
#include "engine/render/material.h"
#include "engine/render/mesh_data.h"

namespace engine {

using MeshAsset = std::shared_ptr<const render::MeshData>;
using MaterialAsset = std::shared_ptr<render::Material>;

class MeshRenderer : public Component {
 public:
  MeshRenderer() = default;
  MeshRenderer(MeshAsset mesh, MaterialAsset material)
      : mesh(std::move(mesh)), material(std::move(material)) {}

  MeshAsset mesh;
  MaterialAsset material;
  // Paint colour for the mesh's paintable faces; alpha is its strength (0 = unpainted).
  glm::vec4 paint{1.0f, 1.0f, 1.0f, 0.0f};
  bool castShadows = true;
  // Not drawn beyond this distance from the camera (0 = always).
  float maxDistance = 0.0f;

  static MaterialAsset MakeMaterial(const glm::vec4& colour);
};

}  // namespace engine
