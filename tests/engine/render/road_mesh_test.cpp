/*
 * Judges generated road geometry by measuring it instead of comparing vertex lists. Painted
 * surface is summed by colour and compared with areas worked out from the descriptor, and the
 * bounds are compared with the sum of the band widths. The last test builds one highway twice and
 * compares vertex colours, so the asphalt shading has to vary and still repeat exactly.
 */
#include "engine/render/road_mesh.h"

#include <gtest/gtest.h>

#include <map>

#include "tests/engine/render/mesh_check.h"

namespace engine::render::testing {
namespace {

// Half the length of the cross product of two edges is a triangle's area. Only the first vertex's
// colour is tested, and with exact equality, so a marking must keep its colour unvaried and not
// share a triangle with another colour. The normal test drops faces that don't point up.
float MarkingArea(const MeshData& mesh, const glm::vec4& colour) {
  float area = 0.0f;
  for (size_t t = 0; t < mesh.indices.size(); t += 3) {
    const Vertex& a = mesh.vertices[mesh.indices[t]];
    if (a.colour != colour || a.normal.y < 0.99f) continue;
    const Vertex& b = mesh.vertices[mesh.indices[t + 1]];
    const Vertex& c = mesh.vertices[mesh.indices[t + 2]];
    area += 0.5f * glm::length(glm::cross(b.position - a.position, c.position - a.position));
  }
  return area;
}

TEST(RoadMesh, DashedBandAlternatesMarkingAndAsphalt) {
  RoadStripDesc d;
  const glm::vec4 white{1, 1, 1, 1};
  d.bands = {
      {.width = 3.0f},
      {.width = 0.2f, .dashed = true, .dashColour = white, .dashLength = 3.0f, .gapLength = 6.0f},
      {.width = 3.0f}};
  // A dash and its gap take 3 + 6 = 9 m, so 90 m holds ten whole periods.
  d.length = 90.0f;
  const MeshData road = RoadMesh::Strip(d);
  ExpectWellFormed(road);
  // Ten dashes of 3 m x 0.2 m along 90 m.
  EXPECT_NEAR(MarkingArea(road, white), 10 * 3.0f * 0.2f, 1e-3f);
  const Bounds b = road.ComputeBounds();
  // The bands add up to 3 + 0.2 + 3 = 6.2 m, centred on x = 0.
  EXPECT_NEAR(b.min.x, -3.1f, 1e-4f);
  EXPECT_NEAR(b.max.x, 3.1f, 1e-4f);
  EXPECT_NEAR(b.max.z, 90.0f, 1e-4f);
  for (const Vertex& v : road.vertices) EXPECT_NEAR(v.normal.y, 1.0f, 1e-4f);
}

TEST(RoadMesh, HighwayHasEdgeLinesLaneDashesAndARaisedDivider) {
  HighwayDesc d;
  d.lanesPerDirection = 3;
  d.length = 90.0f;
  const MeshData road = RoadMesh::Highway(d);
  ExpectWellFormed(road);
  // Three lanes have two boundaries between them, hence two dashed line widths per side besides
  // the two solid ones.
  const float width =
      2 * (d.kerbWidth + d.shoulderWidth + 2 * d.lineWidth + 3 * d.laneWidth + 2 * d.lineWidth) +
      d.dividerWidth;
  const Bounds b = road.ComputeBounds();
  EXPECT_NEAR(b.max.x - b.min.x, width, 1e-3f);
  EXPECT_NEAR(b.max.x, -b.min.x, 1e-3f) << "centred on x = 0";
  EXPECT_NEAR(b.max.y, d.dividerHeight, 1e-4f);
  // Two solid lines per side run the whole length; two dashed lines per side dash a third of it.
  const float solid = 4 * d.lineWidth * d.length;
  const float dashes = 4 * d.lineWidth * d.length / 3.0f;
  EXPECT_NEAR(MarkingArea(road, d.marking), solid + dashes, 1e-2f);
  EXPECT_GT(MarkingArea(road, d.divider), 0.0f);
}

TEST(RoadMesh, AsphaltNoiseIsDeterministicAndSmall) {
  HighwayDesc d;
  const MeshData a = RoadMesh::Highway(d), b = RoadMesh::Highway(d);
  ASSERT_EQ(a.vertices.size(), b.vertices.size());
  std::map<float, int> shades;
  for (size_t i = 0; i < a.vertices.size(); ++i) {
    EXPECT_EQ(a.vertices[i].colour, b.vertices[i].colour);
    const glm::vec4 c = a.vertices[i].colour;
    if (std::fabs(c.r - d.asphalt.r) < 0.1f && c.b < 0.4f) {
      EXPECT_NEAR(c.r, d.asphalt.r, d.asphalt.r * 0.061f);
      // Keyed by the exact red value, so the map's size is the number of distinct shades.
      ++shades[c.r];
    }
  }
  EXPECT_GT(shades.size(), 10u) << "the asphalt should vary a little";
}

}  // namespace
}  // namespace engine::render::testing
