#include "content/models/scenery_models.h"

#include <glm/gtc/matrix_transform.hpp>
#include <map>

#include "content/models/model_parts.h"
#include "engine/render/mesh_kit.h"
#include "engine/render/road_mesh.h"

namespace content {
namespace {

using engine::render::MeshData;
using engine::render::MeshKit;
using engine::render::SurfaceColour;
using model_parts::At;
using model_parts::Paint;
using model_parts::Solid;

engine::render::HighwayDesc Highway(float length) {
  engine::render::HighwayDesc d;
  d.lanesPerDirection = HighwayLayout::kLanesPerDirection;
  d.laneWidth = HighwayLayout::kLaneWidth;
  d.dividerWidth = HighwayLayout::kDividerWidth;
  d.shoulderWidth = HighwayLayout::kShoulderWidth;
  d.length = length;
  return d;
}

template <class Key, class Build>
engine::MeshAsset Cached(std::map<Key, engine::MeshAsset>& cache, const Key& key, Build build) {
  auto& slot = cache[key];
  if (!slot) slot = std::make_shared<MeshData>(build());
  return slot;
}

}  // namespace

float HighwayLayout::LaneCentre(int lane) {
  // Lanes below kLanesPerDirection are the oncoming half (x < 0), the rest ours.
  float fromDivider = kDividerWidth * 0.5f + kLaneWidth * 0.5f;
  if (lane < kLanesPerDirection)
    return -(fromDivider + kLaneWidth * (kLanesPerDirection - 1 - lane));
  return fromDivider + kLaneWidth * (lane - kLanesPerDirection);
}

float HighwayLayout::HalfWidth() {
  return kDividerWidth * 0.5f + kLaneWidth * kLanesPerDirection + kShoulderWidth + 0.5f;
}

engine::MeshAsset RoadSegmentMesh(float length) {
  static std::map<float, engine::MeshAsset> cache;
  return Cached(cache, length, [&] { return engine::render::RoadMesh::Highway(Highway(length)); });
}

engine::MeshAsset BarrierMesh(float length) {
  static std::map<float, engine::MeshAsset> cache;
  return Cached(cache, length, [&] {
    MeshData barrier;
    barrier.Append(MeshKit::Box({0.12f, 0.35f, length}, 0.03f, Solid(0.75f, 0.77f, 0.8f)),
                   At(0, 0.7f, length * 0.5f));
    for (float z = 1.0f; z < length; z += 4.0f) {
      barrier.Append(MeshKit::Box({0.1f, 0.8f, 0.1f}, 0.0f, Solid(0.5f, 0.52f, 0.55f)),
                     At(0.1f, 0.4f, z));
    }
    return barrier;
  });
}

engine::MeshAsset GrassMesh(float width, float length) {
  static std::map<std::pair<float, float>, engine::MeshAsset> cache;
  return Cached(cache, std::make_pair(width, length), [&] {
    MeshData g =
        MeshKit::Plane(width, length, Solid(0.42f, 0.66f, 0.32f), 4, static_cast<int>(length / 30));
    MeshData moved;
    moved.Append(g, At(0, -0.05f, length * 0.5f));
    return moved;
  });
}

engine::MeshAsset TreeMesh(int variant) {
  static std::map<int, engine::MeshAsset> cache;
  return Cached(cache, variant % 3, [&] {
    MeshData tree;
    float s = 0.8f + 0.25f * static_cast<float>(variant % 3);
    tree.Append(MeshKit::Box({0.35f, 1.6f * s, 0.35f}, 0.0f, Solid(0.4f, 0.26f, 0.15f)),
                At(0, 0.8f * s, 0));
    glm::vec3 leaf =
        variant % 3 == 1 ? glm::vec3(0.32f, 0.6f, 0.22f) : glm::vec3(0.2f, 0.58f, 0.27f);
    tree.Append(MeshKit::Cone(1.8f * s, 3.0f * s, 7, Solid(leaf.r, leaf.g, leaf.b)),
                At(0, 1.4f * s, 0));
    tree.Append(
        MeshKit::Cone(1.3f * s, 2.4f * s, 7, Solid(leaf.r + 0.05f, leaf.g + 0.08f, leaf.b + 0.04f)),
        At(0, 3.0f * s, 0));
    return tree;
  });
}

engine::MeshAsset BuildingMesh(int variant) {
  static std::map<int, engine::MeshAsset> cache;
  return Cached(cache, variant % 3, [&] {
    int floors = 4 + 2 * (variant % 3);
    float h = 3.2f * static_cast<float>(floors) + 2.0f;
    MeshData b;
    b.Append(MeshKit::Box({12.0f, h, 12.0f}, 0.0f, Paint()), At(0, h * 0.5f, 0));
    for (int row = 0; row < floors; ++row) {
      for (int col = 0; col < 3; ++col) {
        for (float side : {-1.0f, 1.0f}) {
          b.Append(MeshKit::Box({0.1f, 1.6f, 2.2f}, 0.0f, Solid(0.25f, 0.35f, 0.5f)),
                   At(side * 6.0f, 2.0f + 3.2f * static_cast<float>(row),
                      -3.6f + 3.6f * static_cast<float>(col)));
        }
      }
    }
    return b;
  });
}

engine::MeshAsset LampPostMesh() {
  static engine::MeshAsset m = std::make_shared<MeshData>([] {
    MeshData lamp;
    lamp.Append(MeshKit::Box({0.15f, 7.0f, 0.15f}, 0.0f, Solid(0.45f, 0.47f, 0.5f)),
                At(0, 3.5f, 0));
    lamp.Append(MeshKit::Box({1.6f, 0.12f, 0.15f}, 0.0f, Solid(0.45f, 0.47f, 0.5f)),
                At(-0.75f, 7.0f, 0));
    lamp.Append(MeshKit::Box({0.5f, 0.12f, 0.3f}, 0.02f, Solid(1.0f, 0.95f, 0.75f)),
                At(-1.4f, 6.92f, 0));
    return lamp;
  }());
  return m;
}

engine::MaterialAsset SceneryMaterial() {
  static engine::MaterialAsset m = engine::MeshRenderer::MakeMaterial({1, 1, 1, 1});
  return m;
}

engine::MaterialAsset RoadMaterial() {
  static engine::MaterialAsset m = [] {
    auto mat = engine::MeshRenderer::MakeMaterial({1, 1, 1, 1});
    mat->specularColour = {0.12f, 0.12f, 0.12f};
    mat->shininess = 16.0f;
    return mat;
  }();
  return m;
}

engine::MaterialAsset WetLookRoadMaterial() {
  static engine::MaterialAsset m = [] {
    auto mat = engine::MeshRenderer::MakeMaterial({1, 1, 1, 1});
    mat->specularColour = {0.35f, 0.35f, 0.38f};
    mat->shininess = 48.0f;
    return mat;
  }();
  return m;
}

}  // namespace content
