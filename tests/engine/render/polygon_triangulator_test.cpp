/*
 * Checks that an outline is split into index triples which are all counter-clockwise and together
 * have the outline's area, whichever way it was listed. Outlines without area must give no
 * triangles, and a self-crossing one must still let the call return.
 */
#include "engine/render/polygon_triangulator.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine::render::testing {
namespace {

// Half the cross product of two sides, positive when the corners run counter-clockwise: (0,0),
// (1,0), (1,1) gives 0.5.
float TriangleArea(const std::vector<glm::vec2>& p, const std::array<int, 3>& t) {
  const glm::vec2 a = p[t[0]], b = p[t[1]], c = p[t[2]];
  return 0.5f * ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x));
}

struct Case {
  const char* name;
  std::vector<glm::vec2> outline;
};

TEST(PolygonTriangulator, CoversTheOutlineWithCounterClockwiseTriangles) {
  const std::vector<Case> cases = {
      {"square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}},
      {"square clockwise", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}},
      {"L shape", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}},
      {"car profile",
       {{-2, 0.3f},
        {2, 0.3f},
        {2.1f, 0.7f},
        {0.8f, 0.8f},
        {0.2f, 1.3f},
        {-1.2f, 1.3f},
        {-2, 0.8f}}},
      {"comb",
       {{0, 0},
        {5, 0},
        {5, 2},
        {4, 2},
        {4, 1},
        {3, 1},
        {3, 2},
        {2, 2},
        {2, 1},
        {1, 1},
        {1, 2},
        {0, 2}}},
      {"collinear points", {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {0, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto tris = PolygonTriangulator::Triangulate(c.outline);
    float sum = 0.0f;
    for (const auto& t : tris) {
      const float a = TriangleArea(c.outline, t);
      // Strictly positive, so in the collinear case a flat triangle over (0,0), (1,0), (2,0) fails
      // too.
      EXPECT_GT(a, 0.0f);
      sum += a;
    }
    // A missing or extra triangle changes the sum. The comb, for instance, must reach 5 for its
    // base plus 3 teeth of 1, which is 8.
    EXPECT_NEAR(sum, std::fabs(PolygonTriangulator::SignedArea(c.outline)), 1e-4f);
  }
}

TEST(PolygonTriangulator, DegenerateInputGivesNothing) {
  EXPECT_TRUE(PolygonTriangulator::Triangulate({}).empty());
  EXPECT_TRUE(PolygonTriangulator::Triangulate({{0, 0}, {1, 1}}).empty());
  EXPECT_TRUE(PolygonTriangulator::Triangulate({{0, 0}, {1, 1}, {2, 2}}).empty());
}

TEST(PolygonTriangulator, SelfIntersectingOutlineEnds) {
  // A bow tie has no valid triangulation; the point is that it returns at all.
  const auto tris = PolygonTriangulator::Triangulate({{0, 0}, {1, 1}, {1, 0}, {0, 1}});
  // Four points never need more than 4 - 2 = 2 triangles.
  EXPECT_LE(tris.size(), 2u);
}

}  // namespace
}  // namespace engine::render::testing
