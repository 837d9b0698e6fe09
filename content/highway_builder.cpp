/*
 * Builds the road a run drives on, and separately the light, sky and fog for its time of day. The
 * road is four equal segments laid end to end along z, each the parent of its surface, colliders,
 * guards, marker and scenery, so that moving a segment moves all of these with it. BuildHighway
 * registers the layers first and fills the segment list as it goes. The pooler and the scrape
 * effect come after the loop because both work from the finished list.
 */
#include "content/highway_builder.h"

#include <string>

#include "content/game_layers.h"
#include "content/models/scenery_models.h"
#include "content/world_props/roadside_traffic.h"
#include "engine/graphics/light.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/render_settings.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/sound/audio_source.h"
#include "game/world/barrier_collision_protector.h"
#include "game/world/barrier_scrape_effect.h"
#include "game/world/roads_pooling.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Vec3;

constexpr float kSegment = static_cast<float>(game::RoadsPooling::kSegmentLength);
// The cast drops any remainder, which would leave a gap at the end of each segment; the assertion
// below stops the build in that case.
constexpr int kPieces = static_cast<int>(kSegment / kHighwayPieceLength);
static_assert(kPieces * kHighwayPieceLength == kSegment, "a segment is whole pieces");
// The marker sits 60 m into the next segment: the segment it recycles is well behind the camera.
constexpr float kMarkerZ = kSegment + 60.0f;

// The box has no offset from its object, so the position given is the middle of the box. The road
// collider, 1 high at y = -0.5, therefore has its top at y = 0, where the wheels run.
GameObject& Static(engine::Scene& s, const std::string& name, engine::Transform& parent, Vec3 at,
                   Vec3 size, int layer, bool trigger = false) {
  GameObject& o = s.CreateObject(name, &parent);
  o.transform().SetLocalPosition(at);
  o.SetLayer(layer);
  auto& c = o.AddComponent<engine::BoxCollider>(Vec3(0.0f), size);
  c.SetTrigger(trigger);
  return o;
}

// Fills both sides of one segment. Everything is a child of the segment with local positions, and
// the index varies trees and buildings from one segment to the next.
void AddScenery(engine::Scene& s, engine::Transform& segment, int index, const HighwayLook& look) {
  const float half = HighwayLayout::HalfWidth();
  // Here night means that the lamps are lit, so rain counts too, although BuildLook gives rain a
  // grey sky rather than a dark one.
  bool night = look.time == game::DayOrNight::Night || look.time == game::DayOrNight::Rainy;
  for (float side : {-1.0f, 1.0f}) {
    for (int p = 0; p < kPieces; ++p) {
      const float start = kHighwayPieceLength * static_cast<float>(p);
      GameObject& barrier = s.CreateObject("BarrierRail", &segment);
      barrier.transform().SetLocalPosition({side * (half + 0.3f), 0, start});
      barrier.AddComponent<engine::MeshRenderer>(BarrierMesh(kHighwayPieceLength, start),
                                                 SceneryMaterial());
    }
    GameObject& verge = s.CreateObject("Verge", &segment);
    verge.transform().SetLocalPosition({side * (half + 60.0f), 0, 0});
    auto& g =
        verge.AddComponent<engine::MeshRenderer>(GrassMesh(120.0f, kSegment), SceneryMaterial());
    g.castShadows = false;
    // Snow keeps the grass mesh and only paints it near white.
    if (look.time == game::DayOrNight::Snowy) g.paint = {0.93f, 0.95f, 0.98f, 1.0f};
    // The same seed, segment and side give the same trees in every run. Unsigned overflow wraps,
    // so large seeds are fine. With seed 1 and index 0 the left side starts from 7919 and the
    // right from 7950, which keeps the sides from mirroring each other.
    unsigned r = look.seed * 7919u + static_cast<unsigned>(index) * 104729u + (side > 0 ? 31u : 0u);
    for (int k = 0; k < 14; ++k) {
      // One step of a linear congruential generator. Its lowest bits repeat after short cycles, so
      // the offsets below are taken from bit 8 and bit 16 upwards.
      r = r * 1103515245u + 12345u;
      // The remainder is 0 to 39, so trees stand 5 to 44 m beyond the road's edge, nearer than the
      // buildings' positions at 48 and 58.
      float x = side * (half + 5.0f + static_cast<float>((r >> 8) % 40));
      // Rows are 32 apart with a shift of 0 to 19: the first tree falls in 0 to 19 and the second
      // in 32 to 51, so neighbours stay at least 13 apart along the road.
      float z = static_cast<float>(k) * 32.0f + static_cast<float>((r >> 16) % 20);
      GameObject& tree = s.CreateObject("Tree", &segment);
      tree.transform().SetLocalPosition({x, 0, z});
      tree.AddComponent<engine::MeshRenderer>(TreeMesh(static_cast<int>(r % 3)), SceneryMaterial());
    }
    for (int k = 0; k < 2; ++k) {
      GameObject& b = s.CreateObject("Building", &segment);
      // The two buildings stand at z = 110 and 330, the second 10 m further out.
      b.transform().SetLocalPosition({side * (half + 48.0f + 10.0f * k), 0, 110.0f + 220.0f * k});
      auto& br =
          b.AddComponent<engine::MeshRenderer>(BuildingMesh(index + k, !night), SceneryMaterial());
      br.paint = k % 2 ? glm::vec4(0.78f, 0.83f, 0.9f, 1) : glm::vec4(0.92f, 0.86f, 0.76f, 1);
      if (night) {
        // Lit windows: unlit panes, so they shine through the dark and fade into the fog.
        GameObject& w = s.CreateObject("BuildingWindows", &b.transform());
        // Must use the same index + k as the building above, so that the panes belong to the same
        // variant.
        w.AddComponent<engine::MeshRenderer>(NightWindowsMesh(index + k), GlowMaterial())
            .castShadows = false;
      }
    }
  }
  // Street lights along the right barrier; at night they light the road.
  for (int k = 0; k < 6; ++k) {
    GameObject& lamp = s.CreateObject("StreetLamp", &segment);
    // Six lamps stand at z = 0 to 375, 75 apart.
    lamp.transform().SetLocalPosition({half + 0.9f, 0, 75.0f * k});
    lamp.AddComponent<engine::MeshRenderer>(LampPostMesh(!night), SceneryMaterial());
    if (night) {
      GameObject& head = s.CreateObject("LampHead", &lamp.transform());
      head.AddComponent<engine::MeshRenderer>(LampHeadMesh(), GlowMaterial()).castShadows = false;
      // The pool it throws on the road: per-vertex lighting alone would smear it over the
      // road's long cells at the lowest quality.
      GameObject& pool = s.CreateObject("LampPool", &lamp.transform());
      // The lamp stands 0.9 outside the edge, so -3.2 puts the pool 2.3 inside it. The lift of
      // 0.04 keeps it from flickering against the road surface.
      pool.transform().SetLocalPosition({-3.2f, 0.04f, 0});
      pool.AddComponent<engine::MeshRenderer>(LampPoolMesh(8.0f), LightPoolMaterial()).castShadows =
          false;
      GameObject& bulb = s.CreateObject("LampLight", &lamp.transform());
      bulb.transform().SetLocalPosition({-1.4f, 6.8f, 0});
      auto& l = bulb.AddComponent<engine::Light>();
      l.color = {1.0f, 0.85f, 0.6f};
      // Two neighbouring lights reach 44 together, less than the 75 between lamps, so their ranges
      // don't meet.
      l.range = 22.0f;
      l.intensity = 1.6f;
      l.halo = true;
    }
  }
}

}  // namespace

// Each case sets only what differs from the defaults of RenderSettings: Day changes nothing, Rainy
// keeps the default ambient light, and Snowy keeps both sun and ambient.
void BuildLook(engine::Scene& scene, game::DayOrNight time) {
  auto& look = scene.CreateObject("Look").AddComponent<engine::RenderSettings>();
  switch (time) {
    case game::DayOrNight::Day:
      break;
    case game::DayOrNight::Night:
      look.sun = {{-0.2f, -0.9f, 0.4f}, {0.45f, 0.5f, 0.8f}, 0.25f};
      look.ambient = {{0.3f, 0.34f, 0.55f}, {0.12f, 0.12f, 0.18f}, 1.0f};
      look.sky = {{0.02f, 0.03f, 0.1f}, {0.1f, 0.13f, 0.28f}, {0.06f, 0.07f, 0.12f}, 0.0f};
      // The fog colour repeats the sky's second colour, here and in the other foggy looks, so that
      // the far road melts into the sky. Change the two together.
      look.fog = {true, {0.1f, 0.13f, 0.28f}, 120.0f, 520.0f};
      break;
    case game::DayOrNight::Rainy:
      look.sun = {{-0.3f, -0.8f, 0.5f}, {0.7f, 0.72f, 0.78f}, 0.6f};
      look.sky = {{0.35f, 0.38f, 0.45f}, {0.6f, 0.63f, 0.68f}, {0.4f, 0.42f, 0.45f}, 0.05f};
      look.fog = {true, {0.6f, 0.63f, 0.68f}, 80.0f, 420.0f};
      // Soaked: every lamp, headlight and tail light shines back off the road.
      look.wetRoad = {1.0f, 0.0f, 5.0f};
      break;
    case game::DayOrNight::Snowy:
      look.sky = {{0.55f, 0.65f, 0.8f}, {0.9f, 0.92f, 0.95f}, {0.85f, 0.87f, 0.9f}, 0.2f};
      look.fog = {true, {0.9f, 0.92f, 0.95f}, 100.0f, 450.0f};
      break;
  }
}

namespace {

// Hot orange sparks thrown back and up from a scraped barrier, falling fast.
engine::render::ParticleSettings SparkSettings() {
  engine::render::ParticleSettings p;
  p.rate = 320.0f;
  p.lifetime = 0.45f;
  p.lifetimeJitter = 0.4f;
  p.direction = {0.0f, 0.45f, -1.0f};
  p.spread = 35.0f;
  p.speed = 9.0f;
  p.speedJitter = 0.5f;
  p.gravity = {0.0f, -18.0f, 0.0f};
  p.spawnBox = {0.1f, 0.2f, 0.6f};
  p.startSize = 0.15f;
  p.endSize = 0.05f;
  p.startColour = {1.0f, 0.9f, 0.5f, 1.0f};
  // The alpha runs down to 0, so a spark fades out instead of vanishing at full brightness.
  p.endColour = {1.0f, 0.4f, 0.05f, 0.0f};
  p.stretch = 0.04f;
  p.additive = true;
  // At 320 sparks a second living about 0.45 s, some 144 are alive at once, so the cap leaves room
  // for longer-lived ones.
  p.maxParticles = 300;
  return p;
}

// Needs the finished segments, since it finds the guards by name among their children.
void AddScrapeEffect(engine::Scene& scene, const Highway& highway) {
  GameObject& o = scene.CreateObject("ScrapeSparks");
  auto& effect = o.AddComponent<game::BarrierScrapeEffect>();
  effect.sparks = &o.AddComponent<engine::ParticleSystem>(SparkSettings(), 23u);
  // Stopped at once, so that no sparks fly before the first scrape.
  effect.sparks->Stop();
  auto& sound = o.AddComponent<engine::AudioSource>("skid_loop", true, 0.7f);
  sound.pitch = 1.9f;  // the tyre squeal raised into a metal grind
  effect.scrapeSound = &sound;
  for (engine::Transform* segment : highway.segments) {
    for (const char* name : {"BarrierGuardLeft", "BarrierGuardRight"}) {
      // These names must match the ones BuildHighway gives the guards. A guard that isn't found is
      // skipped without an error and is missing from the effect's list.
      if (engine::Transform* guard = segment->Find(name))
        effect.protectors.push_back(
            guard->gameObject().GetComponent<game::BarrierCollisionProtector>());
    }
  }
}

}  // namespace

// The returned Highway points into objects the scene created, so it is of use only while they
// exist.
Highway BuildHighway(engine::Scene& scene, const HighwayLook& look) {
  // Comes before the first object below is put on a layer.
  GameLayers::Register();
  Highway highway;
  const float half = HighwayLayout::HalfWidth();
  // The index also selects the slot in highway.segments, so a different count has to agree with
  // the size of that list.
  for (int i = 0; i < 4; ++i) {
    GameObject& segment = scene.CreateObject("RoadSegment" + std::to_string(i));
    segment.transform().SetLocalPosition({0, 0, kSegment * static_cast<float>(i)});
    highway.segments[static_cast<size_t>(i)] = &segment.transform();
    // The surface's pieces are its children (the pause menu swaps their material).
    GameObject& surface = scene.CreateObject("RoadSurface", &segment.transform());
    for (int p = 0; p < kPieces; ++p) {
      GameObject& piece = scene.CreateObject("RoadPiece", &surface.transform());
      piece.transform().SetLocalPosition({0, 0, kHighwayPieceLength * static_cast<float>(p)});
      auto& r = piece.AddComponent<engine::MeshRenderer>(
          RoadSegmentMesh(kHighwayPieceLength, static_cast<unsigned>(p + 1)),
          look.time == game::DayOrNight::Rainy ? RainRoadMaterial() : RoadMaterial());
      r.castShadows = false;
    }
    // The ground the wheels run on, and the barriers either side (x at ±9 is inside the outer
    // lanes, where a recovered car is put back).
    Static(scene, "RoadCollider", segment.transform(), {0, -0.5f, kSegment * 0.5f},
           {2.0f * half + 2.0f, 1.0f, kSegment + 0.5f}, GameLayers::kRoad);
    // The box is 1 wide around half + 0.8, so its inner face is at half + 0.3, in line with the
    // visible rail. The extra 0.5 of length makes neighbouring segments overlap, leaving no seam
    // for a car to catch on.
    for (float side : {-1.0f, 1.0f}) {
      Static(scene, side < 0 ? "BarrierLeft" : "BarrierRight", segment.transform(),
             {side * (half + 0.8f), 0.75f, kSegment * 0.5f}, {1.0f, 1.5f, kSegment + 0.5f},
             GameLayers::kBarrier);
    }
    // Protector volumes just inside each barrier push a scraping car back onto the road.
    for (float side : {-1.0f, 1.0f}) {
      // The guard spans half - 0.5 to half + 0.1 and ends 0.2 short of the barrier's face, so a
      // car enters it before it hits the wall. As a trigger it doesn't block the car itself.
      GameObject& guard = Static(scene, side < 0 ? "BarrierGuardLeft" : "BarrierGuardRight",
                                 segment.transform(), {side * (half - 0.2f), 1.0f, kSegment * 0.5f},
                                 {0.6f, 2.0f, kSegment + 0.5f}, GameLayers::kBarrier, true);
      guard.AddComponent<game::BarrierCollisionProtector>().collisionSide =
          side < 0 ? game::BarrierCollisionProtector::CollisionSide::Left
                   : game::BarrierCollisionProtector::CollisionSide::Right;
    }
    // Being a child, the marker moves with its segment: the one of segment 0 stands 60 m into
    // segment 1. It spans the full road width, so no lane gets round it.
    GameObject& marker = Static(scene, "RoadPoolMarker", segment.transform(), {0, 1.0f, kMarkerZ},
                                {2.0f * half, 4.0f, 2.0f}, GameLayers::kMarker, true);
    marker.SetTag("RoadPoolCollider");
    AddScenery(scene, segment.transform(), i, look);
    if (look.time == game::DayOrNight::Day) AddWindmills(scene, segment.transform(), i);
  }
  // Outside the loop: the scene needs one call, not one for each segment.
  if (look.time == game::DayOrNight::Day) AddTrain(scene);
  if (look.time == game::DayOrNight::Night || look.time == game::DayOrNight::Rainy)
    AddServiceBus(scene);

  // The pooler rides with the player and recycles at each marker.
  GameObject& pooler = scene.CreateObject("RoadsPooler");
  pooler.SetLayer(GameLayers::kMarker);
  auto& body = pooler.AddComponent<engine::Rigidbody>();
  // Kinematic and without gravity, the pooler is not pushed by contacts and does not fall.
  body.SetKinematic(true);
  body.SetUseGravity(false);
  // The box covers y = 0.5 to 1.5 above its object, well within the marker's -1 to 3 when the
  // pooler is at road height.
  pooler.AddComponent<engine::BoxCollider>(Vec3(0, 1, 0), Vec3(1, 1, 1)).SetTrigger(true);
  auto& pool = pooler.AddComponent<game::RoadsPooling>();
  // Assigned only here because the loop above has to fill the list first.
  pool.roads = highway.segments;
  highway.pooler = &pooler;
  AddScrapeEffect(scene, highway);
  return highway;
}

}  // namespace content
