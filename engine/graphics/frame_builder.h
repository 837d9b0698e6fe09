#pragma once
// Gathers what the active scenes show into the renderer's plain frame description. It needs no
// GPU: the resources it refers to come from a GpuResources, so the same code runs headless
// (with a table of made-up handles) and in a window.
#include <functional>
#include <optional>

#include "engine/graphics/mesh_renderer.h"
#include "engine/render/color_lookup.h"
#include "engine/render/frame_desc.h"

namespace engine {

class Scene;
class GameObject;

class GpuResources {
 public:
  virtual ~GpuResources() = default;
  virtual render::MeshHandle Mesh(const MeshAsset& mesh) = 0;
  virtual render::MaterialHandle Material(const MaterialAsset& material) = 0;
  virtual render::LookupHandle Lookup(const std::shared_ptr<const render::ColorLookup>& lookup) = 0;
};

class FrameBuilder {
 public:
  // The pose an object is drawn at instead of its transform (physics bodies between steps).
  using PoseOverride = std::function<std::optional<glm::mat4>(GameObject&, float interpolation)>;

  explicit FrameBuilder(GpuResources& gpu) : gpu_(gpu) {}
  void SetPoseOverride(PoseOverride pose) { pose_ = std::move(pose); }

  // Fills `frame` from the given scenes (the persistent one and the active one).
  void Build(Scene* const* scenes, int sceneCount, float interpolation, render::FrameDesc& frame);

 private:
  glm::mat4 DrawMatrix(GameObject& object, float interpolation);

  GpuResources& gpu_;
  PoseOverride pose_;
};

}  // namespace engine
