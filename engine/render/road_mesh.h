#pragma once
// Road strips with their markings built into the surface: the road is cut into bands across its
// width, and dashed bands alternate marking and asphalt along its length, so markings are plain
// vertex colours drawn with the road itself and never overlap it.
#include <vector>

#include "engine/render/mesh_data.h"

namespace engine::render {

struct RoadBand {
  float width = 3.5f;
  glm::vec4 colour{0.22f, 0.23f, 0.25f, 1.0f};
  // Dashed bands alternate `dashColour` for `dashLength` and `colour` for `gapLength`.
  bool dashed = false;
  glm::vec4 dashColour{0.95f, 0.95f, 0.92f, 1.0f};
  float dashLength = 3.0f;
  float gapLength = 6.0f;
  float height = 0.0f;  // raised bands (kerbs, a divider) get a top and two side faces
  float noise = 0.0f;   // +/- fraction of brightness varied per cell, for worn asphalt
};

struct RoadStripDesc {
  std::vector<RoadBand> bands;  // from left (-x) to right (+x); the strip is centred on x = 0
  float length = 100.0f;        // along +z from z = 0; a multiple of dash + gap tiles seamlessly
  float cellLength = 5.0f;      // length of the quads along z (noise and fog resolution)
  unsigned seed = 1;
};

struct HighwayDesc {
  int lanesPerDirection = 2;
  float laneWidth = 3.6f;
  float lineWidth = 0.15f;
  float shoulderWidth = 1.2f;
  float dividerWidth = 0.8f;
  float dividerHeight = 0.25f;
  float kerbWidth = 0.5f;
  float kerbHeight = 0.15f;
  glm::vec4 asphalt{0.22f, 0.23f, 0.25f, 1.0f};
  glm::vec4 marking{0.95f, 0.95f, 0.92f, 1.0f};
  glm::vec4 divider{0.93f, 0.76f, 0.18f, 1.0f};
  glm::vec4 kerb{0.85f, 0.25f, 0.2f, 1.0f};
  float length = 100.0f;
  float cellLength = 5.0f;  // see RoadStripDesc
  unsigned seed = 1;        // see RoadStripDesc
};

class RoadMesh {
 public:
  static MeshData Strip(const RoadStripDesc& desc);
  // Bands of a two-way highway: kerb, shoulder, edge line, lanes with dashed lines, a raised
  // divider in the middle, and the same mirrored on the other side.
  static std::vector<RoadBand> HighwayBands(const HighwayDesc& desc);
  static MeshData Highway(const HighwayDesc& desc);
  // The highway with a coarser level from 150 m on: whole-length cells (cut only at the dashes),
  // where the 5 m cells' shading and worn patches are under a pixel deep.
  static MeshData WithFarLevel(const HighwayDesc& desc);
};

}  // namespace engine::render
