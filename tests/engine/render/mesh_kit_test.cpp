/*
 * Builds procedural meshes and checks them against plain geometry: triangle counts, bounds and
 * enclosed volumes worked out by hand. ExpectWellFormed checks indices, unit normals and winding,
 * ExpectFacesOutward suits convex solids only, and EnclosedVolume reveals holes or flipped faces
 * that bounds would miss. The later cases merge meshes with Append and check that transforms,
 * mirroring and surface values survive. Each test builds its own meshes, so they share no state
 * and can run in any order.
 */
#include "engine/render/mesh_kit.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "tests/engine/render/mesh_check.h"

namespace engine::render::testing {
namespace {

constexpr float kEps = 1e-4f;

// Checks each axis on its own and carries on after a failure, so one run reports every side that
// is off.
void ExpectBounds(const MeshData& mesh, const glm::vec3& lo, const glm::vec3& hi) {
  const Bounds b = mesh.ComputeBounds();
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(b.min[i], lo[i], kEps) << "axis " << i;
    EXPECT_NEAR(b.max[i], hi[i], kEps) << "axis " << i;
  }
}

TEST(MeshKitBox, PlainBoxHasSixFlatFacesAndItsSize) {
  const MeshData box = MeshKit::Box({2.0f, 1.0f, 4.0f}, 0.0f, {});
  // Each of the 6 faces has 4 vertices of its own, because a corner shared between faces could not
  // hold three flat normals.
  EXPECT_EQ(box.vertices.size(), 24u);
  EXPECT_EQ(box.TriangleCount(), 12u);
  ExpectWellFormed(box);
  ExpectFacesOutward(box, glm::vec3(0.0f));
  ExpectBounds(box, {-1.0f, -0.5f, -2.0f}, {1.0f, 0.5f, 2.0f});
  EXPECT_NEAR(EnclosedVolume(box), 8.0f, 1e-3f);
}

TEST(MeshKitBox, BevelCutsEdgesAndCornersButKeepsTheSize) {
  const glm::vec3 size{2.0f, 1.0f, 4.0f};
  const float b = 0.1f;
  const MeshData box = MeshKit::Box(size, b, {});
  // 6 faces and 12 edge chamfers as quads, 8 corner triangles.
  EXPECT_EQ(box.TriangleCount(), 6u * 2 + 12u * 2 + 8u);
  ExpectWellFormed(box);
  ExpectFacesOutward(box, glm::vec3(0.0f));
  ExpectBounds(box, -size * 0.5f, size * 0.5f);
  // Volume of a box with chamfered edges and corners: full minus edge prisms plus corner overlap.
  const float edges =
      4.0f * (b * b / 2.0f) * ((size.x - 2 * b) + (size.y - 2 * b) + (size.z - 2 * b));
  const float corners = 8.0f * (b * b * b / 6.0f);
  // Each edge loses a prism of cross-section b * b / 2 between the corner cubes. Each corner loses
  // its cube of side b but keeps a tetrahedron of a sixth of it. Here that is 8 - 0.128 - 0.008 +
  // 0.0013, about 7.865.
  const float expected = size.x * size.y * size.z - edges - 8.0f * b * b * b + corners;
  EXPECT_NEAR(EnclosedVolume(box), expected, 1e-3f);
}

TEST(MeshKitBox, OversizedBevelIsClampedToAValidShape) {
  // A side of 1 can give up at most 0.5 at each end. A bevel of 5 used as it stands would turn the
  // faces inside out.
  const MeshData box = MeshKit::Box({1.0f, 1.0f, 1.0f}, 5.0f, {});
  ExpectWellFormed(box);
  ExpectFacesOutward(box, glm::vec3(0.0f));
  ExpectBounds(box, glm::vec3(-0.5f), glm::vec3(0.5f));
}

TEST(MeshKitPlane, CellsFaceUpAndSpanTheSize) {
  const MeshData plane = MeshKit::Plane(4.0f, 10.0f, {}, 2, 5);
  // 2 by 5 cells are 10 quads of two triangles each. The width runs along x and the length along
  // z, both centred on the origin.
  EXPECT_EQ(plane.TriangleCount(), 20u);
  ExpectWellFormed(plane);
  for (const Vertex& v : plane.vertices) EXPECT_NEAR(v.normal.y, 1.0f, kEps);
  ExpectBounds(plane, {-2.0f, 0.0f, -5.0f}, {2.0f, 0.0f, 5.0f});
}

TEST(MeshKitCylinder, WheelIsClosedFacetedAndRollsAboutX) {
  CylinderDesc d;
  d.radius = 0.4f;
  d.width = 0.3f;
  d.segments = 12;
  const MeshData wheel = MeshKit::Cylinder(d);
  // 12 tread quads plus two 12-gon caps as fans of 10 triangles.
  EXPECT_EQ(wheel.TriangleCount(), 12u * 2 + 2u * 10);
  ExpectWellFormed(wheel);
  ExpectFacesOutward(wheel, glm::vec3(0.0f));
  // 12 segments put a vertex on both ends of the y and z axes, so even the faceted wheel reaches
  // its full radius there.
  ExpectBounds(wheel, {-0.15f, -0.4f, -0.4f}, {0.15f, 0.4f, 0.4f});
  // Area of a regular polygon, n / 2 * r * r * sin(2 * pi / n): 6 * 0.16 * 0.5 = 0.48, so the
  // volume is 0.144. A round wheel would hold about 0.151.
  const float ngon = 0.5f * 12 * 0.4f * 0.4f * std::sin(6.28318530718f / 12);
  EXPECT_NEAR(EnclosedVolume(wheel), ngon * 0.3f, 1e-4f);
}

TEST(MeshKitCylinder, EveryRimStyleStaysOnTheOuterFaceInsideTheTyre) {
  for (int style = 0; style < RimPatterns::kStyleCount; ++style) {
    SCOPED_TRACE(style);
    CylinderDesc d;
    d.radius = 0.35f;
    d.width = 0.25f;
    d.rimRadius = 0.65f;
    d.pattern = RimPatterns::Style(style);
    const MeshData wheel = MeshKit::Cylinder(d);
    ExpectWellFormed(wheel);
    // The same wheel without its pattern is the baseline: any extra triangles must come from the
    // pattern.
    CylinderDesc plain = d;
    plain.pattern = nullptr;
    ASSERT_GT(wheel.TriangleCount(), MeshKit::Cylinder(plain).TriangleCount())
        << "the pattern added nothing";
    const Bounds b = wheel.ComputeBounds();
    // The faces lie at half the width, x = -0.125 and 0.125. Only the outer one, at +x, may grow,
    // and by less than 0.08.
    EXPECT_NEAR(b.min.x, -0.125f, kEps) << "nothing on the inner face";
    EXPECT_GT(b.max.x, 0.125f) << "the pattern stands out of the face";
    EXPECT_LT(b.max.x, 0.125f + 0.08f);
    EXPECT_LE(b.max.y, 0.35f + kEps);
    EXPECT_LE(b.max.z, 0.35f + kEps);
  }
}

TEST(MeshKitCylinder, RimOnBothSidesMirrorsThePattern) {
  CylinderDesc d;
  d.rimRadius = 0.6f;
  d.rimOnBothSides = true;
  d.pattern = RimPatterns::Spokes(5);
  const MeshData wheel = MeshKit::Cylinder(d);
  ExpectWellFormed(wheel);
  const Bounds b = wheel.ComputeBounds();
  EXPECT_NEAR(b.min.x, -b.max.x, kEps);
  // A wheel without any pattern would be symmetric too, so this shows that the spokes are really
  // there.
  EXPECT_GT(b.max.x, d.width * 0.5f);
}

// A car-like side profile (z forward, y up) with a concave notch between bonnet and windscreen.
std::vector<glm::vec2> CarProfile() {
  return {{-2.0f, 0.3f}, {2.0f, 0.3f},  {2.1f, 0.7f}, {0.8f, 0.8f},
          {0.2f, 1.3f},  {-1.2f, 1.3f}, {-2.0f, 0.8f}};
}

TEST(MeshKitExtrusion, ProfileBecomesAClosedSolidOfTheWidth) {
  for (float bevel : {0.0f, 0.05f}) {
    SCOPED_TRACE(bevel);
    ExtrusionDesc d;
    d.outline = CarProfile();
    d.width = 1.8f;
    d.bevel = bevel;
    const MeshData body = MeshKit::Extrusion(d);
    ExpectWellFormed(body);
    // The profile's first coordinate becomes z and its second y, while the width spreads evenly
    // about x = 0.
    ExpectBounds(body, {-0.9f, 0.3f, -2.0f}, {0.9f, 1.3f, 2.1f});
    // Volume is the profile's area times the width, less a little for the chamfers.
    float area = 0.0f;
    const auto& o = d.outline;
    for (size_t i = 0; i < o.size(); ++i)
      area += o[i].x * o[(i + 1) % o.size()].y - o[(i + 1) % o.size()].x * o[i].y;
    // The shoelace sum is negative for a clockwise outline, hence the absolute value. This profile
    // has an area of 3.015, so the plain solid holds about 5.43.
    area = std::fabs(area) * 0.5f;
    const float volume = EnclosedVolume(body);
    EXPECT_LE(volume, area * 1.8f + 1e-3f);
    // Without a bevel the volume must match almost exactly; with one, the chamfers may take up to
    // a tenth.
    EXPECT_GT(volume, area * 1.8f * (bevel > 0.0f ? 0.9f : 0.999f));
  }
}

TEST(MeshKitExtrusion, EdgeColoursStayOnTheirEdgeWhicheverWayTheOutlineRuns) {
  const glm::vec4 glass{0.1f, 0.2f, 0.3f, 1.0f};
  for (bool reversed : {false, true}) {
    SCOPED_TRACE(reversed);
    ExtrusionDesc d;
    d.outline = CarProfile();
    // One colour per edge, where edge i runs from point i to point i + 1 and the last edge closes
    // the outline.
    d.edges.resize(d.outline.size(), d.sides);
    d.edges[3] = {glass};  // bonnet end -> top of the windscreen
    if (reversed) {
      // Same shape listed the other way: edge i now runs from point i to i+1 of the reversed list.
      std::reverse(d.outline.begin(), d.outline.end());
      std::vector<SurfaceColour> e(d.edges.size());
      const size_t n = e.size();
      // Reversed edge i joins old points n - 1 - i and n - 2 - i, which is old edge n - 2 - i.
      // Adding n keeps the unsigned value from wrapping below zero at i = n - 1. With 7 points the
      // glass, old edge 3, lands at i = 2: (14 - 2 - 2) % 7 = 3.
      for (size_t i = 0; i < n; ++i) e[i] = d.edges[(2 * n - 2 - i) % n];
      d.edges = e;
    }
    const MeshData body = MeshKit::Extrusion(d);
    // The windscreen runs by -0.6 in z and 0.5 in y, so its outward normal is 0.6 in y and 0.5 in
    // z.
    const glm::vec3 windscreenNormal = glm::normalize(glm::vec3(0.0f, 0.6f, 0.5f));
    int glassFaces = 0;
    for (const Vertex& v : body.vertices) {
      if (v.colour == glass) {
        ++glassFaces;
        EXPECT_GT(glm::dot(v.normal, windscreenNormal), 0.99f);
      }
    }
    // The count is of vertices: one flat quad has 4, so the colour has not spread to a
    // neighbouring edge.
    EXPECT_EQ(glassFaces, 4);
  }
}

TEST(MeshKitExtrusion, DegenerateOutlineGivesAnEmptyMesh) {
  ExtrusionDesc d;
  d.outline = {{0, 0}, {1, 0}};
  EXPECT_TRUE(MeshKit::Extrusion(d).Empty());
  // Three points on one line pass a count check but enclose no area.
  d.outline = {{0, 0}, {1, 0}, {2, 0}};
  EXPECT_TRUE(MeshKit::Extrusion(d).Empty());
}

TEST(MeshKitCone, TreeConeIsClosedAndPointsUp) {
  const MeshData cone = MeshKit::Cone(1.0f, 3.0f, 7, {});
  ExpectWellFormed(cone);
  // A cone's centroid lies at a quarter of its height, 3 / 4 = 0.75, which is safely inside as the
  // outward check needs.
  ExpectFacesOutward(cone, glm::vec3(0.0f, 0.75f, 0.0f));
  const Bounds b = cone.ComputeBounds();
  EXPECT_NEAR(b.max.y, 3.0f, kEps);
  EXPECT_NEAR(b.min.y, 0.0f, kEps);
}

TEST(MeshDataAppend, TransformsPositionsAndNormals) {
  MeshData merged;
  const MeshData box = MeshKit::Box(glm::vec3(1.0f), 0.0f, {});
  merged.Append(box, glm::translate(glm::mat4(1.0f), glm::vec3(10.0f, 0.0f, 0.0f)));
  // The scale acts first, then the turn. Normals must be brought back to unit length after the
  // stretch, or ExpectWellFormed rejects them.
  merged.Append(box, glm::rotate(glm::mat4(1.0f), glm::radians(45.0f), glm::vec3(0, 1, 0)) *
                         glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 3.0f, 1.0f)));
  EXPECT_EQ(merged.vertices.size(), 48u);
  EXPECT_EQ(merged.indices.size(), 72u);
  ExpectWellFormed(merged);
  const Bounds b = merged.ComputeBounds();
  EXPECT_NEAR(b.max.x, 10.5f, kEps);
  EXPECT_NEAR(b.max.y, 1.5f, kEps);
  // Boxes of 1 and 1 * 3 * 1. If the second box's indices were not shifted past the first 24
  // vertices, the first box would be counted twice, giving 2.
  EXPECT_NEAR(EnclosedVolume(merged), 1.0f + 3.0f, 1e-3f);
}

TEST(MeshDataAppend, MirroringKeepsFacesPointingOut) {
  MeshData mirrored;
  mirrored.Append(MeshKit::Box({1.0f, 2.0f, 3.0f}, 0.1f, {}),
                  glm::scale(glm::mat4(1.0f), glm::vec3(-1, 1, 1)));
  // A mirror reverses the winding, so Append has to swap the index order too. Otherwise the
  // triangles would disagree with their normals and the volume would come out negative.
  ExpectWellFormed(mirrored);
  ExpectFacesOutward(mirrored, glm::vec3(0.0f));
  EXPECT_GT(EnclosedVolume(mirrored), 0.0f);
}

TEST(MeshDataAppend, PaintWeightsAndColoursCarryOver) {
  MeshData body = MeshKit::Box(glm::vec3(1.0f), 0.0f, {{1, 0, 0, 1}, 1.0f});
  MeshData glass = MeshKit::Box(glm::vec3(0.5f), 0.0f, {{0, 0, 1, 1}, 0.0f});
  MeshData car;
  car.Append(body);
  car.Append(glass);
  int painted = 0;
  for (const Vertex& v : car.vertices) {
    if (v.paint == 1.0f) {
      ++painted;
      EXPECT_EQ(v.colour, glm::vec4(1, 0, 0, 1));
    }
  }
  // Only the first box has paint weight 1, so exactly its 24 vertices count and the glass keeps
  // its 0.
  EXPECT_EQ(painted, 24);
}

}  // namespace
}  // namespace engine::render::testing
