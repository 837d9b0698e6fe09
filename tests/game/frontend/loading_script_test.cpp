/*
 * Checks that the loading scene waits out its timer in game time, even when entered with time
 * stopped, and then loads the scene chosen in the menu state.
 */
#include "game/frontend/loading_script.h"

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "game/frontend/menu_state.h"
#include "tests/support/scene_harness.h"

using namespace engine;
using game::LoadingScript;

namespace {

TEST(LoadingScriptTest, WaitsItsTimeInGameSecondsThenLoadsTheTarget) {
  testing_support::SceneHarness h(0.02f);
  h.Register(1, "MainMenu", [](Scene& s) { s.CreateObject("Menu"); });
  h.Register(2, "Loading", [](Scene& s) {
    s.CreateObject("Loader").AddComponent<LoadingScript>().loadingTimer = 1.5f;
  });
  h.Register(3, "Highway", [](Scene& s) { s.CreateObject("Road"); });
  h.engine().LoadSceneNow(3);

  // The timer counts game seconds, so the loader has to set the scale back to 1 or it would never
  // run out.
  Time::timeScale = 0.0f;  // a run left while paused
  game::TheMenu().leveltoload = 1;
  SceneManager::LoadScene(2);
  h.Step();
  EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 2);
  // 1.5 s at 0.02 s a frame is 75 frames: 74 make 1.48 s, and two more pass the limit.
  h.Step(74);  // 1.5 s minus a frame of game time
  EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 2);
  h.Step(2);
  EXPECT_FLOAT_EQ(Time::timeScale, 1.0f);
  EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 1);
  EXPECT_NE(h.Find("Menu"), nullptr);
}

}  // namespace
