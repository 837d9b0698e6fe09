/*
 * Tests the player cars at three depths: the table read from cars.json, the meshes generated for
 * each shape, and whole cars driven in a physics scene. The parameterised suite takes the shipped
 * JSON, breaks one thing per case and expects a ContentError that names the file and the field.
 * PlayerCarsTest opens a profile, loads the tuning, registers the layers and spawns cars on a road
 * of boxes. Upgrades, paint and rims come from the profile, so a test writes them before it calls
 * Spawn. Run state, profile, tuning and layers are global, which is why TearDown resets them all.
 */
#include "content/cars/player_cars.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "content/cars/player_car_table.h"
#include "content/game_layers.h"
#include "content/models/vehicle_models.h"
#include "engine/content/content_error.h"
#include "engine/core/game_object.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/trail_renderer.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/vehicle/vehicle_controller.h"
#include "engine/vehicle/vehicle_wheel.h"
#include "engine/vehicle/wheel_collider.h"
#include "game/core/game_tuning.h"
#include "game/core/gameplay_handler.h"
#include "game/core/profile_store.h"
#include "game/core/run_state.h"
#include "game/vehicle/car_modifier.h"
#include "game/vehicle/my_input_manager.h"
#include "game/vehicle/player_handler.h"
#include "tests/support/scene_harness.h"

using namespace engine;
using content::PlayerCarRecord;
using content::PlayerCarTable;

namespace {

const std::string kCarsFile = std::string(OVERTAKE_DATA_DIR) + "/cars.json";

// A file that can't be opened gives an empty string, which the JSON parser then rejects with an
// exception.
std::string ShippedText() {
  std::ifstream in(kCarsFile);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(PlayerCarTableTest, TheShippedCarsComeInGarageOrderWithTheirProfileKeys) {
  std::vector<PlayerCarRecord> cars = PlayerCarTable::Load(kCarsFile);
  ASSERT_EQ(cars.size(), 5u);
  // The order is the one the other tests index by, and each key is also the prefix of the car's
  // profile entries, as in MartinRims, so a renamed key would lose what was stored under the old
  // one.
  const char* keys[] = {"Martin", "Sports", "458", "Mustang", "Corvette"};
  float best = 0.0f;
  for (size_t i = 0; i < cars.size(); ++i) {
    EXPECT_EQ(cars[i].key, keys[i]);
    EXPECT_FALSE(cars[i].maker.empty() || cars[i].displayName.empty() || cars[i].year.empty());
    // Index 2 is the third and highest upgrade level, so this range bounds the fully upgraded
    // speed; index 0 is the car as bought.
    EXPECT_GE(cars[i].speed[2], 250.0f);
    EXPECT_LE(cars[i].speed[2], 340.0f);
    best = std::max(best, cars[i].speed[2]);
  }
  EXPECT_EQ(cars[0].priceGold + cars[0].priceSilver, 0) << "the first car is the free one";
  EXPECT_GE(best, 330.0f);
}

// The drawn car against what the run and the garage read of it: wheels that turn free in
// their arches, and the lights the game switches sitting at the lamps the car shows.
TEST(PlayerCarModelsTest, EveryCarClearsItsTyresAndCarriesItsLightsAtItsLamps) {
  for (const PlayerCarRecord& car : PlayerCarTable::Load(kCarsFile)) {
    SCOPED_TRACE(car.key);
    const content::VehicleMeshes& m = content::VehicleMeshesFor(car.shape);
    const float halfWidth = 0.5f * content::Shape(car.shape).width;
    ASSERT_TRUE(m.body && m.glass && m.interior && m.lamps && m.brakeLamps);
    // Comes to 0.126, measured from the wheel's centre to either side of the tyre.
    const float tyreHalfWidth = 0.5f * 0.7f * 0.36f;  // the wheel mesh's width, scaled
    int intruding = 0;
    for (const engine::MeshAsset& part : {m.body, m.glass, m.interior, m.lamps, m.brakeLamps}) {
      for (const engine::render::Vertex& v : part->vertices) {
        for (const glm::vec3& wheel : m.wheelOffsets) {
          // The tyre is treated as a cylinder lying along x: one distance runs along the axle, the
          // other out from it in the y-z plane. A vertex counts as intruding only when it is
          // within both, with 0.03 added to the radius as clearance.
          float across = std::abs(v.position.x - wheel.x);
          float round = std::hypot(v.position.y - wheel.y, v.position.z - wheel.z);
          if (across < tyreHalfWidth && round < m.wheelRadius + 0.03f) ++intruding;
        }
      }
    }
    EXPECT_EQ(intruding, 0) << "vertices inside a tyre";
    // Over each wheel the bodywork stands above its arch: an arch cut through the bonnet's top
    // leaves the tyre showing through it.
    const std::vector<glm::vec2>& profile = content::Shape(car.shape).body;
    // Height of the body's side outline at z, where a profile point holds z in x and height in y.
    // It interpolates along each edge that spans z and keeps the highest result: an edge from
    // (1.0, 0.6) to (2.0, 0.8) gives 0.7 at z 1.5. Where no edge spans z it returns -1e9, which
    // fails the check below.
    auto topAt = [&](float z) {
      float top = -1e9f;
      for (size_t k = 0; k < profile.size(); ++k) {
        // The modulo closes the outline by joining the last point to the first.
        glm::vec2 a = profile[k], b = profile[(k + 1) % profile.size()];
        // A positive product means both ends lie on the same side of z. Edges with equal z are
        // skipped because the interpolation would divide by zero; their neighbours supply the end
        // heights.
        if ((a.x - z) * (b.x - z) > 0.0f || a.x == b.x) continue;
        top = std::max(top, a.y + (z - a.x) / (b.x - a.x) * (b.y - a.y));
      }
      return top;
    };
    const float arch = m.wheelRadius + 0.07f;
    // One wheel from each axle is enough, since the side outline has no x and so is the same for
    // left and right.
    for (int w : {0, 2}) {
      for (int k = -10; k <= 10; ++k) {
        float dz = arch * static_cast<float>(k) / 10.0f;
        // Height of a circle around the wheel's centre, which sits one wheel radius above the
        // ground. With arch 0.4 and k = 6, dz is 0.24 and the root is 0.32, so the arch top is the
        // wheel radius plus 0.32.
        float archTop = m.wheelRadius + std::sqrt(arch * arch - dz * dz);
        EXPECT_GT(topAt(m.wheelOffsets[w].z + dz), archTop + 0.02f)
            << (w == 0 ? "front" : "rear") << " arch at " << dz;
      }
    }
    // How far a light is from the lamps of its corner of the car.
    auto offLamp = [](const engine::MeshAsset& mesh, const glm::vec3& at) {
      // The box starts inside out so that the first vertex sets both corners. If no vertex
      // qualifies it stays that way, the distance comes out huge and the check fails.
      glm::vec3 lo(1e9f), hi(-1e9f);
      for (const engine::render::Vertex& v : mesh->vertices) {
        // A positive product means the same sign, so only vertices in the light's own left or
        // right, front or rear quarter count; without this the box would span both lamps and the
        // gap between them.
        if (v.position.x * at.x <= 0.0f || v.position.z * at.z <= 0.0f) continue;
        lo = glm::min(lo, v.position);
        hi = glm::max(hi, v.position);
      }
      // Clamping gives the nearest point of the box, so a light inside it is at distance 0.
      return glm::distance(at, glm::clamp(at, lo, hi));
    };
    for (int i = 0; i < 2; ++i) {
      const float side = i == 0 ? -1.0f : 1.0f;
      EXPECT_GT(m.headlights[i].x * side, 0.0f) << "0 is the left lamp";
      EXPECT_GT(m.tailLights[i].x * side, 0.0f);
      EXPECT_LT(std::abs(m.headlights[i].x), halfWidth);
      EXPECT_GT(m.headlights[i].z, m.wheelOffsets[0].z + m.wheelRadius) << "ahead of the wheels";
      EXPECT_LT(m.tailLights[i].z, m.wheelOffsets[2].z - m.wheelRadius) << "behind them";
      EXPECT_LT(offLamp(m.lamps, m.headlights[i]), 0.08f) << "a headlight off its lens";
      EXPECT_LT(offLamp(m.brakeLamps, m.tailLights[i]), 0.08f) << "a tail light off its lamp";
    }
  }
}

// One way to break the shipped file. The name becomes part of the test's name, so it may hold only
// letters, digits and underscores; field is the exact path the error must report.
struct BadFile {
  const char* name;
  std::function<void(nlohmann::ordered_json&)> spoil;
  const char* field;
};

class PlayerCarTableErrors : public ::testing::TestWithParam<BadFile> {};

TEST_P(PlayerCarTableErrors, ABadFileNamesTheFileAndTheField) {
  // Parsed afresh for each case, so one case's damage never reaches the next.
  nlohmann::ordered_json json = nlohmann::ordered_json::parse(ShippedText());
  GetParam().spoil(json);
  try {
    PlayerCarTable::Parse(json.dump(), "cars.json");
    // FAIL records the failure and returns without throwing, so the handler below can't swallow
    // it.
    FAIL() << "accepted";
  } catch (const ContentError& e) {
    EXPECT_EQ(e.File(), "cars.json");
    EXPECT_EQ(e.Field(), GetParam().field) << e.what();
  }
}

// Paths count cars from zero. A repeated key is reported at the later car, cars[3], not at the one
// that had it first, while a missing car is reported on the whole list.
INSTANTIATE_TEST_SUITE_P(
    Files, PlayerCarTableErrors,
    ::testing::Values(
        BadFile{"unknown_shape", [](auto& j) { j["cars"][1]["shape"] = "hovercraft"; },
                "cars[1].shape"},
        BadFile{"upgrade_makes_it_slower",
                [](auto& j) {
                  // Only the middle level drops, from 300 to 290, so comparing just the first and
                  // last levels would miss it.
                  j["cars"][2]["speed"] = {300, 290, 330};
                },
                "cars[2].speed"},
        BadFile{"two_levels_only",
                [](auto& j) {
                  j["cars"][0]["acc"] = {3000, 3500};
                },
                "cars[0].acc"},
        BadFile{"rating_above_one", [](auto& j) { j["cars"][3]["ratings"]["brakeTorque"] = 1.5; },
                "cars[3].ratings.brakeTorque"},
        BadFile{"rim_style_17", [](auto& j) { j["cars"][0]["rims"] = 17; }, "cars[0].rims"},
        BadFile{"same_key_twice", [](auto& j) { j["cars"][3]["key"] = "Sports"; }, "cars[3].key"},
        BadFile{"a_car_missing", [](auto& j) { j["cars"].erase(3); }, "cars"},
        BadFile{"misspelt_field", [](auto& j) { j["cars"][1]["nosPlusSped"] = 20; },
                "cars[1].nosPlusSped"}),
    [](const auto& info) { return std::string(info.param.name); });

// The four cars in a scene with physics, on a flat road of boxes.
class PlayerCarsTest : public ::testing::Test {
 protected:
  PlayerCarsTest() { h.engine().AddSystem(&world); }
  void SetUp() override {
    game::ResetRun();
    game::ProfileStore::OpenInMemory();
    game::GameTuning::LoadFrom(std::string(OVERTAKE_DATA_DIR) + "/tuning.json");
    content::GameLayers::Register();
    cars = PlayerCarTable::Load(kCarsFile);
  }
  void TearDown() override {
    game::ProfileStore::Close();
    game::GameTuning::Reset();
    Layers::Reset();
    game::ResetRun();
  }

  // Builds the given cars side by side, 6 m apart, on a road from z -100 to `roadEnd`.
  std::vector<GameObject*> Spawn(const std::vector<int>& which, float roadEnd = 500.0f) {
    std::vector<GameObject*> spawned;
    h.Load([&](Scene& s) {
      // Each box is 500 long and starts where the last ended, its top face at y = 0. The default
      // end gives two boxes, reaching z 900; an end of 6000 gives thirteen, reaching 6400.
      for (float z = -100.0f; z < roadEnd; z += 500.0f) {
        GameObject& road = s.CreateObject("Road");
        road.SetLayer(content::GameLayers::kRoad);
        road.transform().SetPosition({0.0f, -0.5f, z + 250.0f});
        road.AddComponent<BoxCollider>(Vec3(0.0f), Vec3(60.0f, 1.0f, 500.0f));
      }
      for (size_t i = 0; i < which.size(); ++i) {
        // The numbers in `which` index the table, but the position and the returned list follow
        // the order of `which`. Cars start 0.05 up and drop onto their wheels.
        GameObject& car = content::PlayerCarPrefabs(cars)[static_cast<size_t>(which[i])](s);
        car.transform().SetPosition({6.0f * static_cast<float>(i), 0.05f, 0.0f});
        spawned.push_back(&car);
      }
    });
    return spawned;
  }

  // Declared before the harness so that it is destroyed after it: the engine holds a pointer to
  // this world.
  PhysicsWorld world;
  testing_support::SceneHarness h{0.02f};
  std::vector<PlayerCarRecord> cars;
};

TEST_F(PlayerCarsTest, EveryCarBuildsWiredAndSettlesOnItsWheelsWithoutControl) {
  std::vector<GameObject*> built = Spawn({0, 1, 2, 3, 4});
  h.Step(100);
  // built[i] and cars[i] are the same car only because Spawn was given every index in table order.
  for (size_t i = 0; i < built.size(); ++i) {
    SCOPED_TRACE(cars[i].key);
    GameObject& car = *built[i];
    EXPECT_TRUE(car.CompareTag("Player"));
    EXPECT_EQ(Layers::LayerToName(car.layer()), "Player");
    EXPECT_EQ(car.layer(), 11);
    ASSERT_NE(car.GetComponent<Rigidbody>(), nullptr);
    ASSERT_NE(car.GetComponent<BoxCollider>(), nullptr);
    auto* vc = car.GetComponent<VehicleController>();
    ASSERT_NE(vc, nullptr);
    EXPECT_FALSE(vc->controllable);
    EXPECT_FALSE(vc->engineRunning);
    ASSERT_EQ(vc->wheels().size(), 4u);
    for (VehicleWheel* w : vc->wheels()) EXPECT_TRUE(w->grounded);
    EXPECT_NEAR(car.transform().position().x, 6.0f * static_cast<float>(i), 0.05f);
    EXPECT_LT(vc->speed(), 1.0f);

    auto* m = car.GetComponent<game::CarModifier>();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->carName, cars[i].key);
    EXPECT_EQ(m->carCompany, cars[i].maker);
    EXPECT_EQ(m->SpeedLevel03, cars[i].speed[2]);
    EXPECT_EQ(vc->maxspeed, cars[i].speed[0]) << "no keys: level 1";
    EXPECT_EQ(m->wc.size(), 4u);
    EXPECT_EQ(m->wheelColliders.size(), 4u);
    ASSERT_NE(m->bodyToColor, nullptr);
    EXPECT_GT(m->bodyToColor->mesh->TriangleCount(), 200u) << "the paint reaches the whole shell";
    for (auto* rims : {&m->rimsFL, &m->rimsFR, &m->rimsRL, &m->rimsRR}) {
      // Slot 0 is extra, so that a rim style's number is its index; the count below therefore
      // starts at 1.
      ASSERT_EQ(rims->size(), 1u + content::kRimStyleCount);
      int shown = 0;
      for (size_t k = 1; k < rims->size(); ++k) shown += (*rims)[k]->activeSelf() ? 1 : 0;
      EXPECT_EQ(shown, 1);
      EXPECT_TRUE((*rims)[static_cast<size_t>(cars[i].rims)]->activeSelf())
          << "no stored rim: the stock one";
    }

    auto* ph = car.GetComponent<game::PlayerHandler>();
    ASSERT_NE(ph, nullptr);
    EXPECT_EQ(ph->vehicleController, vc);
    EXPECT_EQ(ph->carModifier, m);
    EXPECT_EQ(ph->nosPlusSpeed, cars[i].nosPlusSpeed);
    ASSERT_TRUE(ph->skidmarks01 && ph->skidmarks02 && ph->crashSound && ph->nearMissSound &&
                ph->skidSound);
    ASSERT_TRUE(ph->nosEffect && ph->speedParticles && ph->policeCars);
    EXPECT_EQ(ph->policeCars->transform().parent(), &car.transform());
    EXPECT_FALSE(ph->policeCars->activeSelf()) << "not a chase: hidden at once";
    EXPECT_EQ(ph->skidmarks01->transform().localPosition().x < 0.0f, true) << "01 is the left rear";
  }
  for (const char* tag : {"Camera", "Camera02", "Camera03"}) {
    EXPECT_EQ(h.scene().FindWithTag(tag).size(), 5u) << tag;
  }
}

TEST_F(PlayerCarsTest, PaintAndRimsFromTheProfileStayOnTheirOwnCar) {
  game::ProfileStore::WriteFloat("MartinColorR", 0.1f);
  game::ProfileStore::WriteFloat("MartinColorG", 0.9f);
  game::ProfileStore::WriteFloat("MartinColorB", 0.2f);
  game::ProfileStore::WriteInt("MartinRims", 6);
  std::vector<GameObject*> built = Spawn({0, 1});
  h.Step();
  auto* martin = built[0]->GetComponent<game::CarModifier>();
  auto* sports = built[1]->GetComponent<game::CarModifier>();
  EXPECT_EQ(martin->bodyToColor->material->baseColour, glm::vec4(0.1f, 0.9f, 0.2f, 1.0f));
  EXPECT_EQ(sports->bodyToColor->material->baseColour, glm::vec4(cars[1].paint, 1.0f));
  // With a shared material, painting one car would repaint the other.
  EXPECT_NE(martin->bodyToColor->material, sports->bodyToColor->material);
  EXPECT_NE(martin->brakesMesh->material, sports->brakesMesh->material);
  EXPECT_TRUE(martin->rimsFL[6]->activeSelf());
  EXPECT_EQ(martin->rimsFL[6]->name(), "Rim06");
  EXPECT_FALSE(martin->rimsFL[1]->activeSelf());
  EXPECT_TRUE(sports->rimsFL[static_cast<size_t>(cars[1].rims)]->activeSelf())
      << "a car with no stored rims drives on its stock ones";
}

TEST_F(PlayerCarsTest, TheHeadlampsFollowTheBeamSwitches) {
  std::vector<GameObject*> built = Spawn({3});
  h.Step();
  auto* vc = built[0]->GetComponent<VehicleController>();
  GameObject* low = built[0]->transform().Find("Headlights")
                        ? &built[0]->transform().Find("Headlights")->gameObject()
                        : nullptr;
  GameObject* high = &built[0]->transform().Find("HighBeams")->gameObject();
  ASSERT_NE(low, nullptr);
  EXPECT_FALSE(low->activeSelf() || high->activeSelf());
  vc->lowBeamHeadlightsOn = true;
  // The switch is a plain field, so the lamps can follow it only when a step has run.
  h.Step();
  EXPECT_TRUE(low->activeSelf());
  EXPECT_FALSE(high->activeSelf());
  vc->highBeamHeadlightsOn = true;
  h.Step();
  EXPECT_TRUE(high->activeSelf());
}

TEST_F(PlayerCarsTest, TheBestCarFullyUpgradedHolds330OnAFlatRoad) {
  auto best = std::max_element(cars.begin(), cars.end(), [](const auto& a, const auto& b) {
    return a.speed[2] < b.speed[2];
  });
  const std::string key = best->key;
  // Writes level 3 under names made of the car's key and the upgrade, such as SportsSpeed.
  for (const char* suffix : {"Speed", "Acc", "Handling", "Brakes"})
    game::ProfileStore::WriteInt(key + suffix, 3);
  std::vector<GameObject*> built = Spawn({static_cast<int>(best - cars.begin())}, 6000.0f);
  h.Step();
  auto* vc = built[0]->GetComponent<VehicleController>();
  // Stops here if the upgrades didn't arrive, before the long drive gives a less obvious failure.
  ASSERT_EQ(vc->maxspeed, best->speed[2]);
  vc->controllable = vc->engineRunning = true;
  vc->gasInput = 1.0f;
  // Forty seconds at 50 steps each to get up to speed; the loop below then samples every step of
  // five more, since a single reading at the end would miss a dip.
  h.Step(40 * 50);
  float lowest = 1e9f;
  for (int i = 0; i < 5 * 50; ++i) {
    h.Step();
    lowest = std::min(lowest, vc->speed());
  }
  EXPECT_GE(lowest, 330.0f);
  EXPECT_LE(vc->speed(), best->speed[2] + 1.0f);
  EXPECT_NEAR(built[0]->transform().position().x, 0.0f, 1.0f) << "straight down the road";
}

}  // namespace
