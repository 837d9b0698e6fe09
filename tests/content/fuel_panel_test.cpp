/*
 * Loads a gameplay scene with an empty tank and walks from the refused restart through the fuel
 * purchase to a restart that succeeds. The stored fuel and gold values are the evidence for the
 * last two stages.
 */
#include <gtest/gtest.h>

#include "content/scene_registry.h"
#include "engine/physics/physics_world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/widget.h"
#include "game/core/gameplay_handler.h"
#include "game/core/profile_store.h"
#include "tests/support/scene_harness.h"

using namespace engine;
using game::ProfileStore;

namespace {

TEST(FuelPanelTest, PlayAgainOnAnEmptyTankOpensThePanelWhereGoldBuysFuel) {
  ui::Canvas::SetScreenSize({1280, 720});
  ProfileStore::OpenInMemory();
  // The profile is seeded before the scene loads, so the scene comes up with no fuel and 1200
  // gold.
  ProfileStore::WriteInt("GameMode", 1);
  ProfileStore::WriteInt("FUEL", 0);
  ProfileStore::WriteInt("Currency", 1200);
  testing_support::SceneHarness h(0.02f);
  PhysicsWorld physics;
  h.engine().AddSystem(&physics);
  content::RegisterScenes(h.engine().scenes());
  h.engine().LoadSceneNow(3);
  h.Step(2);
  auto* handler = h.FindComponent<game::GameplayHandler>("GameplayHandler");
  handler->RestartGame();
  auto* panel = h.FindComponent<ui::Widget>("FuelPanel");
  EXPECT_FLOAT_EQ(panel->alpha, 1.0f);
  h.Step();
  ASSERT_TRUE(ui::EventSystem::Tap("PurchaseFuelButton"));
  EXPECT_EQ(ProfileStore::ReadInt("FUEL"), 2);
  // One purchase turns 500 gold into 2 fuel: 1200 - 500 = 700. The restart further down then uses
  // one unit, leaving 1.
  EXPECT_EQ(ProfileStore::ReadInt("Currency"), 700);
  ASSERT_TRUE(ui::EventSystem::Tap("FuelCloseButton"));
  EXPECT_FLOAT_EQ(panel->alpha, 0.0f);
  handler->RestartGame();
  h.Step();
  EXPECT_EQ(ProfileStore::ReadInt("FUEL"), 1) << "now the run starts again";
  ProfileStore::Close();
}

}  // namespace
