/*
 * Tests the traffic from its data file up to a busy road. The table tests read traffic.json, then
 * damage its text and expect a ContentError that names the field. TrafficContentTest builds every
 * kind as a car and compares it with its table entry, then lets a pool fill a highway ahead of a
 * moving camera and watches for crashes. The damage is done by text replacement, so those tests
 * depend on the shipped file's exact wording and spacing.
 */
#include "content/traffic/traffic_kinds.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

#include "content/game_layers.h"
#include "content/highway_builder.h"
#include "content/models/scenery_models.h"
#include "content/traffic/traffic_builder.h"
#include "content/traffic/traffic_car_template.h"
#include "engine/content/content_error.h"
#include "engine/core/time.h"
#include "engine/graphics/camera.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/sound/audio_source.h"
#include "game/core/game_tuning.h"
#include "game/core/gameplay_handler.h"
#include "game/core/profile_store.h"
#include "game/core/run_state.h"
#include "game/world/traffic_car.h"
#include "game/world/traffic_pooling.h"
#include "tests/support/scene_harness.h"

using namespace engine;
using content::TrafficKinds;

namespace {

const std::string kShippedFile = std::string(OVERTAKE_DATA_DIR) + "/traffic.json";

std::string ShippedText() {
  std::ifstream in(kShippedFile);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(TrafficKindsTest, ShippedFileHasElevenKindsOfDifferentBodies) {
  const TrafficKinds table = TrafficKinds::ReadFile(kShippedFile);
  ASSERT_GE(table.kinds.size(), 11u);
  // A set, so two kinds that share a shape count once and the size is the number of different
  // bodies.
  std::set<std::string> shapes;
  for (const auto& k : table.kinds) {
    shapes.insert(k.shape);
    EXPECT_FALSE(k.paints.empty()) << k.name;
  }
  for (const char* body : {"hatchback", "sedan", "estate", "suv", "pickup", "van", "minibus", "bus",
                           "boxtruck", "lorry", "taxi"})
    EXPECT_TRUE(shapes.count(body)) << body;
  EXPECT_GE(shapes.size(), 11u);
  EXPECT_EQ(table.engineSound, "engine_loop");
  EXPECT_EQ(table.hornSound, "horn");
}

TEST(TrafficKindsTest, ABadFieldNamesTheFileAndTheField) {
  struct Case {
    const char* from;  // text of the shipped file replaced ...
    const char* to;    // ... by this
    const char* field;
  };
  // Only the first match in the file is replaced, so each search text must first occur in the kind
  // its path names. That is why the frequence case includes the maximumSpeed after it. A bad
  // colour is reported on the whole paints list, not on the entry.
  const Case cases[] = {
      {"\"shape\": \"estate\"", "\"shape\": \"tractor\"", "kinds[2].shape"},
      {"\"maximumSpeed\": 11,", "\"maximumSpeed\": 90,", "kinds[0].maximumSpeed"},
      {"\"maximumSpeed02\": 59,", "\"maximumSpeed02\": \"fast\",", "kinds[1].maximumSpeed02"},
      {"\"#3A3F4A\"", "\"grey\"", "kinds[1].paints"},
      {"\"frequence\": 8, \"maximumSpeed\": 11", "\"frequence\": -1, \"maximumSpeed\": 11",
       "kinds[0].frequence"},
      {"\"rimStyle\": 5", "\"rimStyle\": 16", "kinds[1].rimStyle"},
      {"\"hornSound\": \"horn\"", "\"hornSound\": \"\"", "hornSound"},
      {"\"openingNearest\": 120", "\"openingNearest\": 600", "openingNearest"},
      {"\"mass\": 1000,", "\"mass\": 1000, \"topSpeed\": 40,", "kinds[0].topSpeed"},
  };
  const std::string text = ShippedText();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    std::string bad = text;
    size_t at = bad.find(c.from);
    // Fails when the shipped file no longer holds the text; otherwise the case would run on
    // undamaged data.
    ASSERT_NE(at, std::string::npos) << c.from;
    bad.replace(at, std::string(c.from).size(), c.to);
    try {
      TrafficKinds::Parse(bad, "traffic.json");
      ADD_FAILURE() << "accepted";
    } catch (const ContentError& e) {
      EXPECT_EQ(e.File(), "traffic.json");
      EXPECT_EQ(e.Field(), c.field) << e.what();
    }
  }
}

TEST(TrafficKindsTest, FewerThanElevenKindsAreRefused) {
  std::string text = ShippedText();
  // The match starts at the comma before the entry, so cutting from there leaves no stray comma
  // and the JSON stays valid.
  size_t taxi = text.find(",\n    {\"name\": \"Taxi\"");
  ASSERT_NE(taxi, std::string::npos);
  // Searching from the paints onwards passes over any brace that closes earlier in the entry. The
  // cut leaves ten kinds only while the file holds exactly eleven; with a twelfth, this test would
  // need to remove two.
  size_t end = text.find('}', text.find("paints", taxi));
  text.erase(taxi, end + 1 - taxi);
  try {
    TrafficKinds::Parse(text, "traffic.json");
    ADD_FAILURE() << "accepted ten kinds";
  } catch (const ContentError& e) {
    EXPECT_EQ(e.Field(), "kinds") << e.what();
  }
}

class TrafficContentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game::ResetRun();
    game::ProfileStore::OpenInMemory();
    game::GameTuning::LoadFrom(std::string(OVERTAKE_DATA_DIR) + "/tuning.json");
    h.engine().AddSystem(&physics);
  }
  void TearDown() override {
    game::ProfileStore::Close();
    game::GameTuning::Reset();
    Layers::Reset();
    game::ResetRun();
  }
  // Outlives the harness, whose engine holds a pointer to it, because members are destroyed in
  // reverse order.
  PhysicsWorld physics;
  testing_support::SceneHarness h{0.02f};
};

TEST_F(TrafficContentTest, EveryKindBuildsADrivableCarClearOfTheRoad) {
  const TrafficKinds& table = TrafficKinds::Instance();
  std::vector<GameObject*> cars;
  h.Load([&](Scene& s) {
    content::GameLayers::Register();
    for (const auto& kind : table.kinds) {
      // Two copies in a row per kind, so that below i / 2 is the kind and i % 2 the copy: car 5 is
      // copy 1 of kind 2.
      for (int copy = 0; copy < 2; ++copy)
        cars.push_back(&content::BuildTrafficCar(s, kind, table, copy, game::DayOrNight::Night));
    }
  });
  h.Step();
  ASSERT_EQ(cars.size(), 2 * table.kinds.size());
  for (size_t i = 0; i < cars.size(); ++i) {
    const auto& kind = table.kinds[i / 2];
    SCOPED_TRACE(kind.name);
    GameObject& car = *cars[i];
    EXPECT_EQ(car.name(), kind.name);
    auto* traffic = car.GetComponent<game::TrafficCar>();
    ASSERT_NE(traffic, nullptr);
    EXPECT_FLOAT_EQ(traffic->maximumSpeed, kind.maximumSpeed);
    EXPECT_FLOAT_EQ(traffic->maximumSpeed02, kind.maximumSpeed02);
    EXPECT_FLOAT_EQ(traffic->rigid->mass(), kind.mass);
    ASSERT_NE(traffic->bodyCollider, nullptr);
    EXPECT_EQ(&traffic->bodyCollider->gameObject(), &car)
        << "the player's probes message the car hit";
    EXPECT_FALSE(traffic->bodyCollider->isTrigger());
    EXPECT_EQ(car.layer(), content::GameLayers::kTraffic);
    EXPECT_GT(traffic->bodyCollider->bounds().min().y, 0.2f) << "lifted clear of the road";
    ASSERT_NE(traffic->triggerCollider, nullptr);
    EXPECT_EQ(traffic->triggerCollider->gameObject().layer(), content::GameLayers::kTrafficVolume);
    EXPECT_EQ(traffic->wheelModels.size(), 4u);
    EXPECT_EQ(traffic->brakeLights.size(), 2u);
    EXPECT_EQ(traffic->signalLights.size(), 4u);
    ASSERT_NE(traffic->headlights, nullptr);
    EXPECT_FALSE(traffic->headlights->activeSelf());
    EXPECT_EQ(traffic->engineSoundSource->clipName, "engine_loop");
    EXPECT_EQ(traffic->hornSoundSource->clipName, "horn");
    auto* body = car.transform().Find("Body")->gameObject().GetComponent<MeshRenderer>();
    // The second modulo wraps round short lists: with a single paint both copies get paint 0.
    EXPECT_EQ(body->paint, kind.paints[(i % 2) % kind.paints.size()])
        << "copies take the paints in turn";
  }
}

// A camera rolling down the highway at a steady speed.
class Dolly : public Component {
 public:
  float speed = 30.0f;
  void Update() override {
    // Scaled by the frame time, so the camera covers 30 units a second whatever the step, about
    // 900 over the test's half minute.
    transform().SetPosition(transform().position() + Vec3(0, 0, speed * Time::deltaTime));
  }
};

TEST_F(TrafficContentTest, AddTrafficFillsTheHighwayAndTheCarsDriveWithoutCrashing) {
  // Stored before the load, which is when the traffic is built.
  game::ProfileStore::WriteInt("GameMode", 1);
  game::ProfileStore::WriteInt("Difficulty", 2);
  game::TrafficPooling* pool = nullptr;
  h.Load([&](Scene& s) {
    content::BuildHighway(s, {});
    GameObject& cam = s.CreateObject("Main Camera");
    cam.SetTag("MainCamera");
    cam.AddComponent<Camera>();
    cam.AddComponent<Dolly>();
    pool = &content::AddTraffic(s);
  });
  h.Step();
  const int lanes = 2 * content::HighwayLayout::kLanesPerDirection;
  ASSERT_EQ(pool->lines.size(), static_cast<size_t>(lanes));
  for (int lane = 0; lane < lanes; ++lane)
    EXPECT_FLOAT_EQ(pool->lines[static_cast<size_t>(lane)]->position().x,
                    content::HighwayLayout::LaneCentre(lane));
  int expected = 0;
  // Four kinds are expected to have 3 cars each in this setup, whatever their frequence says. They
  // are picked by position in the file, so reordering the kinds means changing these indices.
  for (size_t k = 0; k < TrafficKinds::Instance().kinds.size(); ++k)
    expected +=
        (k == 4 || k == 8 || k == 9 || k == 10) ? 3 : TrafficKinds::Instance().kinds[k].frequence;
  EXPECT_EQ(static_cast<int>(pool->_trafficCars.size()), expected);

  game::TheRun().gameplay.gameStarted = true;
  int seenActive = 0;
  for (int second = 0; second < 30; ++second) {
    h.StepSeconds(1.0);
    for (game::TrafficCar* car : pool->_trafficCars) {
      // The pool's list also holds cars that are not on the road at the moment.
      if (!car->gameObject().activeSelf()) continue;
      ++seenActive;
      ASSERT_FALSE(car->immobilized)
          << car->gameObject().name() << " crashed at " << second << " s";
      ASSERT_NEAR(car->transform().position().y, 0.0f, 1e-4f);
    }
  }
  // Each active car counts once per second, so passing 240 over 30 samples means more than eight
  // cars on the road on average.
  EXPECT_GT(seenActive, 30 * 8) << "the road is busy";
}

}  // namespace
