/*
 * Turns a table of side profiles into car bodies, wheels and materials, and assembles them into
 * scene objects. A shape name leads through Shape to its profile; VehicleMeshesFor derives the
 * axle and lamp positions from it, then either extrudes a plain body with two coarser levels or
 * passes the profile to BuildSportsCar. BuildVehicle hangs the body and four wheels under one
 * root. The table, meshes and materials are function statics, made on first use and kept for the
 * rest of the run, so vehicles of one shape share them and differ by paint and rim style.
 */
#include "content/models/vehicle_models.h"

#include <glm/gtc/matrix_transform.hpp>
#include <map>
#include <memory>

#include "content/models/model_parts.h"
#include "content/models/sports_car_models.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/render/mesh_kit.h"

namespace content {
namespace {

using engine::render::ExtrusionDesc;
using engine::render::MeshData;
using engine::render::MeshKit;
using engine::render::SurfaceColour;
using model_parts::Paint;
using model_parts::Solid;

// Body points 0 and 1 must be the rear and front floor corners: length(), the bumpers and the axle
// positions read them by index. The origin lies between them, with the front at positive z. The
// sedan must stay second, because Shape falls back on index 1.
std::vector<VehicleShape> MakeShapes() {
  // Fields are filled by position, so their order in VehicleShape matters. The pickup repeats the
  // default trackInset of 0.12 in order to reach pickupBed behind it.
  return {
      {"hatchback",
       {{-1.9f, 0.3f}, {1.9f, 0.3f}, {1.95f, 0.75f}, {1.1f, 0.85f}, {-1.9f, 0.95f}},
       {{1.0f, 0.84f}, {0.3f, 1.4f}, {-1.75f, 1.4f}, {-1.9f, 0.94f}},
       1.72f,
       1.2f,
       0.31f},
      {"sedan",
       {{-2.2f, 0.3f}, {2.2f, 0.3f}, {2.25f, 0.75f}, {1.2f, 0.85f}, {-1.6f, 0.9f}, {-2.25f, 0.8f}},
       {{1.1f, 0.84f}, {0.3f, 1.35f}, {-1.0f, 1.35f}, {-1.6f, 0.88f}},
       1.8f,
       1.35f,
       0.33f},
      {"estate",
       {{-2.35f, 0.3f}, {2.3f, 0.3f}, {2.35f, 0.75f}, {1.3f, 0.86f}, {-2.35f, 0.92f}},
       {{1.2f, 0.85f}, {0.4f, 1.4f}, {-2.25f, 1.4f}, {-2.35f, 0.9f}},
       1.82f,
       1.4f,
       0.33f},
      {"suv",
       {{-2.3f, 0.45f}, {2.3f, 0.45f}, {2.35f, 1.0f}, {1.4f, 1.15f}, {-2.3f, 1.2f}},
       {{1.3f, 1.14f}, {0.6f, 1.8f}, {-2.15f, 1.8f}, {-2.3f, 1.18f}},
       1.95f,
       1.42f,
       0.4f},
      {"pickup",
       {{-2.7f, 0.45f}, {2.6f, 0.45f}, {2.65f, 1.0f}, {1.6f, 1.1f}, {-2.7f, 1.1f}},
       {{1.5f, 1.09f}, {0.9f, 1.8f}, {-0.4f, 1.8f}, {-0.5f, 1.09f}},
       1.95f,
       1.75f,
       0.4f,
       0.12f,
       true},
      {"van",
       {{-2.4f, 0.35f}, {2.4f, 0.35f}, {2.45f, 0.9f}, {2.0f, 1.1f}, {1.4f, 2.1f}, {-2.4f, 2.15f}},
       {{1.85f, 1.2f}, {1.45f, 1.95f}, {0.6f, 1.95f}, {0.6f, 1.2f}},
       1.95f,
       1.6f,
       0.36f},
      {"minibus",
       {{-2.9f, 0.4f}, {2.9f, 0.4f}, {2.95f, 1.0f}, {2.5f, 1.25f}, {2.1f, 2.35f}, {-2.9f, 2.4f}},
       {{2.4f, 1.3f}, {2.05f, 2.2f}, {-2.7f, 2.2f}, {-2.7f, 1.35f}},
       2.0f,
       2.0f,
       0.38f},
      {"bus",
       {{-5.5f, 0.45f}, {5.5f, 0.45f}, {5.6f, 2.9f}, {5.3f, 3.1f}, {-5.5f, 3.1f}},
       {{5.45f, 1.4f}, {5.5f, 2.7f}, {-5.0f, 2.7f}, {-5.0f, 1.6f}},
       2.5f,
       3.6f,
       0.5f},
      {"boxtruck",
       {{-3.6f, 0.5f},
        {3.6f, 0.5f},
        {3.65f, 1.3f},
        {3.3f, 2.4f},
        {2.0f, 2.45f},
        {2.0f, 3.2f},
        {-3.6f, 3.2f}},
       {{3.55f, 1.45f}, {3.25f, 2.3f}, {2.6f, 2.3f}, {2.6f, 1.45f}},
       2.3f,
       2.4f,
       0.45f},
      {"lorry",
       {{-6.2f, 0.55f},
        {6.2f, 0.55f},
        {6.25f, 1.4f},
        {6.0f, 2.9f},
        {4.6f, 2.95f},
        {4.6f, 3.6f},
        {-6.2f, 3.6f}},
       {{6.15f, 1.55f}, {5.95f, 2.75f}, {5.3f, 2.75f}, {5.3f, 1.55f}},
       2.5f,
       4.4f,
       0.52f},
      {"taxi",
       {{-2.25f, 0.3f},
        {2.25f, 0.3f},
        {2.3f, 0.78f},
        {1.2f, 0.88f},
        {-1.6f, 0.92f},
        {-2.3f, 0.82f}},
       {{1.1f, 0.87f}, {0.3f, 1.38f}, {-1.0f, 1.38f}, {-1.6f, 0.9f}},
       1.82f,
       1.38f,
       0.33f},
  };
}

// The garage's cars, each its own kind: a rounded fastback grand tourer, a compact targa, a
// low mid-engined wedge, a late-sixties long-bonnet muscle coupé and a wide-body winged coupé.
// Profiles are (z, y) from the rear floor corner forwards, then over the top; the cabin from
// the windscreen's foot. The floor corners, wheelbases and wheel sizes set where the wheels
// sit and the roof heights the collider's size: they stay as they were, so the cars drive the
// same.
std::vector<VehicleShape> MakeSportsShapes() {
  using S = VehicleShape::Spoiler;
  using H = VehicleShape::Headlamps;
  using T = VehicleShape::TailLamps;
  // Sized once and never grown, so the references taken below stay valid while the cars are filled
  // in.
  std::vector<VehicleShape> cars(5);
  // Long bonnet, the cabin set back, a roof that falls in one curve to a short ducktail.
  VehicleShape& gt = cars[0];
  gt.name = "grand_tourer";
  gt.body = {{-2.32f, 0.22f}, {2.36f, 0.22f}, {2.47f, 0.32f},  {2.5f, 0.44f},  {2.44f, 0.57f},
             {2.25f, 0.68f},  {1.9f, 0.78f},  {1.5f, 0.83f},   {0.55f, 0.87f}, {-1.8f, 0.9f},
             {-2.2f, 0.89f},  {-2.36f, 0.8f}, {-2.42f, 0.62f}, {-2.38f, 0.4f}};
  gt.cabin = {{0.55f, 0.86f}, {-0.3f, 1.26f}, {-0.8f, 1.25f}, {-2.0f, 0.9f}};
  // With the floor corners at -2.32 and 2.36, the axles come out 0.55 * 1.4 = 0.77 m inside them,
  // at z = -1.55 and 1.59.
  gt.width = 1.92f, gt.wheelBase = 1.4f, gt.wheelRadius = 0.35f;
  gt.spoiler = S::Ducktail;
  gt.headlamps = H::Swept, gt.tailLamps = T::Bar;
  gt.sideGills = true;
  gt.cabinAccent = {0.62f, 0.38f, 0.2f};
  gt.headlampHeight = 0.36f, gt.taillampHeight = 0.52f;
  gt.roofTaper = 0.72f, gt.noseTaper = 0.84f, gt.tailTaper = 0.86f, gt.sillTuck = 0.04f;
  // Short and open: a windscreen, a roll hoop, round lamps and a rounded tail.
  VehicleShape& rs = cars[1];
  rs.name = "roadster";
  rs.body = {{-2.0f, 0.21f},  {2.08f, 0.21f},  {2.16f, 0.31f}, {2.18f, 0.43f}, {2.1f, 0.56f},
             {1.85f, 0.68f},  {1.4f, 0.78f},   {0.72f, 0.8f},  {-1.0f, 0.84f}, {-1.75f, 0.85f},
             {-1.97f, 0.79f}, {-2.08f, 0.62f}, {-2.06f, 0.38f}};
  rs.cabin = {{0.72f, 0.79f}, {0.22f, 1.13f}, {-0.72f, 1.12f}, {-1.3f, 0.84f}};
  rs.width = 1.82f, rs.wheelBase = 1.28f, rs.wheelRadius = 0.33f;
  rs.openTop = true;
  rs.headlamps = H::Round, rs.tailLamps = T::TwinRound;
  rs.cabinAccent = {0.1f, 0.3f, 0.75f};
  rs.headlampHeight = 0.3f, rs.taillampHeight = 0.46f;
  rs.roofTaper = 0.8f, rs.noseTaper = 0.78f, rs.tailTaper = 0.82f, rs.sillTuck = 0.05f;
  // A low wedge: a sharp nose rising in one line to a high, flat engine deck.
  VehicleShape& sc = cars[2];
  sc.name = "supercar";
  sc.body = {{-2.22f, 0.2f}, {2.28f, 0.2f},   {2.4f, 0.27f},  {2.44f, 0.34f}, {2.2f, 0.5f},
             {1.85f, 0.76f}, {1.5f, 0.82f},   {1.0f, 0.84f},  {-1.5f, 0.88f}, {-2.1f, 0.92f},
             {-2.3f, 0.9f},  {-2.33f, 0.62f}, {-2.28f, 0.34f}};
  // Both feet of the cabin lie 1 cm under the deck point at the same z (0.83 under 0.84 at z =
  // 1.0, 0.87 under 0.88 at z = -1.5), so the two outlines overlap instead of leaving a gap. Move
  // them together with the deck.
  sc.cabin = {{1.0f, 0.83f}, {0.05f, 1.14f}, {-0.55f, 1.13f}, {-1.5f, 0.87f}};
  sc.width = 1.98f, sc.wheelBase = 1.35f, sc.wheelRadius = 0.35f;
  sc.spoiler = S::Ducktail;
  sc.sideIntakes = true;
  sc.engineLouvres = true;
  sc.headlamps = H::Blade, sc.tailLamps = T::Slit;
  sc.cabinAccent = {0.75f, 0.06f, 0.05f};
  sc.headlampHeight = 0.2f, sc.taillampHeight = 0.55f;
  sc.roofTaper = 0.66f, sc.noseTaper = 0.8f, sc.tailTaper = 0.94f, sc.sillTuck = 0.03f;
  // A long flat bonnet, an upright grille with four round lamps, a short kicked-up deck.
  VehicleShape& mu = cars[3];
  mu.name = "muscle";
  // The floor is 4.78 m long, just under the 4.8 m above which VehicleMeshesFor places axles by
  // fixed insets. A slightly longer floor would move the front axle from about 1.62 to about 1.2.
  mu.body = {{-2.36f, 0.26f}, {2.42f, 0.26f},  {2.48f, 0.36f}, {2.5f, 0.8f},
             {2.42f, 0.87f},  {1.6f, 0.9f},    {0.7f, 0.93f},  {-1.55f, 0.97f},
             {-2.3f, 0.99f},  {-2.44f, 0.95f}, {-2.45f, 0.42f}};
  mu.cabin = {{0.7f, 0.92f}, {-0.1f, 1.33f}, {-0.85f, 1.32f}, {-1.55f, 0.96f}};
  mu.width = 1.9f, mu.wheelBase = 1.45f, mu.wheelRadius = 0.36f;
  mu.spoiler = S::Ducktail;
  mu.bonnetScoop = true;
  mu.chromeBumpers = true;
  mu.headlamps = H::TwinRound, mu.tailLamps = T::Triple;
  mu.cabinAccent = {0.55f, 0.1f, 0.08f};
  mu.headlampHeight = 0.38f, mu.taillampHeight = 0.5f;
  mu.roofTaper = 0.82f, mu.noseTaper = 0.97f, mu.tailTaper = 0.97f, mu.sillTuck = 0.02f;
  // Wide arches, a roof scoop, a wing on stalks and four pipes in the middle.
  VehicleShape& me = cars[4];
  me.name = "mid_engine";
  me.body = {{-2.26f, 0.21f}, {2.3f, 0.21f},   {2.4f, 0.28f},  {2.42f, 0.4f},  {2.15f, 0.56f},
             {1.85f, 0.76f},  {1.5f, 0.83f},   {0.95f, 0.85f}, {-1.45f, 0.9f}, {-2.05f, 0.93f},
             {-2.32f, 0.91f}, {-2.36f, 0.64f}, {-2.32f, 0.36f}};
  me.cabin = {{0.95f, 0.84f}, {0.1f, 1.16f}, {-0.5f, 1.16f}, {-1.45f, 0.89f}};
  me.width = 1.96f, me.wheelBase = 1.38f, me.wheelRadius = 0.35f;
  me.spoiler = S::Wing;
  me.sideIntakes = true;
  me.centrePipes = true;
  me.flaredArches = true;
  me.roofScoop = true;
  me.headlamps = H::Quad, me.tailLamps = T::TwinRound;
  me.cabinAccent = {0.95f, 0.75f, 0.1f};
  me.headlampHeight = 0.25f, me.taillampHeight = 0.55f;
  me.roofTaper = 0.68f, me.noseTaper = 0.82f, me.tailTaper = 0.95f, me.sillTuck = 0.03f;
  // This flag sends the shape to BuildSportsCar in VehicleMeshesFor; without it the car would get
  // the plain extruded body and no separate glass, cabin or lamp meshes.
  for (VehicleShape& car : cars) car.sports = true;
  return cars;
}

// The table is built on the first call and not changed afterwards, so references to its shapes
// last for the rest of the run. Traffic comes first and the player cars are appended, which keeps
// the traffic indices fixed.
const std::vector<VehicleShape>& Shapes() {
  static const std::vector<VehicleShape> shapes = [] {
    std::vector<VehicleShape> all = MakeShapes();
    for (VehicleShape& car : MakeSportsShapes()) all.push_back(std::move(car));
    return all;
  }();
  return shapes;
}

// `detail` 0 is the car up close; 1 drops the bevels, under a pixel from 40 m; 2 is the painted
// shell, the cabin and a pick-up's bed alone, for beyond 110 m where sill, bumpers and lamps are
// a pixel or two.
MeshData BuildBodyLevel(const VehicleShape& s, int detail) {
  // A factor of 0 or 1 on every bevel lets all levels share one set of dimensions, so the car
  // keeps its size when the level changes.
  const float bevel = detail > 0 ? 0.0f : 1.0f;
  MeshData car;
  car.Append(MeshKit::Extrusion({.outline = s.body,
                                 .width = s.width,
                                 .bevel = 0.06f * bevel,
                                 .sides = Paint(),
                                 .edges = {}}));
  const SurfaceColour glass = Solid(0.12f, 0.16f, 0.22f);
  // The glasshouse is 90% of the body's width, so it stands in from the shell on both sides: 1.62
  // m on the 1.8 m sedan.
  ExtrusionDesc cabin{.outline = s.cabin,
                      .width = s.width * 0.9f,
                      .bevel = 0.05f * bevel,
                      .sides = glass,
                      .edges = {}};
  // One colour for each outline edge, filled before edge 1 is replaced below.
  cabin.edges = std::vector<SurfaceColour>(s.cabin.size(), glass);
  // Edge 1 joins points 1 and 2, the two highest of a four-point cabin. With another number of
  // points that edge need not be the roof, so the cabin then stays glass all round.
  if (s.cabin.size() == 4) cabin.edges[1] = Paint();  // the roof
  car.Append(MeshKit::Extrusion(cabin));
  const float length = s.length();
  const float mid = 0.5f * (s.body[1].x + s.body[0].x);
  const float floorY = s.body[0].y;
  // Runs once for the rear floor corner and once for the front, adding a bumper and a pair of
  // lamps at each end.
  for (float z : {s.body[0].x, s.body[1].x}) {
    if (detail > 1) break;
    if (z == s.body[0].x) {
      // The sill runs under the whole car, so it is added on the rear pass alone. It is 2 cm wider
      // than the shell, which keeps its side faces from coinciding with the painted ones, and
      // covers 70% of the length: 2.66 m on the 3.8 m hatchback.
      car.Append(MeshKit::Box({s.width + 0.02f, 0.18f, length * 0.7f}, 0.03f * bevel,
                              Solid(0.05f, 0.05f, 0.06f)),
                 glm::translate(glm::mat4(1.0f), {0.0f, floorY + 0.08f, mid}));
    }
    // Wider again than the sill, so the bumper's sides stand proud of both sill and shell.
    car.Append(
        MeshKit::Box({s.width + 0.04f, 0.22f, 0.2f}, 0.05f * bevel, Solid(0.1f, 0.1f, 0.11f)),
        glm::translate(glm::mat4(1.0f), {0.0f, floorY + 0.12f, z}));
    // The sign of z tells front from rear, which holds while the origin lies between the floor
    // corners.
    const bool front = z > 0.0f;
    for (float x : {-0.62f, 0.62f}) {
      // Lamp centres sit at 0.62 of the half width, that is 0.31 of the full width, and 0.35 above
      // the floor. VehicleMeshesFor repeats these figures for the light positions, so change both
      // together.
      car.Append(MeshKit::Box({0.3f, 0.12f, 0.06f}, 0.0f,
                              front ? Solid(1.0f, 0.97f, 0.85f) : Solid(0.8f, 0.05f, 0.05f)),
                 glm::translate(glm::mat4(1.0f), {x * s.width * 0.5f, floorY + 0.35f,
                                                  z + (front ? 0.08f : -0.08f)}));
    }
  }
  // The bed is kept at every level of detail, because it shapes the silhouette.
  if (s.pickupBed) {
    // Open bed behind the cab: two low side walls and a tailgate.
    for (float x : {-1.0f, 1.0f}) {
      // Half the wall's 0.08 thickness is taken off, so its outer face is flush with the body
      // side. The fixed 1.27 and -1.6 fit the pickup's profile: the walls start at y = 1.095, just
      // under the 1.1 deck, and run from z = -2.65 to -0.55, ending behind the cab at -0.5.
      // Another shape with a bed would need its own figures.
      car.Append(MeshKit::Box({0.08f, 0.35f, 2.1f}, 0.01f * bevel, Paint()),
                 glm::translate(glm::mat4(1.0f), {x * (s.width * 0.5f - 0.04f), 1.27f, -1.6f}));
    }
    // Spans z = -2.7 to -2.62 on the pickup, overlapping the rear ends of the side walls so the
    // corners close.
    car.Append(MeshKit::Box({s.width, 0.35f, 0.08f}, 0.01f * bevel, Paint()),
               glm::translate(glm::mat4(1.0f), {0.0f, 1.27f, s.body[0].x + 0.04f}));
  }
  return car;
}

// A software renderer shades vertices on one thread: far traffic with a tenth of the vertices.
MeshData BuildBody(const VehicleShape& s) {
  MeshData car = BuildBodyLevel(s, 0);
  // Each level is built anew from the same profile and hung on the detailed mesh with the distance
  // in metres from which it applies, nearest first.
  car.levels = {{40.0f, std::make_shared<MeshData>(BuildBodyLevel(s, 1))},
                {110.0f, std::make_shared<MeshData>(BuildBodyLevel(s, 2))}};
  return car;
}

}  // namespace

// Finds a shape by exact name. An unknown name is logged and answered with the sedan, so callers
// always get a usable shape.
const VehicleShape& Shape(const std::string& name) {
  for (const VehicleShape& s : Shapes()) {
    if (s.name == name) return s;
  }
  engine::Log::Error("no vehicle shape '", name, "'; using a sedan");
  return Shapes()[1];
}

// Copies the names in table order, traffic before the player cars.
std::vector<std::string> ShapeNames() {
  std::vector<std::string> names;
  for (const VehicleShape& s : Shapes()) names.push_back(s.name);
  return names;
}

// Returns the meshes for a shape, building them on the first request for that name. Map entries do
// not move when others are added, so the returned reference stays valid.
const VehicleMeshes& VehicleMeshesFor(const std::string& shapeName) {
  static std::map<std::string, VehicleMeshes> cache;
  auto it = cache.find(shapeName);
  // The cache is keyed by the name asked for, not the shape found. An unknown name therefore logs
  // its error once here and keeps its own copy of the sedan's meshes.
  if (it != cache.end()) return it->second;
  const VehicleShape& s = Shape(shapeName);
  VehicleMeshes m;
  m.wheelRadius = s.wheelRadius;
  // Distance of the wheel centres from the middle: 1.72 / 2 - 0.12 = 0.74 m for the hatchback.
  float x = s.width * 0.5f - s.trackInset;
  // Places each axle 0.55 of wheelBase inside its floor corner. The sedan's corners at 2.2 and
  // -2.2 with a wheelBase of 1.35 give axles near 1.46 and -1.46.
  float front = s.body[1].x - s.wheelBase * 0.55f;
  float rear = s.body[0].x + s.wheelBase * 0.55f;
  // Longer bodies ignore wheelBase and use fixed insets, larger at the back: the bus has its axles
  // at 4.3 and -4.0. The van, exactly 4.8 m long, still follows the rule above.
  if (s.length() > 4.8f) {
    front = s.body[1].x - 1.2f;
    rear = s.body[0].x + 1.5f;
  }
  // Left wheels take the even slots and right wheels the odd ones; BuildVehicle relies on this to
  // turn the left ones round. A centre height equal to the radius puts the bottom of the tyre at y
  // = 0.
  m.wheelOffsets[0] = {-x, s.wheelRadius, front};
  m.wheelOffsets[1] = {x, s.wheelRadius, front};
  m.wheelOffsets[2] = {-x, s.wheelRadius, rear};
  m.wheelOffsets[3] = {x, s.wheelRadius, rear};
  if (s.sports) {
    // The rear axle is passed before the front one. Both are the positions used for the wheels
    // above, so the arches line up with them.
    SportsCarMeshes car = BuildSportsCar(s, rear, front);
    m.body = std::make_shared<MeshData>(std::move(car.body));
    m.glass = std::make_shared<MeshData>(std::move(car.glass));
    m.interior = std::make_shared<MeshData>(std::move(car.interior));
    m.lamps = std::make_shared<MeshData>(std::move(car.lamps));
    m.brakeLamps = std::make_shared<MeshData>(std::move(car.brakeLamps));
    // The lights the game switches sit at the car's own lamps.
    for (int i = 0; i < 2; ++i) {
      m.headlights[i] = car.headlights[i];
      m.tailLights[i] = car.tailLights[i];
    }
  } else {
    m.body = std::make_shared<MeshData>(BuildBody(s));
    float floorY = s.body[0].y;
    // The same side and height as the lamp boxes from BuildBodyLevel, but 0.1 beyond the floor
    // corner instead of 0.08. For the sedan the right headlight is at (0.558, 0.65, 2.3).
    m.headlights[0] = {-0.31f * s.width, floorY + 0.35f, s.body[1].x + 0.1f};
    m.headlights[1] = {0.31f * s.width, floorY + 0.35f, s.body[1].x + 0.1f};
    m.tailLights[0] = {-0.31f * s.width, floorY + 0.35f, s.body[0].x - 0.1f};
    m.tailLights[1] = {0.31f * s.width, floorY + 0.35f, s.body[0].x - 0.1f};
  }
  return cache.emplace(shapeName, std::move(m)).first->second;
}

// Builds each rim style once, at unit radius, so cars with different wheel sizes share one mesh
// and scale it.
engine::MeshAsset WheelMesh(int rimStyle) {
  static std::map<int, engine::MeshAsset> cache;
  // Wraps any number into the valid range. The remainder of a negative number is negative in C++,
  // so the count is added and the remainder taken again: -1 gives the last style.
  int style = ((rimStyle % engine::render::RimPatterns::kStyleCount) +
               engine::render::RimPatterns::kStyleCount) %
              engine::render::RimPatterns::kStyleCount;
  // Looking up a new style inserts an empty entry; the reference lets the finished mesh be stored
  // straight into it.
  auto& slot = cache[style];
  if (!slot) {
    engine::render::CylinderDesc d;
    d.radius = 1.0f;
    d.width = 0.7f;
    d.segments = 14;
    d.rimRadius = 0.62f;
    d.rim.depth = 0.06f;
    d.pattern = engine::render::RimPatterns::Style(style);
    MeshData wheel = MeshKit::Cylinder(d);
    // From 30 m a plain eight-sided drum: the rim's pattern is a pixel or two there.
    engine::render::CylinderDesc far;
    // Radius and width are copied from the detailed wheel so the far drum keeps its size.
    far.radius = d.radius;
    far.width = d.width;
    far.segments = 8;
    wheel.levels = {{30.0f, std::make_shared<MeshData>(MeshKit::Cylinder(far))}};
    slot = std::make_shared<MeshData>(std::move(wheel));
  }
  return slot;
}

// One white material serves every body; the car's colour comes from the paint on its renderer. A
// change made through the returned handle shows on all vehicles.
engine::MaterialAsset BodyMaterial() {
  static engine::MaterialAsset m = [] {
    auto mat = engine::MeshRenderer::MakeMaterial({1, 1, 1, 1});
    mat->specularColour = {0.5f, 0.5f, 0.5f};
    mat->shininess = 48.0f;
    return mat;
  }();
  return m;
}

// Half-transparent with strong highlights. It casts no shadow, so the see-through panes do not
// darken the cabin like a solid shell.
engine::MaterialAsset GlassMaterial() {
  static engine::MaterialAsset m = [] {
    auto mat = engine::MeshRenderer::MakeMaterial({1, 1, 1, 0.5f});
    mat->transparent = true;
    mat->specularColour = {0.9f, 0.9f, 0.9f};
    mat->shininess = 96.0f;
    mat->castsShadows = false;
    return mat;
  }();
  return m;
}

// Unlit, so the lenses keep their full colour at night, and without shadows, as they stand for
// light sources.
engine::MaterialAsset LampMaterial() {
  static engine::MaterialAsset m = [] {
    auto mat = engine::MeshRenderer::MakeMaterial({1, 1, 1, 1});
    mat->unlit = true;
    mat->castsShadows = false;
    return mat;
  }();
  return m;
}

engine::MaterialAsset WheelMaterial() {
  static engine::MaterialAsset m = engine::MeshRenderer::MakeMaterial({1, 1, 1, 1});
  return m;
}

// Creates the root under the given parent with the body and wheels as its children, so moving the
// root moves the whole car. Only the body mesh and the wheels get renderers here; the glass, cabin
// and lamp meshes of a sports shape are not attached.
engine::GameObject& BuildVehicle(engine::Scene& scene, const std::string& shapeName,
                                 const glm::vec4& paint, int rimStyle, engine::Transform* parent,
                                 const std::string& objectName) {
  const VehicleMeshes& meshes = VehicleMeshesFor(shapeName);
  engine::GameObject& root = scene.CreateObject(objectName, parent);
  engine::GameObject& body = scene.CreateObject("Body", &root.transform());
  auto& r = body.AddComponent<engine::MeshRenderer>(meshes.body, BodyMaterial());
  r.paint = paint;
  static const char* kWheelNames[4] = {"FL", "FR", "RL", "RR"};
  for (int i = 0; i < 4; ++i) {
    engine::GameObject& wheel = scene.CreateObject(kWheelNames[i], &root.transform());
    wheel.transform().SetLocalPosition(meshes.wheelOffsets[i]);
    float r0 = meshes.wheelRadius;
    // The rim is on the wheel's +x face: left wheels turn round to show it outwards.
    if (i % 2 == 0) wheel.transform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
    // The axle runs along x, so that scale sets the width, 0.7 * 0.36 = 0.252 m on every vehicle,
    // while y and z set the radius.
    wheel.transform().SetLocalScale({0.36f, r0, r0});
    auto& wr = wheel.AddComponent<engine::MeshRenderer>(WheelMesh(rimStyle), WheelMaterial());
    wr.maxDistance = 150.0f;
  }
  return root;
}

}  // namespace content
