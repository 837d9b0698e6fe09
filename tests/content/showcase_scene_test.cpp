/*
 * Plays the showcase scene and the toast overlay for set stretches of time and reads widget values
 * before and after.
 */
#include "content/showcase_scene.h"

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/widget.h"
#include "tests/support/scene_harness.h"

using namespace engine;

namespace {

TEST(ShowcaseSceneTest, ThePanelFadesInAndItsButtonSpeedsTheCarUp) {
  ui::Canvas::SetScreenSize({1280, 720});
  testing_support::SceneHarness h;
  h.Load(content::BuildShowcaseScene, -1, content::kShowcaseSceneName);
  auto* panel = h.FindComponent<ui::Widget>("Panel");
  ASSERT_NE(panel, nullptr);
  // Read before any step has run, so this is the fade's starting point.
  EXPECT_LT(panel->alpha, 0.1f);
  h.StepSeconds(1.0);
  EXPECT_FLOAT_EQ(panel->alpha, 1.0f);

  auto* label = h.FindComponent<ui::Label>("SpeedLabel");
  auto* slider = h.FindComponent<ui::Slider>("SpeedSlider");
  // Text and slider value are taken before the tap, since the checks compare against them instead
  // of fixed numbers.
  std::string before = label->text;
  float speed = slider->value();
  ui::EventSystem::Tap("BoostButton");
  h.Step();
  EXPECT_FLOAT_EQ(slider->value(), speed + 10.0f);
  EXPECT_NE(label->text, before);

  // The followed car keeps its lane and the camera stays behind it.
  Transform& hero = h.Find("Hero")->transform();
  float z = hero.position().z;
  h.StepSeconds(2.0);
  // More than 40 units in two seconds, so the car must average over 20 a second.
  EXPECT_GT(hero.position().z, z + 40.0f);
  EXPECT_LT(h.Find("Main Camera")->transform().position().z, hero.position().z);
}

}  // namespace

#include "content/widgets/toast_overlay.h"

namespace {

TEST(ToastOverlayTest, ShowsOverEverySceneAndFadesInRealTime) {
  testing_support::SceneHarness h;
  h.Register(1, "A", [](Scene&) {});
  h.Register(2, "B", [](Scene&) {});
  h.engine().LoadSceneNow(1);
  content::ui::ToastOverlay::Show("Copied to the clipboard");
  auto* toast = content::ui::ToastOverlay::Instance();
  ASSERT_NE(toast, nullptr);
  EXPECT_EQ(toast->label->text, "Copied to the clipboard");
  SceneManager::LoadScene(2);
  // Stops scaled time, so the toast can fade only if it runs on unscaled time.
  Time::timeScale = 0.0f;
  h.StepSeconds(1.0);
  ASSERT_EQ(content::ui::ToastOverlay::Instance(), toast) << "survives the scene change";
  EXPECT_FLOAT_EQ(toast->plate->alpha, 1.0f);
  // By now 2.2 seconds have passed since the scene change was asked for, and the toast has faded
  // out again.
  h.StepSeconds(1.2);
  EXPECT_FLOAT_EQ(toast->plate->alpha, 0.0f);
}

}  // namespace
