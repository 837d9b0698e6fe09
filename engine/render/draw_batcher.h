#pragma once
// Groups a frame's draw items into instanced batches (one per mesh + material) for one camera or
// the shadow pass: culls by layer and by view volume, moves every model matrix to camera-relative
// coordinates (subtracting the eye position before any float product), finds which lights reach
// each instance, and orders the opaque batches nearest first (each batch's instances nearest
// first too, so the depth test spares the pixels behind) and transparent instances back to
// front. Pure CPU, so it is tested without a GPU.
#include <array>
#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <vector>

#include "engine/render/frame_desc.h"
#include "engine/render/material.h"

namespace engine::render {

struct InstanceData {
  glm::mat4 model{1.0f};  // camera-relative
  glm::vec4 paint{1.0f};
  // Inverse transpose of the model's 3x3 part (columns, w unused), worked out once per instance
  // rather than once per vertex.
  glm::vec4 normal[3]{};
};

struct Batch {
  MeshHandle mesh{};
  MaterialHandle material{};
  uint32_t firstInstance = 0;
  uint32_t instanceCount = 0;
  bool transparent = false;
  // Bit i set: light i of Options::lights reaches one of the batch's instances. Instances no
  // light reaches are batched apart (mask 0), so they can be drawn without any light loop.
  uint32_t lightMask = 0;
};

class DrawBatcher {
 public:
  // Local bounding sphere (xyz centre, w radius) of a mesh; false if the handle is stale.
  using MeshBounds = std::function<bool(MeshHandle, glm::vec4&)>;
  using MaterialOf = std::function<const Material*(MaterialHandle)>;
  // The mesh to draw in place of `mesh` for an instance whose bounding sphere comes within
  // `distance` metres of the eye.
  using LevelOf = std::function<MeshHandle(MeshHandle mesh, float distance)>;

  struct Options {
    glm::vec3 origin{0.0f};  // the eye, subtracted from every position
    uint32_t layerMask = 0xFFFFFFFFu;
    const std::array<glm::vec4, 6>* planes = nullptr;  // camera-relative; null keeps everything
    bool shadowCastersOnly = false;  // the shadow pass: casters only, transparent skipped
    float cullDistance = 0.0f;       // items wholly beyond this are dropped (0 = none); fog end
    // Camera-relative light spheres (xyz centre, w range), at most 32: sets Batch::lightMask.
    const std::vector<glm::vec4>* lights = nullptr;
    LevelOf levelOf;  // empty: every item draws its own mesh
  };

  void Build(const std::vector<DrawItem>& items, const Options& options, const MeshBounds& bounds,
             const MaterialOf& materials);

  const std::vector<Batch>& Batches() const { return batches_; }
  const std::vector<InstanceData>& Instances() const { return instances_; }
  int Culled() const { return culled_; }

  // Planes (inside where dot(plane.xyz, p) + plane.w >= 0) of a view-projection matrix.
  static std::array<glm::vec4, 6> FrustumPlanes(const glm::mat4& viewProjection);

 private:
  struct Entry {
    const DrawItem* item;
    MeshHandle mesh;  // the item's, or the coarser level drawn at its distance
    glm::mat4 model;
    float distance;
    bool transparent;
    uint32_t lightMask;
  };
  std::vector<Entry> entries_;
  std::vector<Batch> batches_;
  std::vector<float> nearest_;  // per batch while building: its nearest instance's distance
  std::vector<size_t> order_;
  std::vector<InstanceData> instances_;
  int culled_ = 0;
};

}  // namespace engine::render
