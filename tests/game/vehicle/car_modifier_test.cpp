/*
 * Checks how a car's stored upgrades and customisation are applied to its controller, wheels,
 * paint and rims when it starts. A test writes keys to an in-memory profile store, then calls
 * Build, which assembles the car and steps one frame so that CarModifier reads them. That order
 * matters, as keys written after Build would come too late for that first frame. Brake lights are
 * the exception: they follow the shared run controls while the car is running.
 */
#include "game/vehicle/car_modifier.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/graphics/mesh_renderer.h"
#include "engine/vehicle/vehicle_controller.h"
#include "engine/vehicle/vehicle_wheel.h"
#include "engine/vehicle/wheel_collider.h"
#include "game/core/profile_store.h"
#include "game/core/run_state.h"
#include "game/vehicle/my_input_manager.h"
#include "tests/support/scene_harness.h"

using namespace engine;
using game::CarModifier;
using game::MyInputManager;
using game::ProfileStore;
using game::TheRun;

namespace {

// A car named "458" with a distinct value at every level and a controller that starts with
// values of its own (so "left as it was" shows), four wheels whose wheel objects hold three
// rim styles, the first of them made of two parts.
class CarModifierTest : public ::testing::Test {
 protected:
  // Opens an empty store for each test, so keys from one test cannot reach another. The car is not
  // built here, because tests must be able to write their keys first.
  void SetUp() override {
    game::ResetRun();
    ProfileStore::OpenInMemory();
  }
  void TearDown() override {
    ProfileStore::Close();
    game::ResetRun();
  }

  void Build() {
    h.Load([&](Scene& s) {
      GameObject& car = s.CreateObject("Car");
      vc = &car.AddComponent<VehicleController>();
      vc->maxspeed = 999.0f;
      vc->engineTorque = 999.0f;
      vc->highspeedsteerAngle = 99.0f;
      vc->brakeTorque = 999.0f;
      m = &car.AddComponent<CarModifier>();
      // The name is the prefix of the car's keys, as in "458Speed" or "458Rims".
      m->carName = "458";
      m->SpeedLevel01 = 250;
      m->SpeedLevel02 = 290;
      m->SpeedLevel03 = 330;
      m->AccLevel01 = 4000;
      m->AccLevel02 = 5000;
      m->AccLevel03 = 6000;
      m->HandlingLevel01 = 7;
      m->HandlingLevel02 = 8;
      m->HandlingLevel03 = 9;
      m->BrakesLevel01 = 3000;
      m->BrakesLevel02 = 3500;
      m->BrakesLevel03 = 4000;
      m->thisCarController = vc;
      GameObject& body = s.CreateObject("Body", &car.transform());
      m->bodyToColor = &body.AddComponent<MeshRenderer>(
          nullptr, MeshRenderer::MakeMaterial({0.2f, 0.3f, 0.4f, 1}));
      GameObject& lamps = s.CreateObject("Lamps", &car.transform());
      m->brakesMesh =
          &lamps.AddComponent<MeshRenderer>(nullptr, MeshRenderer::MakeMaterial({1, 1, 1, 1}));
      // Addresses of the four parent fields, so that the loop can fill each one while it builds
      // the matching wheel.
      GameObject** parents[4] = {&m->FLParent, &m->FRParent, &m->RLParent, &m->RRParent};
      const char* names[4] = {"FL", "FR", "RL", "RR"};
      for (int i = 0; i < 4; ++i) {
        GameObject& mount = s.CreateObject(names[i], &car.transform());
        m->wheelColliders.push_back(&mount.AddComponent<WheelCollider>());
        m->wc.push_back(&mount.AddComponent<VehicleWheel>());
        GameObject& wheel = s.CreateObject(std::string(names[i]) + "Wheel", &car.transform());
        // The creation order fixes the rim indices the tests use: after the wheel itself at 0 come
        // RimA 1, RimA_Spokes 2, RimB 3 and RimC 4.
        GameObject& a = s.CreateObject("RimA", &wheel.transform());
        s.CreateObject("RimA_Spokes", &a.transform());
        s.CreateObject("RimB", &wheel.transform());
        s.CreateObject("RimC", &wheel.transform());
        *parents[i] = &wheel;
      }
    });
    h.Step();
  }

  // Starts at 1 because entry 0 is the wheel object, which stays active. It looks at each object's
  // own flag and not at its parents', so a part listed under a hidden rim would still be reported
  // if its own flag were on.
  std::vector<std::string> Shown(const std::vector<GameObject*>& rims) {
    std::vector<std::string> out;
    for (size_t i = 1; i < rims.size(); ++i) {
      if (rims[i]->activeSelf()) out.push_back(rims[i]->name());
    }
    return out;
  }

  testing_support::SceneHarness h{0.02f};
  VehicleController* vc = nullptr;
  CarModifier* m = nullptr;
};

// An empty store must behave like level one on each axis, with no camber, a suspension distance of
// 0.05 and the first rim. The paint stays as the material had it.
TEST_F(CarModifierTest, ACarWithNoKeysDrivesOnItsLevelOneValuesAndStockSetUp) {
  Build();
  EXPECT_EQ(vc->maxspeed, 250.0f);
  EXPECT_EQ(vc->engineTorque, 4000.0f);
  EXPECT_EQ(vc->highspeedsteerAngle, 7.0f);
  EXPECT_EQ(vc->brakeTorque, 3000.0f);
  for (auto* w : m->wc) EXPECT_EQ(w->camber, 0.0f);
  for (auto* c : m->wheelColliders) {
    EXPECT_FLOAT_EQ(c->suspensionDistance, 0.05f);
    EXPECT_FLOAT_EQ(c->forceAppPointDistance, 0.125f);
  }
  EXPECT_EQ(m->bodyToColor->material->baseColour, glm::vec4(0.2f, 0.3f, 0.4f, 1.0f))
      << "keeps its own paint";
  for (auto* rims : {&m->rimsFL, &m->rimsFR, &m->rimsRL, &m->rimsRR}) {
    EXPECT_EQ(Shown(*rims), std::vector<std::string>{"RimA"});
  }
}

// One level stored for all four axes and the value expected on each.
struct LevelCase {
  int level;
  float speed, acc, handling, brakes;
};

class CarModifierLevels : public CarModifierTest,
                          public ::testing::WithParamInterface<LevelCase> {};

// Levels 1 to 3 pick the car's own values; 4 and 0 leave the controller's starting 999 and 99
// untouched. A stored 0 is thus different from a missing key, which counts as level one.
TEST_P(CarModifierLevels, EachStoredLevelPicksItsValueAndOthersChangeNothing) {
  const LevelCase& c = GetParam();
  for (const char* suffix : {"Speed", "Acc", "Handling", "Brakes"})
    ProfileStore::WriteInt(std::string("458") + suffix, c.level);
  Build();
  EXPECT_EQ(vc->maxspeed, c.speed);
  EXPECT_EQ(vc->engineTorque, c.acc);
  EXPECT_EQ(vc->highspeedsteerAngle, c.handling);
  EXPECT_EQ(vc->brakeTorque, c.brakes);
}

INSTANTIATE_TEST_SUITE_P(
    Upgrades, CarModifierLevels,
    ::testing::Values(LevelCase{1, 250, 4000, 7, 3000}, LevelCase{2, 290, 5000, 8, 3500},
                      LevelCase{3, 330, 6000, 9, 4000}, LevelCase{4, 999, 999, 99, 999},
                      LevelCase{0, 999, 999, 99, 999}),
    [](const auto& info) { return "level_" + std::to_string(info.param.level); });

// Speed and brakes are stored at different levels while the other two have no key for this car, so
// a level read for the wrong axis, or without the car's name, would show up here.
TEST_F(CarModifierTest, UpgradesAreReadPerAxis) {
  ProfileStore::WriteInt("458Speed", 3);
  ProfileStore::WriteInt("458Brakes", 2);
  ProfileStore::WriteInt("SportsAcc", 3);  // another car's key
  Build();
  EXPECT_EQ(vc->maxspeed, 330.0f);
  EXPECT_EQ(vc->brakeTorque, 3500.0f);
  EXPECT_EQ(vc->engineTorque, 4000.0f);
  EXPECT_EQ(vc->highspeedsteerAngle, 7.0f);
}

// The point where the force applies moves with the suspension: it is the distance plus 0.075, so
// 0.2 gives 0.275 and the default 0.05 gives 0.125. The colour has three stored channels, and its
// alpha is expected to be 1.
TEST_F(CarModifierTest, StoredCustomisationReachesEveryWheelAndTheBody) {
  ProfileStore::WriteFloat("458Suspension", 0.2f);
  ProfileStore::WriteFloat("458Camber", 7.5f);
  ProfileStore::WriteFloat("458ColorR", 0.9f);
  ProfileStore::WriteFloat("458ColorG", 0.1f);
  ProfileStore::WriteFloat("458ColorB", 0.5f);
  Build();
  for (auto* c : m->wheelColliders) {
    EXPECT_FLOAT_EQ(c->suspensionDistance, 0.2f);
    EXPECT_FLOAT_EQ(c->forceAppPointDistance, 0.275f);
  }
  for (auto* w : m->wc) EXPECT_EQ(w->camber, 7.5f);
  EXPECT_EQ(m->bodyToColor->material->baseColour, glm::vec4(0.9f, 0.1f, 0.5f, 1.0f));
}

// The stored number is an index into the depth-first list, not a count of rim styles. Index 3 is
// therefore RimB, because RimA's spokes take index 2.
TEST_F(CarModifierTest, RimListsAreDepthFirstAndTheStoredIndexIsShown) {
  ProfileStore::WriteInt("458Rims", 3);
  Build();
  for (auto* rims : {&m->rimsFL, &m->rimsFR, &m->rimsRL, &m->rimsRR}) {
    ASSERT_EQ(rims->size(), 5u);
    EXPECT_EQ((*rims)[1]->name(), "RimA");
    EXPECT_EQ((*rims)[2]->name(), "RimA_Spokes");
    EXPECT_EQ((*rims)[3]->name(), "RimB");
    EXPECT_EQ(Shown(*rims), std::vector<std::string>{"RimB"});
  }
  EXPECT_EQ(m->rimsFL[0], m->FLParent);
  EXPECT_TRUE(m->FLParent->activeSelf()) << "the wheel itself is never hidden";
}

// The list has five entries, so 12 is past its end. The car falls back to index 1 and is not left
// without rims.
TEST_F(CarModifierTest, ARimIndexPastTheListShowsTheFirstRimInsteadOfNone) {
  ProfileStore::WriteInt("458Rims", 12);
  Build();
  EXPECT_EQ(Shown(m->rimsRR), std::vector<std::string>{"RimA"});
  EXPECT_TRUE(m->FLParent->activeSelf());
}

TEST_F(CarModifierTest, BrakeLightsGlowRedExactlyWhileBraking) {
  Build();
  // Filled in by GetColour. Only its red, green and blue are compared, so the alpha of the glow is
  // left open.
  glm::vec4 e;
  m->brakesMesh->material->GetColour("_EmissionColor", e);
  EXPECT_EQ(glm::vec3(e), glm::vec3(0.0f));
  // One frame is enough for the lamps to follow the brake control in either direction.
  TheRun().controls.brakeButtonbool = true;
  h.Step();
  m->brakesMesh->material->GetColour("_EmissionColor", e);
  EXPECT_EQ(glm::vec3(e), glm::vec3(1.0f, 0.0f, 0.0f));
  TheRun().controls.brakeButtonbool = false;
  h.Step();
  m->brakesMesh->material->GetColour("_EmissionColor", e);
  EXPECT_EQ(glm::vec3(e), glm::vec3(0.0f));
}

}  // namespace
