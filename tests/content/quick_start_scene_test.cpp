/*
 * Taps the highway buttons of scene 1 and checks the outcome in the profile, the labels and the
 * active scene's build index, once with a full tank and once with an empty one.
 */
#include "content/quick_start_scene.h"

#include <gtest/gtest.h>

#include "content/scene_registry.h"
#include "engine/physics/physics_world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/label.h"
#include "game/core/profile_store.h"
#include "tests/support/game_scene_test.h"

using namespace engine;
using game::ProfileStore;

namespace {

class QuickStartTest : public testing_support::GameSceneTest {};

TEST_F(QuickStartTest, AHighwayButtonSpendsFuelAndDrivesThroughTheLoadingScreen) {
  h.engine().LoadSceneNow(1);
  h.Step();
  EXPECT_EQ(ProfileStore::ReadInt("FUEL"), 10) << "a first launch has a full tank";
  EXPECT_EQ(h.FindComponent<ui::Label>("FuelText")->text, "FUEL 10/10");
  // A marker that no clock would write, so that any change to the entry shows after the tap.
  ProfileStore::WriteString("FuelTime", "untouched");
  ASSERT_TRUE(ui::EventSystem::Tap("NightHighwayButton"));
  h.Step();
  EXPECT_EQ(ProfileStore::ReadInt("FUEL"), 9);
  EXPECT_NE(ProfileStore::ReadString("FuelTime"), "untouched") << "the clock starts below full";
  EXPECT_EQ(ProfileStore::ReadInt("GameMode"), 1);
  EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 2);
  h.StepSeconds(2.0);
  EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 4);
}

TEST_F(QuickStartTest, AnEmptyTankSaysSoAndStartsNothing) {
  // Stored before the scene loads, because a fresh profile starts with 10 and the tap would then
  // drive off.
  ProfileStore::WriteInt("FUEL", 0);
  h.engine().LoadSceneNow(1);
  h.Step();
  ui::EventSystem::Tap("DayHighwayButton");
  h.Step();
  EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 1);
  EXPECT_NE(h.FindComponent<ui::Label>("Notice")->text.find("OUT OF FUEL"), std::string::npos);
}

}  // namespace
