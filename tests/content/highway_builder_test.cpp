#include "content/highway_builder.h"

#include <gtest/gtest.h>

#include "content/game_layers.h"
#include "engine/core/time.h"
#include "engine/graphics/render_settings.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "game/world/roads_pooling.h"
#include "tests/support/scene_harness.h"

using namespace engine;

namespace {

// Drives a kinematic stand-in for the player along the road at a steady speed.
class Conveyor : public Component {
 public:
  float speed = 80.0f;
  void FixedUpdate() override {
    transform().SetPosition(transform().position() + Vec3(0, 0, speed * Time::fixedDeltaTime));
  }
};

TEST(HighwayBuilderTest, SegmentsRecycleAheadAndWrapAfterFour) {
  testing_support::SceneHarness h(0.02f);
  PhysicsWorld physics;
  h.engine().AddSystem(&physics);
  content::Highway highway;
  h.Load([&](Scene& s) {
    highway = content::BuildHighway(s, {});
    GameObject& car = s.CreateObject("Car");
    car.SetTag("Player");
    car.SetLayer(content::GameLayers::kPlayer);
    car.transform().SetPosition({5.6f, 0.8f, 20.0f});
    auto& body = car.AddComponent<Rigidbody>();
    body.SetKinematic(true);
    car.AddComponent<BoxCollider>(Vec3(0.0f), Vec3(1.8f, 1.2f, 4.2f));
    car.AddComponent<Conveyor>();
  });
  auto z = [&](int i) { return highway.segments[static_cast<size_t>(i)]->position().z; };
  EXPECT_FLOAT_EQ(z(3), 1350.0f);
  // Past the first marker (460 + 60 m along) the first segment goes to 1800.
  h.StepSeconds(6.5);  // 20 + 520 m
  EXPECT_FLOAT_EQ(z(0), 1800.0f);
  EXPECT_FLOAT_EQ(z(1), 450.0f);
  // Four more markers: 1..3 go to 2250, 2700, 3150, and the fifth recycle is segment 0 again.
  h.StepSeconds(4 * 450.0 / 80.0 + 0.2);
  EXPECT_FLOAT_EQ(z(1), 2250.0f);
  EXPECT_FLOAT_EQ(z(3), 3150.0f);
  EXPECT_FLOAT_EQ(z(0), 3600.0f);
  auto* pool = highway.pooler->GetComponent<game::RoadsPooling>();
  EXPECT_EQ(pool->counter, 1);
  EXPECT_EQ(pool->nextPosition, 4050);
  // The car always has road under it.
  float carZ = h.Find("Car")->transform().position().z;
  bool covered = false;
  for (int i = 0; i < 4; ++i) covered |= z(i) <= carZ && carZ < z(i) + 450.0f;
  EXPECT_TRUE(covered);
}

// Night and rain light the windows and the street lamps, and lay their light on the road; only
// the rain wets it. The day has none of it.
TEST(HighwayBuilderTest, NightAndRainLightWindowsAndLampsAndTheRainWetsTheRoad) {
  struct Case {
    game::DayOrNight time;
    bool lit;
    bool wet;
  };
  for (const Case& c :
       {Case{game::DayOrNight::Day, false, false}, Case{game::DayOrNight::Night, true, false},
        Case{game::DayOrNight::Rainy, true, true}}) {
    testing_support::SceneHarness h(0.02f);
    h.Load([&](Scene& s) {
      content::BuildLook(s, c.time);
      content::BuildHighway(s, {c.time, 1});
    });
    Scene& s = *h.engine().scenes().active();
    auto count = [&](const char* name) {
      size_t n = 0;
      for (const auto& o : s.objects()) n += o->name() == name;
      return n;
    };
    ASSERT_GT(count("Building"), 0u);
    ASSERT_GT(count("StreetLamp"), 0u);
    const size_t expected = c.lit ? count("Building") : 0;
    EXPECT_EQ(count("BuildingWindows"), expected) << static_cast<int>(c.time);
    EXPECT_EQ(count("LampPool"), c.lit ? count("StreetLamp") : 0) << static_cast<int>(c.time);
    EXPECT_EQ(count("LampHead"), c.lit ? count("StreetLamp") : 0) << static_cast<int>(c.time);
    auto* look = h.FindComponent<RenderSettings>("Look");
    ASSERT_NE(look, nullptr);
    EXPECT_EQ(look->wetRoad.amount > 0.0f, c.wet) << static_cast<int>(c.time);
  }
}

}  // namespace
