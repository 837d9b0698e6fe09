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

// A road segment is drawn as pieces this long, so each piece takes the level of detail of its own
// distance: a whole segment has its near end at the car, so its far end would be drawn in full
// detail to the fog.
constexpr float kHighwayPieceLength = 90.0f;
// `seed` varies the worn patches of the asphalt, so pieces in a row do not repeat.
engine::MeshAsset RoadSegmentMesh(float length, unsigned seed = 1);
// The barrier from `start` metres along a run of it to `start + length`: its posts stand where
// they would on a barrier built in one piece from 0.
engine::MeshAsset BarrierMesh(float length, float start = 0.0f);
engine::MeshAsset GrassMesh(float width, float length);
engine::MeshAsset TreeMesh(int variant);
// Without windows for the night, which lights them with NightWindowsMesh.
engine::MeshAsset BuildingMesh(int variant, bool withWindows = true);
// The same windows, two in three lit in warm colours; drawn with GlowMaterial.
engine::MeshAsset NightWindowsMesh(int variant);
// Without its head for the night, which draws the head lit with LampHeadMesh.
engine::MeshAsset LampPostMesh(bool withHead = true);
engine::MeshAsset LampHeadMesh();
engine::MaterialAsset SceneryMaterial();
// Unlit: lit windows, lamp heads and other things that shine at night.
engine::MaterialAsset GlowMaterial();
engine::MaterialAsset RoadMaterial();
// The road at high quality: a brighter highlight, as a freshly swept surface shines.
engine::MaterialAsset WetLookRoadMaterial();
// The road in the rain at every quality: darker and shinier.
engine::MaterialAsset RainRoadMaterial();
// Light thrown on the road at night (headlight beams, lamp pools): unlit, blended over it.
engine::MaterialAsset LightPoolMaterial();
// A headlight pair's beam lying on the road, from the lamps along +z, `length` long.
engine::MeshAsset HeadlightBeamMesh(float length, float nearWidth, float farWidth);
// The pool of light under a street lamp, centred on its origin.
engine::MeshAsset LampPoolMesh(float radius);

}  // namespace content
