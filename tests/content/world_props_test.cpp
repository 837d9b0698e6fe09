/*
 * Builds pieces of the game world through the content builders, steps the scene and checks what
 * the gameplay code would find there. Each test loads its scene through the harness, looks objects
 * up by name and reads their components back. The run state and the profile store are reached
 * through global access rather than through the scene, so the fixture resets them around each
 * test. The police test also writes to that run state midway, to see the built objects respond to
 * it while the scene steps.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "content/cars/player_cars.h"
#include "content/game_content.h"
#include "content/game_layers.h"
#include "content/models/scenery_models.h"
#include "content/widgets/ui_builder.h"
#include "content/world_props/pickup_placement.h"
#include "content/world_props/police_group.h"
#include "engine/animation/animation.h"
#include "engine/graphics/light.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/sound/audio_source.h"
#include "game/core/gameplay_handler.h"
#include "game/core/profile_store.h"
#include "game/core/run_state.h"
#include "game/hud/gui_dashboard_display.h"
#include "game/vehicle/player_handler.h"
#include "game/world/pickup_object.h"
#include "game/world/police_lights.h"
#include "game/world/police_sound.h"
#include "tests/support/scene_harness.h"

using namespace engine;

namespace {

class WorldPropsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Run state outlives a scene, so it is cleared here and again in TearDown; otherwise the chase
    // started by one test would carry over into the next.
    game::ResetRun();
    game::ProfileStore::OpenInMemory();
    h.engine().AddSystem(&physics);
  }
  void TearDown() override {
    game::ProfileStore::Close();
    game::ResetRun();
  }
  testing_support::SceneHarness h{0.02f};
  PhysicsWorld physics;
};

TEST_F(WorldPropsTest, PickupsOfEveryKindLieInTheLanesAhead) {
  h.Load([](Scene& s) { content::AddPickups(s); });
  h.Step(1);
  std::vector<float> lanes;
  // Lane indices run across both directions, so the accepted x values cover twice
  // kLanesPerDirection.
  for (int i = 0; i < 2 * content::HighwayLayout::kLanesPerDirection; ++i)
    lanes.push_back(content::HighwayLayout::LaneCentre(i));
  std::set<game::ObjectType> kinds;
  auto pickups = h.Find("Pickups")->GetComponentsInChildren<game::PickupObject>();
  ASSERT_GE(pickups.size(), 4u);
  for (game::PickupObject* p : pickups) {
    kinds.insert(p->thisobject);
    Vec3 at = p->transform().position();
    // The match is exact, with no tolerance: a pickup must take its x straight from LaneCentre,
    // and even a small sideways offset fails here.
    EXPECT_TRUE(std::find(lanes.begin(), lanes.end(), at.x) != lanes.end()) << at.x;
    EXPECT_FLOAT_EQ(at.y, 1.0f);
    EXPECT_GE(at.z, p->startRange01);
    EXPECT_LE(at.z, p->startRange02);
    EXPECT_EQ(p->gameObject().layer(), content::GameLayers::kPickup);
    auto* trigger = p->GetComponent<BoxCollider>();
    ASSERT_NE(trigger, nullptr);
    EXPECT_TRUE(trigger->isTrigger());
    EXPECT_NE(p->PickUpSound, nullptr);
    EXPECT_NE(p->gameObject().GetComponentInChildren<MeshRenderer>(), nullptr);
  }
  // The set drops duplicates, so this counts distinct kinds however many pickups of each were
  // placed.
  EXPECT_EQ(kinds.size(), 4u);
}

TEST_F(WorldPropsTest, ThePlayerCarCarriesFlashingPoliceWithTheirClips) {
  // Stored before the load, so code that reads the mode while the scene is being built already
  // sees 3.
  game::ProfileStore::WriteInt("GameMode", 3);
  GameObject* car = nullptr;
  h.Load([&](Scene& s) {
    car = &content::BuildPlayerCar(s, content::GameContent::playerCars()[0]);
    // The car brings its own police group.
    content::ui::UiBuilder ui(s);
    content::BuildPoliceSound(s, ui.Canvas("GameplayCanvas"));
  });
  GameObject* group = h.Find("PoliceCars");
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->transform().parent(), &car->transform());
  auto* handler = car->GetComponent<game::PlayerHandler>();
  EXPECT_EQ(handler->policeCars, group);
  ASSERT_TRUE(handler->policeMeterFill);
  // Changed after the car was built: the callback has to read the dashboard when called, as a
  // value captured during the build would not give 0.4.
  game::TheRun().dashboard.fillAmount = 0.4f;
  EXPECT_FLOAT_EQ(handler->policeMeterFill(), 0.4f);

  auto* anim = group->GetComponent<Animation>();
  ASSERT_NE(anim, nullptr);
  EXPECT_EQ(anim->clipCount(), 5);
  EXPECT_NE(anim->GetClip("Left"), nullptr);

  auto bars = group->GetComponentsInChildren<game::PoliceLights>(true);
  ASSERT_EQ(bars.size(), 2u);
  for (game::PoliceLights* bar : bars) {
    for (GameObject* lamp : {bar->redLight, bar->redHalo, bar->blueLight, bar->blueHalo}) {
      ASSERT_NE(lamp, nullptr);
      auto* light = lamp->GetComponent<Light>();
      ASSERT_NE(light, nullptr);
      EXPECT_TRUE(light->glowOnly);
    }
  }
  // Standing still in a started chase: the police stay on the tail, lights flashing.
  game::TheRun().gameplay.policeChaseSpeed = 60.0f;
  game::TheRun().gameplay.gameStarted = true;
  // The lamps flash, so one may be dark at any given step. Each flag latches once its lamp has
  // been seen lit during the 70 steps, which cover 1.4 s at 0.02 s each.
  bool red = false, blue = false;
  for (int i = 0; i < 70; ++i) {
    h.Step(1);
    red = red || bars[0]->redLight->activeInHierarchy();
    blue = blue || bars[0]->blueLight->activeInHierarchy();
  }
  EXPECT_TRUE(group->activeInHierarchy());
  EXPECT_TRUE(red);
  EXPECT_TRUE(blue);
  EXPECT_TRUE(anim->IsPlaying("Left"));
  EXPECT_TRUE(h.Find("PoliceSound")->GetComponent<AudioSource>()->isPlaying());
  // The meter started at the 0.4 set above, so after 1.4 s of standing still it must have kept
  // more than half of that.
  EXPECT_GT(game::TheRun().dashboard.fillAmount, 0.2f);
}

}  // namespace
