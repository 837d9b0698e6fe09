/*
 * Makes the meshes and materials of the road and its surroundings in code. Finished assets stay in
 * function-local statics, so a repeated request with the same parameters returns the same shared
 * object. Changing a returned mesh or material therefore changes it wherever it is used. The
 * caches take no lock, so calls belong on one thread. Colours sit in the vertices, and the
 * materials decide how they are lit, blended and shadowed.
 */
#include "content/models/scenery_models.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <map>
#include <tuple>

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

// Takes its widths from the constants LaneCentre and HalfWidth use, so the drawn lanes and the
// computed positions agree.
engine::render::HighwayDesc Highway(float length, unsigned seed) {
  engine::render::HighwayDesc d;
  d.seed = seed;
  d.lanesPerDirection = HighwayLayout::kLanesPerDirection;
  d.laneWidth = HighwayLayout::kLaneWidth;
  d.dividerWidth = HighwayLayout::kDividerWidth;
  d.shoulderWidth = HighwayLayout::kShoulderWidth;
  d.length = length;
  return d;
}

// The key has to cover whatever makes one result differ from another, since `build` does not run
// again for a key already filled.
template <class Key, class Build>
engine::MeshAsset Cached(std::map<Key, engine::MeshAsset>& cache, const Key& key, Build build) {
  // Looking up a new key inserts an empty pointer, which the next line takes as the sign to build.
  // The reference lets the result be stored without a second lookup.
  auto& slot = cache[key];
  if (!slot) slot = std::make_shared<MeshData>(build());
  return slot;
}

}  // namespace

// Lanes are counted from left to right across the whole road. With two lanes per direction, 0 is
// the outer and 1 the inner oncoming lane, 2 is our inner and 3 our outer one. The number is not
// clamped, so one past the end gives a point beyond the lanes.
float HighwayLayout::LaneCentre(int lane) {
  // Lanes below kLanesPerDirection are the oncoming half (x < 0), the rest ours.
  float fromDivider = kDividerWidth * 0.5f + kLaneWidth * 0.5f;
  if (lane < kLanesPerDirection)
    return -(fromDivider + kLaneWidth * (kLanesPerDirection - 1 - lane));
  return fromDivider + kLaneWidth * (lane - kLanesPerDirection);
}

float HighwayLayout::HalfWidth() {
  // From the middle of the divider to 0.5 beyond the outer edge of the shoulder.
  return kDividerWidth * 0.5f + kLaneWidth * kLanesPerDirection + kShoulderWidth + 0.5f;
}

// Lengths are compared exactly as floats, so two that differ by a rounding error get two meshes.
engine::MeshAsset RoadSegmentMesh(float length, unsigned seed) {
  static std::map<std::pair<float, unsigned>, engine::MeshAsset> cache;
  return Cached(cache, std::make_pair(length, seed),
                [&] { return engine::render::RoadMesh::WithFarLevel(Highway(length, seed)); });
}

namespace {

// The rail with a post every `postEvery` metres (none for 0), 1 m on from each multiple of it
// along the run the piece starts `start` metres into.
MeshData Barrier(float length, float start, float bevel, float postEvery) {
  MeshData barrier;
  // The box is centred on its origin, so moving it by half its length makes the rail run from z =
  // 0 to `length`.
  barrier.Append(MeshKit::Box({0.12f, 0.35f, length}, bevel, Solid(0.75f, 0.77f, 0.8f)),
                 At(0, 0.7f, length * 0.5f));
  // Finds the first post at or after the start and makes it local to the piece. With start 10 and
  // a post every 4, ceil(9 / 4) = 3 gives 1 + 12 = 13 along the run, so z = 3 here. This keeps the
  // spacing even across joined pieces.
  const float first =
      postEvery > 0.0f ? 1.0f + postEvery * std::ceil((start - 1.0f) / postEvery) - start : 0.0f;
  // The test on `postEvery` also stops a step of 0 from looping forever. A post exactly at
  // `length` is left out, because the next piece begins with it at z = 0.
  for (float z = first; postEvery > 0.0f && z < length; z += postEvery) {
    barrier.Append(MeshKit::Box({0.1f, 0.8f, 0.1f}, 0.0f, Solid(0.5f, 0.52f, 0.55f)),
                   At(0.1f, 0.4f, z));
  }
  return barrier;
}

}  // namespace

engine::MeshAsset BarrierMesh(float length, float start) {
  static std::map<std::pair<float, float>, engine::MeshAsset> cache;
  return Cached(cache, std::make_pair(length, start), [&] {
    // Every other post from 60 m, none from 160 m, where a post is under a pixel wide.
    MeshData barrier = Barrier(length, start, 0.03f, 4.0f);
    // Posts 8 apart stand at 1, 9, 17 and so on, which are also places in the 4 apart row. A
    // change of level therefore removes posts but does not move the ones that stay.
    barrier.levels = {{60.0f, std::make_shared<MeshData>(Barrier(length, start, 0.0f, 8.0f))},
                      {160.0f, std::make_shared<MeshData>(Barrier(length, start, 0.0f, 0.0f))}};
    return barrier;
  });
}

engine::MeshAsset GrassMesh(float width, float length) {
  static std::map<std::pair<float, float>, engine::MeshAsset> cache;
  return Cached(cache, std::make_pair(width, length), [&] {
    // The last count is the length over 30, cut to a whole number: 100 gives 3.
    MeshData g =
        MeshKit::Plane(width, length, Solid(0.42f, 0.66f, 0.32f), 4, static_cast<int>(length / 30));
    MeshData moved;
    // Shifts the centred plane to start at z = 0, and lowers it by 0.05 so that it does not
    // flicker against surfaces at height 0.
    moved.Append(g, At(0, -0.05f, length * 0.5f));
    return moved;
  });
}

engine::MeshAsset TreeMesh(int variant) {
  static std::map<int, engine::MeshAsset> cache;
  // The key and the shape both use the remainder, so variants 1 and 4 share a tree.
  return Cached(cache, variant % 3, [&] {
    MeshData tree;
    // The scale is 0.8, 1.05 or 1.3. Heights and offsets below are multiplied by it, so the trunk
    // keeps its foot on the ground and the cones keep their overlap with it.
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

namespace {

// Gives 4, 6 or 8 floors, and so heights of 14.8, 21.2 and 27.6. The walls and both kinds of
// windows take their height from here, which keeps them aligned.
int Floors(int variant) { return 4 + 2 * (variant % 3); }
float BuildingHeight(int variant) { return 3.2f * static_cast<float>(Floors(variant)) + 2.0f; }

// The windows on the two long sides facing the road, each one flat pane just off the wall: the
// wall hides any depth a pane could have, so a box per window only cost vertices.
MeshData Windows(int variant, bool night) {
  MeshData w;
  const float h = BuildingHeight(variant);
  // Fixed by the variant, so this function lights the same panes for the same variant on each run.
  // The unsigned arithmetic wraps by definition.
  unsigned r = 2654435761u * static_cast<unsigned>(variant + 1);
  for (int row = 0; row < Floors(variant); ++row) {
    for (int col = 0; col < 3; ++col) {
      for (float side : {-1.0f, 1.0f}) {
        r = r * 1103515245u + 12345u;
        glm::vec4 colour(0.25f, 0.35f, 0.5f, 1.0f);
        // `pick` uses the upper bits because the low bits of such a generator repeat after a few
        // steps.
        if (night) {
          // Two windows in three lit, in a few warm shades; the rest dark.
          const unsigned pick = (r >> 16) % 9;
          static const glm::vec4 kLit[] = {{1.0f, 0.82f, 0.45f, 1.0f},
                                           {1.0f, 0.9f, 0.62f, 1.0f},
                                           {0.95f, 0.72f, 0.38f, 1.0f},
                                           {0.75f, 0.85f, 1.0f, 1.0f}};
          // Values 0 to 5 of 9 are lit. Taken modulo 4 they give 0, 1, 2, 3, 0, 1, so the first
          // two shades come up twice as often as the others.
          colour = pick < 6 ? kLit[pick % 4] : glm::vec4(0.05f, 0.07f, 0.12f, 1.0f);
        }
        // The wall is at 6, so the pane stands 0.02 in front of it and the two do not fight for
        // the same depth.
        const float x = side * 6.02f;
        // Measured from the building's middle; the callers lift the result by half the height. Row
        // 0 then ends up at 2.0, and row 3 of the lowest building at 11.6, with its top edge at
        // 12.4 under a roof at 14.8.
        const float y = 2.0f + 3.2f * static_cast<float>(row) - h * 0.5f;
        // Columns at -3.6, 0 and 3.6 with panes 2.2 wide leave gaps of 1.4 and stay inside the 12
        // wide wall.
        const float z = -3.6f + 3.6f * static_cast<float>(col);
        w.AddConvexFace({{x, y - 0.8f, z - 1.1f},
                         {x, y + 0.8f, z - 1.1f},
                         {x, y + 0.8f, z + 1.1f},
                         {x, y - 0.8f, z + 1.1f}},
                        {0, y, z}, colour);
      }
    }
  }
  return w;
}

}  // namespace

engine::MeshAsset BuildingMesh(int variant, bool withWindows) {
  static std::map<std::pair<int, bool>, engine::MeshAsset> cache;
  return Cached(cache, std::make_pair(variant % 3, withWindows), [&] {
    const float h = BuildingHeight(variant);
    MeshData b;
    // The walls carry paint, so one mesh can serve buildings of different colours through their
    // materials.
    b.Append(MeshKit::Box({12.0f, h, 12.0f}, 0.0f, Paint()), At(0, h * 0.5f, 0));
    if (withWindows) b.Append(Windows(variant, false), At(0, h * 0.5f, 0));
    return b;
  });
}

engine::MeshAsset NightWindowsMesh(int variant) {
  static std::map<int, engine::MeshAsset> cache;
  return Cached(cache, variant % 3, [&] {
    MeshData b;
    // Lifted exactly as BuildingMesh lifts its walls, so at the same transform these panes lie on
    // a building made without windows.
    b.Append(Windows(variant, true), At(0, BuildingHeight(variant) * 0.5f, 0));
    return b;
  });
}

namespace {

// Made in the post's coordinates. The head reaches up to 6.98 and the arm down to 6.94, so they
// overlap and show no gap.
MeshData LampHead() {
  MeshData head;
  head.Append(MeshKit::Box({0.5f, 0.12f, 0.3f}, 0.02f, Solid(1.0f, 0.95f, 0.75f)),
              At(-1.4f, 6.92f, 0));
  return head;
}

}  // namespace

engine::MeshAsset LampPostMesh(bool withHead) {
  static std::map<bool, engine::MeshAsset> cache;
  return Cached(cache, withHead, [&] {
    MeshData lamp;
    lamp.Append(MeshKit::Box({0.15f, 7.0f, 0.15f}, 0.0f, Solid(0.45f, 0.47f, 0.5f)),
                At(0, 3.5f, 0));
    lamp.Append(MeshKit::Box({1.6f, 0.12f, 0.15f}, 0.0f, Solid(0.45f, 0.47f, 0.5f)),
                At(-0.75f, 7.0f, 0));
    // A post without its head can be paired with LampHeadMesh at the same transform, which allows
    // the head a material of its own.
    if (withHead) lamp.Append(LampHead());
    return lamp;
  });
}

engine::MeshAsset LampHeadMesh() {
  static engine::MeshAsset m = std::make_shared<MeshData>(LampHead());
  return m;
}

// White leaves the meshes' own colours as they are.
engine::MaterialAsset SceneryMaterial() {
  static engine::MaterialAsset m = engine::MeshRenderer::MakeMaterial({1, 1, 1, 1});
  return m;
}

engine::MaterialAsset GlowMaterial() {
  // The lambda runs once, on the first call, so the material is fully set up before it is handed
  // out.
  static engine::MaterialAsset m = [] {
    auto mat = engine::MeshRenderer::MakeMaterial({1, 1, 1, 1});
    // Unlit surfaces keep their full colour in the dark, whatever the scene's lights do.
    mat->unlit = true;
    mat->castsShadows = false;
    return mat;
  }();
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
    // Against the plain road the highlight is about three times as strong, and the higher
    // shininess makes it smaller and sharper.
    mat->specularColour = {0.35f, 0.35f, 0.38f};
    mat->shininess = 48.0f;
    return mat;
  }();
  return m;
}

}  // namespace content

namespace content {

engine::MaterialAsset RainRoadMaterial() {
  static engine::MaterialAsset m = [] {
    // Soaked asphalt: darker, with a broad bright sheen.
    auto mat = engine::MeshRenderer::MakeMaterial({0.78f, 0.8f, 0.84f, 1});
    mat->specularColour = {0.45f, 0.46f, 0.5f};
    // Lower than the 48 of the wet look, which spreads the highlight wider although it is
    // brighter.
    mat->shininess = 30.0f;
    return mat;
  }();
  return m;
}

engine::MaterialAsset LightPoolMaterial() {
  static engine::MaterialAsset m = [] {
    auto mat = engine::MeshRenderer::MakeMaterial({1, 1, 1, 1});
    mat->unlit = true;
    // Blending is what lets the alpha in the vertices fade the light out; an opaque material would
    // show the hard outline of the mesh.
    mat->transparent = true;
    mat->castsShadows = false;
    return mat;
  }();
  return m;
}

engine::MeshAsset HeadlightBeamMesh(float length, float nearWidth, float farWidth) {
  static std::map<std::tuple<float, float, float>, engine::MeshAsset> cache;
  return Cached(cache, std::make_tuple(length, nearWidth, farWidth), [&] {
    // Rows along +z from the lamps, three columns across: bright in the middle of the near
    // end, fading out towards the far end and the sides.
    constexpr int kRows = 7;
    const glm::vec3 warm(1.0f, 0.95f, 0.82f);
    MeshData beam;
    auto point = [&](int row, int col) {
      const float t = static_cast<float>(row) / (kRows - 1);
      // The square root widens the beam quickly near the lamps and slowly further on: a quarter of
      // the way along, half of the widening is done.
      const float width = nearWidth + (farWidth - nearWidth) * std::sqrt(t);
      // Columns 0 to 4 map to -1, -0.5, 0, 0.5 and 1 times the half width.
      const float x = width * 0.5f * static_cast<float>(col - 2) / 2.0f;
      // Climbs from 0 to 1 over the first 0.15, then falls back to 0 at the far end. Row 0 is thus
      // clear, and row 1, at t = 1/6, is the brightest with about 0.98, or an alpha of 0.53 in the
      // middle column.
      const float along = t < 0.15f ? t / 0.15f : 1.0f - (t - 0.15f) / 0.85f;
      const float across = col == 0 || col == 4 ? 0.0f : (col == 2 ? 1.0f : 0.7f);
      engine::render::Vertex v;
      v.position = {x, 0.0f, length * t};
      v.colour = glm::vec4(warm, 0.55f * along * along * across);
      return v;
    };
    // Stored row by row, five to a row; the index arithmetic below depends on that order.
    for (int row = 0; row < kRows; ++row)
      for (int col = 0; col < 5; ++col) beam.vertices.push_back(point(row, col));
    for (uint32_t row = 0; row + 1 < kRows; ++row) {
      for (uint32_t col = 0; col < 4; ++col) {
        const uint32_t a = row * 5 + col, b = a + 5;
        // Wound to face up from above (clockwise seen from +y in x-right, z-forward axes).
        beam.indices.insert(beam.indices.end(), {a, b, a + 1, a + 1, b, b + 1});
      }
    }
    return beam;
  });
}

// A flat disc that fades outwards in two steps: alpha 0.32 at the centre, 0.18 at 0.55 of the
// radius and 0 at the rim, so no edge is seen on the road.
engine::MeshAsset LampPoolMesh(float radius) {
  static std::map<float, engine::MeshAsset> cache;
  return Cached(cache, radius, [&] {
    constexpr int kAround = 16;
    const glm::vec3 warm(1.0f, 0.83f, 0.55f);
    MeshData pool;
    engine::render::Vertex centre;
    centre.colour = glm::vec4(warm, 0.32f);
    pool.vertices.push_back(centre);
    for (int ring = 1; ring <= 2; ++ring) {
      for (int a = 0; a < kAround; ++a) {
        const float t = 6.2831853f * static_cast<float>(a) / kAround;
        const float r = radius * (ring == 1 ? 0.55f : 1.0f);
        engine::render::Vertex v;
        // Sine for x and cosine for z run the ring clockwise seen from above, which makes the
        // triangles below face up like those of the beam.
        v.position = {r * std::sin(t), 0.0f, r * std::cos(t)};
        v.colour = glm::vec4(warm, ring == 1 ? 0.18f : 0.0f);
        pool.vertices.push_back(v);
      }
    }
    for (uint32_t a = 0; a < kAround; ++a) {
      // Index 0 is the centre, 1 to 16 the inner ring and 17 to 32 the outer. The remainder closes
      // the circle: for a = 15, i is 16 and j goes back to 1.
      const uint32_t i = 1 + a, j = 1 + (a + 1) % kAround;
      // One triangle from the centre to the inner ring, then two that fill the band between the
      // rings.
      pool.indices.insert(pool.indices.end(),
                          {0, i, j, i, i + kAround, j, j, i + kAround, j + kAround});
    }
    return pool;
  });
}

}  // namespace content
