// Frames per second of a highway-like frame at 1280x720 for each quality level, draw calls per
// frame, and time from opening the window to the first finished frame. Run it with a display,
// e.g. xvfb-run -a -s "-screen 0 1280x720x24" build/rel/bench/render_bench
// OVERTAKE_BENCH_SCREENSHOT=dir saves one picture per quality level there.
// Each quality level's frame rate is also given as `of_bound`, its ratio to the bare bound
// scene (bench/bound_scene.h) drawn in turn with it in the same window, which holds on a machine
// whose speed drifts. LP_NUM_THREADS sets Mesa's software renderer threads.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdlib>
#include <glm/gtc/matrix_transform.hpp>
#include <memory>
#include <string>

#include "bench/bound_scene.h"
#include "engine/render/mesh_kit.h"
#include "engine/render/renderer.h"
#include "engine/render/road_mesh.h"
#include "engine/window/window.h"

namespace {

using namespace engine::render;
using engine::window::Window;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kCars = 60;
// Length of the road, grass and barrier meshes and also the step between their copies; if the two
// differed, the copies would gap or overlap.
constexpr float kSegment = 90.0f;

// Paint is used on shells, car roofs and building walls, whose draw items set a `paint` colour;
// Solid is for parts with a fixed colour of their own.
SurfaceColour Paint() { return {{1, 1, 1, 1}, 1.0f}; }
SurfaceColour Solid(float r, float g, float b) { return {{r, g, b, 1.0f}, 0.0f}; }

struct CarShape {
  // The first two points must be the lower rear and lower front corners, in that order: the sill,
  // bumpers, lamps and tail-light halos are placed from them.
  std::vector<glm::vec2> body;   // (z, y) side profile of the painted shell
  // With four points, the second edge has to be the roof, because BuildCarLevel paints that one.
  std::vector<glm::vec2> cabin;  // glasshouse, narrower
  float width;
  float wheelBase;
  float wheelRadius;
};

// Sedan, sports car, van, bus and pick-up: told apart by silhouette.
CarShape Shape(int kind) {
  // The kind wraps round, so 6 gives the same car as 1, and `default` takes kind 4.
  switch (kind % 5) {
    case 0:
      return {{{-2.2f, 0.3f},
               {2.2f, 0.3f},
               {2.25f, 0.75f},
               {1.2f, 0.85f},
               {-1.6f, 0.9f},
               {-2.25f, 0.8f}},
              {{1.1f, 0.84f}, {0.3f, 1.35f}, {-1.0f, 1.35f}, {-1.6f, 0.88f}},
              1.8f,
              1.35f,
              0.33f};
    // AddTraffic gives this kind to the player's car, and the boost flame is placed to suit its
    // tail.
    case 1:
      return {{{-2.1f, 0.25f},
               {2.2f, 0.25f},
               {2.3f, 0.55f},
               {0.9f, 0.75f},
               {-1.9f, 0.8f},
               {-2.15f, 0.65f}},
              {{0.8f, 0.74f}, {-0.1f, 1.1f}, {-1.0f, 1.1f}, {-1.7f, 0.79f}},
              1.9f,
              1.35f,
              0.34f};
    case 2:
      return {{{-2.4f, 0.35f},
               {2.4f, 0.35f},
               {2.45f, 0.9f},
               {2.0f, 1.1f},
               {1.4f, 2.1f},
               {-2.4f, 2.15f}},
              {{1.85f, 1.2f}, {1.45f, 1.95f}, {0.6f, 1.95f}, {0.6f, 1.2f}},
              1.95f,
              1.6f,
              0.36f};
    case 3:
      return {{{-5.5f, 0.45f}, {5.5f, 0.45f}, {5.6f, 2.9f}, {5.3f, 3.1f}, {-5.5f, 3.1f}},
              {{5.45f, 1.4f}, {5.5f, 2.7f}, {-5.0f, 2.7f}, {-5.0f, 1.6f}},
              2.5f,
              3.6f,
              0.5f};
    default:
      return {{{-2.6f, 0.4f}, {2.6f, 0.4f}, {2.65f, 0.95f}, {1.5f, 1.05f}, {-2.6f, 1.05f}},
              {{1.4f, 1.04f}, {0.8f, 1.75f}, {-0.4f, 1.75f}, {-0.5f, 1.04f}},
              1.95f,
              1.75f,
              0.38f};
  }
}

// `detail` 0 is the car up close; 1 (from 40 m) drops the bevels, which are under a pixel there;
// 2 (from 110 m) is the painted shell and the cabin alone.
MeshData BuildCarLevel(int kind, int detail) {
  const CarShape s = Shape(kind);
  MeshData car;
  car.Append(MeshKit::Extrusion({.outline = s.body,
                                 .width = s.width,
                                 .bevel = detail > 0 ? 0.0f : 0.06f,
                                 .sides = Paint(),
                                 .edges = {}}));
  const SurfaceColour glass = Solid(0.12f, 0.16f, 0.22f);
  ExtrusionDesc cabin{.outline = s.cabin,
                      .width = s.width * 0.9f,
                      .bevel = detail > 0 ? 0.0f : 0.05f,
                      .sides = glass,
                      .edges = {}};
  // One colour per outline edge, starting as glass throughout. In the sedan, edge 1 runs from
  // (0.3, 1.35) to (-1.0, 1.35), which is the flat top; an outline with another number of points
  // stays all glass.
  cabin.edges = std::vector<SurfaceColour>(s.cabin.size(), glass);
  if (s.cabin.size() == 4) cabin.edges[1] = Paint();  // the roof
  car.Append(MeshKit::Extrusion(cabin));
  if (detail > 1) return car;
  // A factor, not a size: 1 keeps the bevels given below and 0 removes them at the middle level.
  const float bevel = detail > 0 ? 0.0f : 1.0f;
  // For the sedan this gives a length of 4.4 and a middle of 0, so the sill is 3.08 m long and
  // leaves the wheel ends clear.
  const float length = s.body[1].x - s.body[0].x;
  const float mid = 0.5f * (s.body[1].x + s.body[0].x);
  // Black sill and bumpers, lamps front and back.
  car.Append(MeshKit::Box({s.width + 0.02f, 0.18f, length * 0.7f}, 0.03f * bevel,
                          Solid(0.05f, 0.05f, 0.06f)),
             glm::translate(glm::mat4(1.0f), {0.0f, s.body[0].y + 0.08f, mid}));
  for (float z : {s.body[0].x, s.body[1].x}) {
    car.Append(
        MeshKit::Box({s.width + 0.04f, 0.22f, 0.2f}, 0.05f * bevel, Solid(0.1f, 0.1f, 0.11f)),
        glm::translate(glm::mat4(1.0f), {0.0f, s.body[0].y + 0.12f, z}));
    // Tells the ends apart by the sign of z, which works because each profile spans the origin.
    // White lamps go on the positive end and red ones on the negative.
    const bool front = z > 0.0f;
    for (float x : {-0.62f, 0.62f}) {
      // The lamps are moved 0.08 m outwards so that they stand proud of the shell. The sedan's
      // front lamp ends at z = 2.31, while its nose reaches 2.25.
      car.Append(MeshKit::Box({0.3f, 0.12f, 0.06f}, 0.0f,
                              front ? Solid(1.0f, 0.97f, 0.85f) : Solid(0.8f, 0.05f, 0.05f)),
                 glm::translate(glm::mat4(1.0f), {x * s.width * 0.5f, s.body[0].y + 0.35f,
                                                  z + (front ? 0.08f : -0.08f)}));
    }
  }
  return car;
}

MeshData BuildCar(int kind) {
  MeshData car = BuildCarLevel(kind, 0);
  // Each level pairs the distance from which it applies with its mesh. They are listed from near
  // to far and built from the same profile, so the outline holds when the level changes.
  car.levels = {{40.0f, std::make_shared<MeshData>(BuildCarLevel(kind, 1))},
                {110.0f, std::make_shared<MeshData>(BuildCarLevel(kind, 2))}};
  return car;
}

// From 30 m a wheel is a plain eight-sided drum: the rim's spokes are a pixel or two there.
MeshData BuildWheel(int style) {
  CylinderDesc d;
  // AddTraffic scales the radius by the car's wheel radius and the width by 0.35, so a sedan's
  // wheel ends up 0.33 m in radius and 0.245 m wide. One mesh thus serves cars of different sizes.
  d.radius = 1.0f;  // scaled per car
  d.width = 0.7f;
  d.segments = 12;
  d.rimRadius = 0.62f;
  d.rim.depth = 0.06f;
  d.pattern = RimPatterns::Style(style);
  MeshData wheel = MeshKit::Cylinder(d);
  CylinderDesc far;
  // Radius and width are copied from the near wheel so that it does not change size at 30 m.
  far.radius = d.radius;
  far.width = d.width;
  far.segments = 8;
  wheel.levels = {{30.0f, std::make_shared<MeshData>(MeshKit::Cylinder(far))}};
  return wheel;
}

MeshData BuildTree() {
  MeshData tree;
  // Boxes are centred on their origin, so the 1.6 m trunk is raised by 0.8 m to stand on y = 0.
  tree.Append(MeshKit::Box({0.35f, 1.6f, 0.35f}, 0.0f, Solid(0.4f, 0.26f, 0.15f)),
              glm::translate(glm::mat4(1.0f), {0, 0.8f, 0}));
  tree.Append(MeshKit::Cone(1.8f, 3.0f, 7, Solid(0.2f, 0.6f, 0.25f)),
              glm::translate(glm::mat4(1.0f), {0, 1.4f, 0}));
  tree.Append(MeshKit::Cone(1.3f, 2.4f, 7, Solid(0.25f, 0.68f, 0.3f)),
              glm::translate(glm::mat4(1.0f), {0, 3.0f, 0}));
  return tree;
}

// Window panes as the game's buildings have them: one flat face each, just off the wall.
MeshData BuildBuilding() {
  // Also centred on its origin, so whoever places it must lift it by half its scaled height, as
  // AddRoadside does.
  MeshData b = MeshKit::Box({12.0f, 18.0f, 12.0f}, 0.0f, Paint());
  for (int row = 0; row < 5; ++row) {
    for (int col = 0; col < 3; ++col) {
      for (float side : {-1.0f, 1.0f}) {
        // The walls are at x = -6 and 6, so the panes sit 2 cm outside them and do not flicker
        // against the wall. Rows are centred from y = -6 to 6.8 and columns at z = -3.6, 0 and
        // 3.6, which makes 30 panes over two sides.
        const float x = side * 6.02f, y = -6.0f + 3.2f * row, z = -3.6f + 3.6f * col;
        // The same corner order is used for both walls; the point {0, y, z} lies inside the
        // building, behind the pane in either case.
        b.AddConvexFace({{x, y - 0.8f, z - 1.1f},
                         {x, y + 0.8f, z - 1.1f},
                         {x, y + 0.8f, z + 1.1f},
                         {x, y - 0.8f, z + 1.1f}},
                        {0, y, z}, {0.25f, 0.35f, 0.5f, 1.0f});
      }
    }
  }
  return b;
}

// `postEvery` metres between posts (0: none).
MeshData BuildBarrierLevel(float bevel, float postEvery) {
  MeshData barrier;
  // The rail runs from z = 0 to kSegment, so an item is placed by the start of its segment, not
  // its middle.
  barrier.Append(MeshKit::Box({0.12f, 0.35f, kSegment}, bevel, Solid(0.75f, 0.77f, 0.8f)),
                 glm::translate(glm::mat4(1.0f), {0, 0.7f, kSegment * 0.5f}));
  // The test of `postEvery` also keeps the loop from running forever, as a step of 0 would not
  // move z. A step of 4 gives 23 posts, from z = 1 to 89, and a step of 8 gives 12.
  for (float z = 1.0f; postEvery > 0.0f && z < kSegment; z += postEvery) {
    barrier.Append(MeshKit::Box({0.1f, 0.8f, 0.1f}, 0.0f, Solid(0.5f, 0.52f, 0.55f)),
                   glm::translate(glm::mat4(1.0f), {0.1f, 0.4f, z}));
  }
  return barrier;
}

// Levels by the nearest point of the segment: posts every 8 m from 60 m, none from 160 m, where
// a post is under a pixel wide.
MeshData BuildBarrier() {
  MeshData barrier = BuildBarrierLevel(0.03f, 4.0f);
  barrier.levels = {{60.0f, std::make_shared<MeshData>(BuildBarrierLevel(0.0f, 8.0f))},
                    {160.0f, std::make_shared<MeshData>(BuildBarrierLevel(0.0f, 0.0f))}};
  return barrier;
}

// The handles belong to the renderer that made them. `frame` is filled once and then drawn again
// and again, with only the particles moving on between frames.
struct Scene {
  std::vector<MeshHandle> cars;
  MeshHandle wheel, playerWheel, road, tree, building, barrier, grass, lamp;
  MaterialHandle body, shiny, plain, glow;
  LookupHandle grey;
  // `frame` holds plain pointers to these emitters, so they must live as long as the frame is
  // drawn.
  std::unique_ptr<ParticleEmitter> flame, rain;
  FrameDesc frame;
};

glm::vec4 CarColour(int i) {
  static const glm::vec4 colours[] = {{0.9f, 0.15f, 0.1f, 1},  {0.1f, 0.4f, 0.9f, 1},
                                      {0.98f, 0.8f, 0.1f, 1},  {0.95f, 0.95f, 0.95f, 1},
                                      {0.1f, 0.7f, 0.35f, 1},  {0.95f, 0.45f, 0.1f, 1},
                                      {0.55f, 0.2f, 0.75f, 1}, {0.2f, 0.8f, 0.85f, 1}};
  // Repeats after eight cars: car 8 is red like car 0.
  return colours[i % 8];
}

// The meshes, materials and colour lookup the scene draws with.
void CreateAssets(Renderer& r, Scene& s) {
  // Pushed in order of kind, because AddTraffic uses the kind as an index into `cars`.
  for (int k = 0; k < 5; ++k) s.cars.push_back(r.CreateMesh(BuildCar(k)));
  s.wheel = r.CreateMesh(BuildWheel(6));  // traffic: plain discs
  s.playerWheel = r.CreateMesh(BuildWheel(0));
  HighwayDesc hw;
  hw.length = kSegment;
  hw.lanesPerDirection = 3;
  s.road = r.CreateMesh(RoadMesh::WithFarLevel(hw));
  s.tree = r.CreateMesh(BuildTree());
  s.building = r.CreateMesh(BuildBuilding());
  s.barrier = r.CreateMesh(BuildBarrier());
  s.grass = r.CreateMesh(MeshKit::Plane(60.0f, kSegment, Solid(0.45f, 0.72f, 0.35f), 6, 9));
  MeshData lamp = MeshKit::Box({0.15f, 8.0f, 0.15f}, 0.0f, Solid(0.5f, 0.5f, 0.55f));
  lamp.Append(MeshKit::Box({0.15f, 0.15f, 2.0f}, 0.0f, Solid(0.5f, 0.5f, 0.55f)),
              glm::translate(glm::mat4(1.0f), {0, 4.0f, 1.0f}));
  s.lamp = r.CreateMesh(lamp);
  Material body;
  body.specularColour = glm::vec3(0.6f);
  body.shininess = 60.0f;
  s.body = r.CreateMaterial(body);
  Material shiny;  // wet-look asphalt
  shiny.specularColour = glm::vec3(0.25f);
  shiny.shininess = 24.0f;
  s.shiny = r.CreateMaterial(shiny);
  s.plain = r.CreateMaterial(Material{});
  // Not used while timing; BM_HighwayFrame switches it on for one extra picture.
  s.grey = r.CreateColorLookup(ColorLookup::Grayscale());
}

// Sun, sky, fog and the chase camera behind the player's car.
void SetLightAndCamera(FrameDesc& f, float z0) {
  // This is the direction the light travels, downwards. It is the reverse of the vector in
  // BoundScene, which points at the sun, so both scenes are lit from the same side.
  f.sun.direction = glm::normalize(glm::vec3(-0.45f, -0.75f, 0.5f));
  f.sun.colour = {1.0f, 0.93f, 0.8f};
  f.sun.intensity = 1.05f;
  f.ambient.sky = {0.5f, 0.58f, 0.7f};
  f.ambient.ground = {0.3f, 0.28f, 0.24f};
  f.sky.zenith = {0.22f, 0.48f, 0.88f};
  f.sky.horizon = {0.78f, 0.88f, 0.97f};
  // Sharing the horizon's colour lets distant objects melt into the sky. The range of 120 to 520
  // is the one in BoundScene's shader.
  f.fog.colour = f.sky.horizon;
  f.fog.start = 120.0f;
  f.fog.end = 520.0f;
  Camera cam;
  // The eye is 7 m behind z0 and 12 m behind the player's car, with the same position, field of
  // view and far distance as in BoundScene.
  cam.position = {1.8f, 3.2f, z0 - 7.0f};
  cam.rotation = glm::angleAxis(glm::radians(9.0f), glm::vec3(1, 0, 0));
  cam.fieldOfView = 60.0f;
  cam.farClip = 600.0f;
  f.cameras.push_back(cam);
}

// Eight road segments with grass, barriers, trees, buildings and lamp posts on both sides.
void AddRoadside(Scene& s, FrameDesc& f, float z0) {
  const float roadHalf = 14.5f;
  // Starts one segment back so that the camera, at z0 - 7, has ground under it. The last segment
  // ends at z0 + 630, beyond the far clip at z0 + 593.
  for (int seg = -1; seg < 7; ++seg) {
    const float z = z0 + kSegment * static_cast<float>(seg);
    // The ground only receives shadows, as in the game: nothing lies under it.
    DrawItem road = DrawItem::At(s.road, s.shiny, {0, 0, z});
    road.castsShadows = false;
    f.items.push_back(road);
    for (float side : {-1.0f, 1.0f}) {
      // The 60 m strip is centred 30 m out, so it begins exactly at the road's edge, and lies 2 cm
      // lower so that it cannot fight with the road surface.
      DrawItem grass =
          DrawItem::At(s.grass, s.plain, {side * (roadHalf + 30.0f), -0.02f, z + kSegment * 0.5f});
      grass.castsShadows = false;
      f.items.push_back(grass);
      f.items.push_back(DrawItem::At(s.barrier, s.plain, {side * (roadHalf - 0.2f), 0, z}));
      for (int i = 0; i < 6; ++i) {
        const float tz = z + 8.0f + 15.0f * static_cast<float>(i);
        // Scatters the trees without random numbers, so each run draws the same frame. The
        // remainder can be negative: segment -1, tree 0 gives -3, which still leaves the tree 2 m
        // off the road.
        const float tx = side * (roadHalf + 5.0f + static_cast<float>((i * 7 + seg * 3) % 11));
        f.items.push_back(DrawItem::At(s.tree, s.plain, {tx, 0, tz}, glm::quat(1, 0, 0, 0),
                                       glm::vec3(1.0f + 0.1f * (i % 3))));
      }
      // Adding 4 keeps the remainder at 0, 1 or 2 for segment -1 too, giving heights of 1.0, 1.3
      // or 1.6 times 18 m. The centre goes to 9 * tall, which keeps the foot on the ground.
      const float tall = 1.0f + 0.3f * static_cast<float>((seg + 4) % 3);
      DrawItem building =
          DrawItem::At(s.building, s.plain, {side * (roadHalf + 32.0f), 9.0f * tall, z + 40.0f},
                       glm::quat(1, 0, 0, 0), glm::vec3(1.0f, tall, 1.0f));
      // For segment -1 the remainder is -1, which counts as true, so colours alternate from the
      // first segment on.
      building.paint =
          seg % 2 ? glm::vec4(0.92f, 0.88f, 0.8f, 1) : glm::vec4(0.75f, 0.8f, 0.88f, 1);
      f.items.push_back(building);
      for (int i = 0; i < 3; ++i) {
        // The lamp's arm reaches along its own +z. Turning it by -90 degrees on the right and 90
        // on the left points it over the road on both sides.
        const glm::quat face =
            glm::angleAxis(glm::radians(side > 0 ? -90.0f : 90.0f), glm::vec3(0, 1, 0));
        f.items.push_back(
            DrawItem::At(s.lamp, s.plain, {side * (roadHalf + 0.3f), 0, z + 30.0f * i}, face));
      }
    }
  }
}

void AddTraffic(Scene& s, FrameDesc& f, float z0) {
  // Sixty cars over six lanes, the player's in front of the camera.
  const float lanes[] = {-10.9f, -7.1f, -3.3f, 3.3f, 7.1f, 10.9f};
  for (int i = 0; i < kCars; ++i) {
    // The player gets kind 1. For the rest, 7i mod 5 runs 2, 4, 1, 3, 0 and repeats, so neighbours
    // differ and the five kinds appear equally often.
    const int kind = i == 0 ? 1 : (i * 7) % 5;
    const CarShape shape = Shape(kind);
    // Uses the same lanes and spacing as BoundScene, so both frames have their cars at the same
    // places; change them together.
    const float x = i == 0 ? 3.3f : lanes[i % 6];
    const float z = z0 + (i == 0 ? 5.0f : 18.0f + 9.5f * static_cast<float>(i));
    // Cars at negative x face the camera as oncoming traffic.
    const glm::quat heading =
        x < 0 ? glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 1, 0)) : glm::quat(1, 0, 0, 0);
    DrawItem car = DrawItem::At(s.cars[static_cast<size_t>(kind)], s.body, {x, 0, z}, heading);
    car.paint = CarColour(i);
    f.items.push_back(car);
    for (float wx : {-1.0f, 1.0f}) {
      for (float wz : {-1.0f, 1.0f}) {
        // The centre is one wheel radius above the road, so the tyre touches it, and 0.1 m inside
        // the body's side. The offset is in the car's own axes and must be turned by `heading`
        // before it is added to the position.
        const glm::vec3 local(wx * (shape.width * 0.5f - 0.1f), shape.wheelRadius,
                              wz * shape.wheelBase);
        // The wheels at negative local x are turned half round, so that the same side of the mesh
        // faces outwards on both sides of the car.
        const glm::quat spin =
            heading * glm::angleAxis(glm::radians(wx < 0 ? 180.0f : 0.0f), glm::vec3(0, 1, 0));
        DrawItem wheel = DrawItem::At(i == 0 ? s.playerWheel : s.wheel, s.plain,
                                      glm::vec3(x, 0, z) + heading * local, spin,
                                      glm::vec3(0.35f, shape.wheelRadius, shape.wheelRadius));
        // Sixty cars add 240 wheel items, so they get a distance limit of their own while the
        // shells stay in view.
        wheel.maxDistance = 150.0f;
        f.items.push_back(wheel);
      }
      Light tail;
      // Makes these 120 lights halos that do not light the surfaces around them. Each sits 1 cm
      // behind the outer face of its red lamp, so the lamp does not cover it.
      tail.glowOnly = true;
      tail.colour = {1.0f, 0.1f, 0.05f};
      tail.intensity = 1.5f;
      tail.haloSize = 0.7f;
      tail.position = glm::vec3(x, 0, z) + heading * glm::vec3(wx * 0.6f, shape.body[0].y + 0.35f,
                                                               shape.body[0].x - 0.12f);
      f.lights.push_back(tail);
    }
  }
}

// Street lamps lighting the road, alternating sides.
void AddStreetLamps(FrameDesc& f, float z0) {
  // Sixteen spots 15 m apart, from z0 to z0 + 225. Their 14 m range is enough to reach the ground
  // from 7.8 m up.
  for (int i = 0; i < 16; ++i) {
    Light lamp;
    lamp.type = LightType::Spot;
    lamp.position = {i % 2 ? 12.0f : -12.0f, 7.8f, z0 + 15.0f * static_cast<float>(i)};
    lamp.direction = {0, -1, 0};
    lamp.colour = {1.0f, 0.85f, 0.6f};
    lamp.intensity = 0.6f;
    lamp.range = 14.0f;
    lamp.spotAngle = 100.0f;
    f.lights.push_back(lamp);
  }
}

// The boost flame, the rain and the player's skid marks.
void AddEffects(Scene& s, FrameDesc& f, float z0) {
  ParticleSettings flame;
  flame.rate = 400.0f;
  flame.lifetime = 0.25f;
  flame.direction = {0, 0, -1};
  flame.speed = 8.0f;
  flame.spread = 10.0f;
  flame.startSize = 0.45f;
  flame.endSize = 0.1f;
  flame.startColour = {0.4f, 0.6f, 1.0f, 1.0f};
  flame.endColour = {1.0f, 0.4f, 0.1f, 0.0f};
  flame.additive = true;
  // The fixed seed makes the particles repeat from run to run. At 400 a second living 0.25 s,
  // about 100 are alive at once at full rate.
  s.flame = std::make_unique<ParticleEmitter>(flame, 7);
  // The player's car stands at x = 3.3, z0 + 5 and its tail is 2.1 m behind that, so the flame
  // starts just behind the bumper.
  s.flame->SetPose({3.3f, 0.35f, z0 + 2.75f}, glm::quat(1, 0, 0, 0));
  ParticleSettings rain;
  rain.rate = 3000.0f;
  rain.lifetime = 1.0f;
  rain.direction = {0, -1, 0};
  rain.spread = 3.0f;
  rain.speed = 18.0f;
  rain.spawnBox = {40.0f, 2.0f, 60.0f};
  rain.startSize = rain.endSize = 0.03f;
  rain.startColour = rain.endColour = {0.8f, 0.85f, 0.95f, 0.35f};
  rain.stretch = 0.03f;
  // Leaves room above the 3000 drops that are alive at full rate, so the cap does not thin the
  // rain.
  rain.maxParticles = 4000;
  s.rain = std::make_unique<ParticleEmitter>(rain, 9);
  s.rain->SetPose({0.0f, 15.0f, z0 + 30.0f}, glm::quat(1, 0, 0, 0));
  f.particles = {{s.flame.get()}, {s.rain.get()}};
  Trail skid;
  for (int i = 0; i < 40; ++i) {
    // Starts under the car at x = 2.5 and runs back 39 m. The sideways swing grows with i, while
    // the last value falls from 1 to 0.025, so the mark fades with age.
    skid.points.push_back({{3.3f - 0.8f + 0.02f * i * std::sin(i * 0.3f), 0, z0 + 4.0f - 1.0f * i},
                           0.25f,
                           1.0f - i / 40.0f});
  }
  f.trails.push_back(skid);
  // The first mark is already stored as a copy, so the same points can be shifted to x = 4.1 for
  // the other wheel, leaving both 0.8 m from the car's middle.
  for (auto& p : skid.points) p.position.x += 1.6f;
  f.trails.push_back(skid);
}

// The assets must exist first because the later steps copy their handles into draw items. The
// steps append to the frame, so a second call on the same Scene would double its contents.
void BuildScene(Renderer& r, Scene& s, float z0) {
  CreateAssets(r, s);
  SetLightAndCamera(s.frame, z0);
  AddRoadside(s, s.frame, z0);
  AddTraffic(s, s.frame, z0);
  AddStreetLamps(s.frame, z0);
  AddEffects(s, s.frame, z0);
}

// CPU seconds of the whole process so far (every renderer thread): the work a frame costs,
// which, unlike its wall time, does not grow when other programs share the cores.
double ProcessCpuSeconds() {
  rusage u{};
  // Adds user and system time, since a driver may do part of its work in the kernel.
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
         1e-6 * static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec);
}

struct Shared {
  std::unique_ptr<Window> window;
  std::unique_ptr<Renderer> renderer;
  Scene scene;
  std::unique_ptr<bench::BoundScene> bound;
};

Shared* Get() {
  // Built on first use and then shared by the frame benchmarks, so they pay for window and scene
  // once. It is never deleted. On failure `renderer` stays null, which is what those benchmarks
  // test before drawing.
  static Shared* shared = [] {
    auto* s = new Shared;
    std::string why;
    s->window = Window::Create({.width = kWidth,
                                .height = kHeight,
                                .title = "render bench",
                                .vsync = false,
                                .hidden = false},
                               &why);
    if (!s->window) return s;
    s->renderer = Renderer::Create(&why);
    // Puts the scene far down the road, where neighbouring floats are 1/128 m apart, about 8 mm.
    // BM_TimeToFirstFrame builds it at 0.
    if (s->renderer) BuildScene(*s->renderer, s->scene, 100000.0f);
    s->bound = std::make_unique<bench::BoundScene>();
    return s;
  }();
  return shared;
}

void Frame(Shared& s, int quality, float dt, float renderScale = 1.0f) {
  // The quality comes first because the particle scale is read from it. The emitters then advance
  // before the frame that shows them is drawn. Nothing is swapped here: the caller presents the
  // picture, or saves it.
  s.renderer->SetQuality(quality);
  const float scale = s.renderer->QualityInfo().particleScale;
  s.scene.flame->Simulate(dt, scale);
  s.scene.rain->Simulate(dt, scale);
  s.renderer->Render(s.scene.frame, s.window->Width(), s.window->Height(), renderScale);
}

void BM_TimeToFirstFrame(benchmark::State& state) {
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    std::string why;
    auto window = Window::Create(
        {.width = kWidth, .height = kHeight, .title = "first frame", .vsync = false}, &why);
    if (!window) {
      state.SkipWithError(("no display: " + why).c_str());
      return;
    }
    // Declared after the window so that it is destroyed before it, while the GL context still
    // exists.
    auto renderer = Renderer::Create(&why);
    Scene scene;
    BuildScene(*renderer, scene, 0.0f);
    renderer->SetQuality(1);
    renderer->Render(scene.frame, window->Width(), window->Height());
    window->SwapBuffers();
    // Waits until GL has finished drawing; without it the time would cover little more than
    // handing over the commands.
    glFinish();
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    state.counters["first_frame_ms"] = ms;
  }
}
// A single iteration, because later ones would find caches warm and the counter would keep just
// the last value.
BENCHMARK(BM_TimeToFirstFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_HighwayFrame(benchmark::State& state) {
  Shared* s = Get();
  if (!s->renderer) {
    state.SkipWithError("no display or no OpenGL 3.3");
    return;
  }
  const int quality = static_cast<int>(state.range(0));
  for (int i = 0; i < 3; ++i) Frame(*s, quality, 1.0f / 60.0f);  // warm up targets and particles
  // Lets the warm-up work end here, so that it does not spill into the first timed frame.
  glFinish();
  // The game's frame and the bound scene's in turn, each timed on its own.
  using Clock = std::chrono::steady_clock;
  double gameSeconds = 0.0, boundSeconds = 0.0, gameCpu = 0.0, boundCpu = 0.0;
  int64_t frames = 0;
  for (auto _ : state) {
    auto start = Clock::now();
    const double cpu0 = ProcessCpuSeconds();
    Frame(*s, quality, 1.0f / 60.0f);
    s->window->SwapBuffers();
    // Ends the game's share of GL work before the clock is read, so none of it is charged to the
    // bound scene that follows.
    glFinish();
    auto middle = Clock::now();
    const double cpu1 = ProcessCpuSeconds();
    // Drawn within the same iteration, so a slow spell of the machine falls on both scenes and
    // largely cancels out in their ratio.
    s->bound->Draw(s->window->Width(), s->window->Height());
    s->window->SwapBuffers();
    glFinish();
    auto end = Clock::now();
    gameCpu += cpu1 - cpu0;
    boundCpu += ProcessCpuSeconds() - cpu1;
    const double game = std::chrono::duration<double>(middle - start).count();
    gameSeconds += game;
    boundSeconds += std::chrono::duration<double>(end - middle).count();
    // Reports the game's part alone, which with UseManualTime is also what counts towards the 2 s
    // minimum; the whole run therefore takes longer than that.
    state.SetIterationTime(game);
    ++frames;
  }
  state.counters["fps"] = static_cast<double>(frames) / gameSeconds;
  state.counters["bound_fps"] = static_cast<double>(frames) / boundSeconds;
  // The ratio of the frame rates, with the times swapped over: 10 ms for the game and 4 ms for the
  // bound scene are 100 and 250 fps, which gives 0.4. Higher is better for the game.
  state.counters["of_bound"] = boundSeconds / gameSeconds;
  // The same ratio in CPU work: what a frame would cost on idle cores.
  state.counters["cpu_vs_bound"] = gameCpu > 0.0 ? boundCpu / gameCpu : 0.0;
  state.counters["cpu_ms"] = 1000.0 * gameCpu / static_cast<double>(frames);
  state.counters["bound_cpu_ms"] = 1000.0 * boundCpu / static_cast<double>(frames);
  // Read before the extra frames below. The bound scene draws with GL directly, so its two calls
  // are not counted by this renderer.
  state.counters["draw_calls"] = s->renderer->Stats().drawCalls;
  state.counters["triangles"] = static_cast<double>(s->renderer->Stats().triangles);
  if (const char* dir = std::getenv("OVERTAKE_BENCH_SCREENSHOT")) {
    // The bound scene was drawn last, so the game's frame is drawn again and saved before any
    // swap.
    Frame(*s, quality, 1.0f / 60.0f);
    s->window->SavePng(std::string(dir) + "/highway_q" + std::to_string(quality) + ".png");
    s->scene.frame.post.lookup = s->scene.grey;
    s->scene.frame.post.strength = 1.0f;
    Frame(*s, quality, 1.0f / 60.0f);
    if (quality == 0) s->window->SavePng(std::string(dir) + "/highway_crash.png");
    // The frame is shared with later runs, so the grey effect is turned off again; otherwise they
    // would time and picture a grey scene.
    s->scene.frame.post.strength = 0.0f;
  }
}
BENCHMARK(BM_HighwayFrame)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0)
    ->UseManualTime();

// The render scale: the same highway frame with the world drawn at 100, 75 and 50 % of the
// window and stretched to it. Wall time per frame and the process's CPU time per frame
// (Mesa's rasteriser threads included).
void BM_HighwayFrameScaled(benchmark::State& state) {
  Shared* s = Get();
  if (!s->renderer) {
    state.SkipWithError("no display or no OpenGL 3.3");
    return;
  }
  const int quality = static_cast<int>(state.range(0));
  // The argument is a percentage because benchmark arguments are integers: 75 becomes 0.75.
  const float scale = static_cast<float>(state.range(1)) / 100.0f;
  // Warms up at the scale to be timed, so that the setup this size needs is done before the loop.
  for (int i = 0; i < 3; ++i) Frame(*s, quality, 1.0f / 60.0f, scale);
  glFinish();
  double cpu = 0.0;
  int64_t frames = 0;
  for (auto _ : state) {
    const double cpu0 = ProcessCpuSeconds();
    Frame(*s, quality, 1.0f / 60.0f, scale);
    s->window->SwapBuffers();
    glFinish();
    cpu += ProcessCpuSeconds() - cpu0;
    ++frames;
  }
  state.counters["cpu_ms"] = 1000.0 * cpu / static_cast<double>(frames);
  // kIsRate divides the count by the elapsed time, which is wall time because of UseRealTime.
  // BM_HighwayFrame has to do its own division, as half of its loop belongs to the other scene.
  state.counters["fps"] =
      benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
}
// Runs the nine pairs of quality level and scale.
BENCHMARK(BM_HighwayFrameScaled)
    ->ArgsProduct({{0, 1, 2}, {100, 75, 50}})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0)
    ->UseRealTime();

// The bound scene alone, for a picture of it and its own rate.
void BM_BoundFrame(benchmark::State& state) {
  Shared* s = Get();
  // The renderer is tested first: when it exists, Get has also created `bound`, so the second test
  // cannot meet a null pointer.
  if (!s->renderer || !s->bound->ok()) {
    state.SkipWithError("no display or no OpenGL 3.3");
    return;
  }
  for (auto _ : state) {
    s->bound->Draw(s->window->Width(), s->window->Height());
    s->window->SwapBuffers();
    glFinish();
  }
  state.counters["fps"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  if (const char* dir = std::getenv("OVERTAKE_BENCH_SCREENSHOT")) {
    // A swap leaves the back buffer's contents undefined, so the scene is drawn once more for the
    // picture.
    s->bound->Draw(s->window->Width(), s->window->Height());
    s->window->SavePng(std::string(dir) + "/bound.png");
  }
}
BENCHMARK(BM_BoundFrame)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
