/*
 * Checks the triangles FillTriangles makes for partly filled rects. Radial fills are judged by
 * area and centroid, which do not depend on how the shape is cut into triangles, and linear fills
 * by their bounding box. The point list is read as separate triangles, three points each.
 */
#include "engine/ui/fill_geometry.h"

#include <gtest/gtest.h>

#include <cmath>

using engine::Vec2;
using engine::ui::FillMethod;
using engine::ui::FillSettings;
using engine::ui::FillTriangles;
using engine::ui::RadialOrigin;
using engine::ui::Rect;

namespace {

// Adds up half the cross product of two sides of each triangle. The absolute value makes winding
// irrelevant, and overlapping triangles count twice, so they show up as too much area.
float Area(const std::vector<Vec2>& tris) {
  float a = 0.0f;
  // Written as i + 2 < size because size() - 2 would wrap round for an empty list.
  for (size_t i = 0; i + 2 < tris.size(); i += 3) {
    Vec2 u = tris[i + 1] - tris[i], v = tris[i + 2] - tris[i];
    a += std::abs(u.x * v.y - u.y * v.x) * 0.5f;
  }
  return a;
}

// Averages the triangles' centres weighted by area, so thin slices do not pull as hard as large
// ones. The total area must not be zero, since it is the divisor.
Vec2 Centroid(const std::vector<Vec2>& tris) {
  Vec2 sum{0.0f};
  float total = 0.0f;
  for (size_t i = 0; i + 2 < tris.size(); i += 3) {
    Vec2 u = tris[i + 1] - tris[i], v = tris[i + 2] - tris[i];
    float a = std::abs(u.x * v.y - u.y * v.x) * 0.5f;
    sum += (tris[i] + tris[i + 1] + tris[i + 2]) / 3.0f * a;
    total += a;
  }
  return sum / total;
}

// A square of side 2 centred on the origin, area 4.
const Rect kSquare{-1.0f, -1.0f, 2.0f, 2.0f};

TEST(RadialFill, AreaAndPlaceOfTheSweep) {
  struct Case {
    RadialOrigin origin;
    bool clockwise;
    float amount;
    float area;
    Vec2 centroidSign;  // which quadrant the visible part leans to (0: on the axis)
  } cases[] = {
      // From the top, clockwise: the first quarter is the upper-right quadrant.
      {RadialOrigin::Top, true, 0.25f, 1.0f, {1, 1}},
      {RadialOrigin::Top, false, 0.25f, 1.0f, {-1, 1}},
      {RadialOrigin::Top, true, 0.125f, 0.5f, {1, 1}},  // up to the corner: one triangle
      {RadialOrigin::Top, true, 0.5f, 2.0f, {1, 0}},    // the right half
      {RadialOrigin::Bottom, true, 0.5f, 2.0f, {-1, 0}},
      {RadialOrigin::Right, true, 0.5f, 2.0f, {0, -1}},
      {RadialOrigin::Left, false, 0.5f, 2.0f, {0, -1}},
      {RadialOrigin::Top, true, 0.75f, 3.0f, {1, -1}},  // all but the upper-left quadrant
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "origin " << static_cast<int>(c.origin) << " cw "
                                    << c.clockwise << " amount " << c.amount);
    // The origin is passed as a plain int because the same field holds 0 or 1 for linear fills.
    FillSettings fill{FillMethod::Radial360, static_cast<int>(c.origin), c.clockwise, c.amount};
    std::vector<Vec2> tris = FillTriangles(kSquare, fill);
    // Stops here on an empty list, which Centroid could not divide by.
    ASSERT_FALSE(tris.empty());
    EXPECT_NEAR(Area(tris), c.area, 1e-4f);
    Vec2 centre = Centroid(tris);
    for (int axis = 0; axis < 2; ++axis) {
      if (c.centroidSign[axis] == 0) {
        EXPECT_NEAR(centre[axis], 0.0f, 1e-4f);
      } else {
        // The weakest lean is in the 0.75 case: three quadrants balance at about (0.17, -0.17),
        // well clear of 0.05.
        EXPECT_GT(centre[axis] * c.centroidSign[axis], 0.05f);
      }
    }
    // Area and centroid alone could match a shape that sticks out. Corner points such as (1, 1)
    // lie on the edge, so Contains has to count edges as inside.
    for (Vec2 p : tris) EXPECT_TRUE(kSquare.Contains(p)) << p.x << "," << p.y;
  }
}

TEST(RadialFill, EmptyFullAndOffCentreRects) {
  FillSettings fill{FillMethod::Radial360, static_cast<int>(RadialOrigin::Bottom), true, 0.0f};
  EXPECT_TRUE(FillTriangles(kSquare, fill).empty());
  fill.amount = 1.0f;
  EXPECT_NEAR(Area(FillTriangles(kSquare, fill)), 4.0f, 1e-5f);
  // A wide rect away from the origin: half a sweep is half the area whatever the shape.
  Rect wide{10.0f, 20.0f, 8.0f, 2.0f};
  // A straight line through the centre halves any rect: 8 × 2 = 16, so 8.
  fill.amount = 0.5f;
  EXPECT_NEAR(Area(FillTriangles(wide, fill)), 8.0f, 1e-4f);
  // The sweep is monotonic in the amount.
  float last = 0.0f;
  for (int i = 1; i <= 20; ++i) {
    fill.amount = i / 20.0f;
    float a = Area(FillTriangles(wide, fill));
    // Equal angles cover unequal areas in a wide rect, so growth is not even; the test asks just
    // that it never shrinks beyond rounding error.
    EXPECT_GE(a, last - 1e-5f);
    last = a;
  }
}

TEST(LinearFill, BarsGrowFromTheirOrigin) {
  Rect bar{0.0f, 0.0f, 100.0f, 10.0f};
  // Needs at least one point: an empty list would return the inverted starting box, so empty fills
  // are checked with empty() instead.
  auto bounds = [](const std::vector<Vec2>& tris) {
    Vec2 lo{1e9f}, hi{-1e9f};
    for (Vec2 p : tris) lo = glm::min(lo, p), hi = glm::max(hi, p);
    return Rect::FromMinMax(lo, hi);
  };
  auto near = [](const Rect& a, const Rect& b) {
    return glm::all(glm::lessThan(glm::abs(a.min() - b.min()), Vec2(1e-4f))) &&
           glm::all(glm::lessThan(glm::abs(a.max() - b.max()), Vec2(1e-4f)));
  };
  EXPECT_TRUE(near(bounds(FillTriangles(bar, {FillMethod::Horizontal, 0, true, 0.3f})),
                   Rect{0, 0, 30, 10}));
  // Origin 1 anchors the bar at its far end: 30 of 100 units, from 70 to 100.
  EXPECT_TRUE(near(bounds(FillTriangles(bar, {FillMethod::Horizontal, 1, true, 0.3f})),
                   Rect{70, 0, 30, 10}));
  EXPECT_TRUE(
      near(bounds(FillTriangles(bar, {FillMethod::Vertical, 0, true, 0.5f})), Rect{0, 0, 100, 5}));
  EXPECT_TRUE(
      near(bounds(FillTriangles(bar, {FillMethod::Vertical, 1, true, 0.5f})), Rect{0, 5, 100, 5}));
  // Out-of-range amounts are clamped.
  EXPECT_TRUE(FillTriangles(bar, {FillMethod::Horizontal, 0, true, -1.0f}).empty());
  // 7.0 counts as 1.0 and gives the whole bar, not one 700 units long.
  EXPECT_TRUE(near(bounds(FillTriangles(bar, {FillMethod::Horizontal, 0, true, 7.0f})), bar));
}

}  // namespace
