#include "content/showcase_scene.h"

#include <gtest/gtest.h>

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
  EXPECT_LT(panel->alpha, 0.1f);
  h.StepSeconds(1.0);
  EXPECT_FLOAT_EQ(panel->alpha, 1.0f);

  auto* label = h.FindComponent<ui::Label>("SpeedLabel");
  auto* slider = h.FindComponent<ui::Slider>("SpeedSlider");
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
  EXPECT_GT(hero.position().z, z + 40.0f);
  EXPECT_LT(h.Find("Main Camera")->transform().position().z, hero.position().z);
}

}  // namespace
