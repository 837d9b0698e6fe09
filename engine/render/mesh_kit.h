#pragma once
// Procedural low-poly building blocks. Every face gets its own vertices so shading stays flat.
// All shapes are centred on the origin unless said otherwise; axes as in the world (x right,
// y up, z forward).
#include <vector>

#include "engine/render/mesh_data.h"
#include "engine/render/rim_pattern.h"
#include "engine/render/surface_colour.h"

namespace engine::render {

struct CylinderDesc {
  float radius = 0.35f;
  float width = 0.25f;  // along x: wheels roll about the x axis
  int segments = 16;
  SurfaceColour tread{{0.08f, 0.08f, 0.09f, 1.0f}};
  SurfaceColour sidewall{{0.12f, 0.12f, 0.13f, 1.0f}};
  // Rim on the +x face, as a fraction of the radius; 0 leaves the face plain.
  float rimRadius = 0.0f;
  RimFace rim{};
  RimPattern pattern;  // drawn on the rim face when set
  bool rimOnBothSides = false;
};

struct ExtrusionDesc {
  // Side profile in the (z, y) plane, in order (either direction); may be concave.
  std::vector<glm::vec2> outline;
  float width = 1.8f;  // across x, centred
  float bevel = 0.0f;  // chamfer on the long edges, shrinking the side faces
  SurfaceColour sides{};
  // Colour of the strip along edge i (outline[i] -> outline[i+1]); missing entries use `sides`.
  std::vector<SurfaceColour> edges;
};

class MeshKit {
 public:
  // Box of the given full size with chamfered edges (bevel is clamped to fit).
  static MeshData Box(const glm::vec3& size, float bevel, const SurfaceColour& colour);
  // Horizontal plane facing +y, `width` along x and `length` along z, split into cells.
  static MeshData Plane(float width, float length, const SurfaceColour& colour, int cellsX = 1,
                        int cellsZ = 1);
  // Faceted cylinder about the x axis, optionally with a rim and its pattern on the +x face.
  static MeshData Cylinder(const CylinderDesc& desc);
  // A side profile pushed across a width: the body of a car, a bus or a van.
  static MeshData Extrusion(const ExtrusionDesc& desc);
  // Faceted cone along +y (trees), base centred on the origin.
  static MeshData Cone(float radius, float height, int segments, const SurfaceColour& colour);
};

}  // namespace engine::render
