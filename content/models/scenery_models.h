#pragma once
// Roadside and road pieces built from the mesh kit, each built once and shared.
#include "engine/graphics/mesh_renderer.h"

namespace content {

// The highway's cross-section: four lanes each way between kerbs, a raised divider on x = 0.
struct HighwayLayout {
  static constexpr int kLanesPerDirection = 4;
  static constexpr float kLaneWidth = 3.6f;
  static constexpr float kDividerWidth = 0.8f;
  static constexpr float kShoulderWidth = 1.2f;
  // Lane centres from left to right (negative x is the oncoming half).
  static float LaneCentre(int lane);
  static float HalfWidth();  // from the centre line to the outside of the kerb
};

engine::MeshAsset RoadSegmentMesh(float length);
engine::MeshAsset BarrierMesh(float length);
engine::MeshAsset GrassMesh(float width, float length);
engine::MeshAsset TreeMesh(int variant);
engine::MeshAsset BuildingMesh(int variant);
engine::MeshAsset LampPostMesh();
engine::MaterialAsset SceneryMaterial();
engine::MaterialAsset RoadMaterial();
// The road at high quality: a brighter highlight, as a freshly swept surface shines.
engine::MaterialAsset WetLookRoadMaterial();

}  // namespace content
