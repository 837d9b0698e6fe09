#include "engine/ui/event_system.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "tests/engine/ui/ui_test_scene.h"
#include "tests/support/scene_harness.h"

using engine::Vec2;
using engine::ui::Button;
using engine::ui::EventSystem;
using engine::ui::Widget;

namespace {

// Two overlapping buttons in the middle of a 1280×720 screen, plus a log of what they heard.
class Pointers : public ::testing::Test {
 protected:
  void SetUp() override {
    EventSystem::Reset();
    h.Load([&](engine::Scene& s) {
      auto& canvas = ui_test::MakeCanvas(s);
      lower = MakeButton(s, canvas, "lower", {0, 0}, 0);
      upper = MakeButton(s, canvas, "upper", {50, 0}, 1);
    });
  }
  void TearDown() override { EventSystem::Reset(); }

  Button* MakeButton(engine::Scene& s, engine::GameObject& parent, const char* name, Vec2 pos,
                     int depth) {
    Widget& w = ui_test::MakeWidget(s, name, parent, {0.5f, 0.5f}, pos, {200, 100});
    w.depth = depth;
    Button& b = ui_test::AddTo<Button>(w);
    std::string n = name;
    b.onPress.Add([this, n] { log.push_back(n + " press"); });
    b.onRelease.Add([this, n] { log.push_back(n + " release"); });
    b.onClick.Add([this, n] { log.push_back(n + " click"); });
    return &b;
  }

  testing_support::SceneHarness h;
  Button* lower = nullptr;
  Button* upper = nullptr;
  std::vector<std::string> log;
};

using Log = std::vector<std::string>;

TEST_F(Pointers, TheTopmostControlTakesThePointer) {
  // (700, 360) lies inside both; the one with the higher depth is in front.
  EventSystem::PointerDown(0, 700, 360);
  EXPECT_TRUE(upper->pressed());
  EXPECT_FALSE(lower->pressed());
  EventSystem::PointerUp(0, 700, 360);
  EXPECT_EQ(log, (Log{"upper press", "upper release", "upper click"}));

  // Raising the lower one's depth brings it to the front.
  log.clear();
  lower->widget()->depth = 2;
  EventSystem::PointerDown(0, 700, 360);
  EventSystem::PointerUp(0, 700, 360);
  EXPECT_EQ(log, (Log{"lower press", "lower release", "lower click"}));
}

TEST_F(Pointers, InactiveAndTransparentControlsArePassedOver) {
  upper->gameObject().SetActive(false);
  EventSystem::PointerDown(0, 700, 360);
  EventSystem::PointerUp(0, 700, 360);
  EXPECT_EQ(log, (Log{"lower press", "lower release", "lower click"}));

  log.clear();
  upper->gameObject().SetActive(true);
  upper->widget()->alpha = 0.0f;
  EXPECT_EQ(EventSystem::SelectableAt({700, 360}), lower);

  // Unless it is marked as an invisible touch area.
  upper->widget()->hitWhenTransparent = true;
  EXPECT_EQ(EventSystem::SelectableAt({700, 360}), upper);

  // A faded-out parent hides its children from pointers as well.
  upper->widget()->hitWhenTransparent = false;
  upper->widget()->alpha = 1.0f;
  auto& canvasWidget = h.Find("Canvas")->AddComponent<Widget>();
  canvasWidget.alpha = 0.0f;
  EXPECT_EQ(EventSystem::HitTest({700, 360}), nullptr);
}

TEST_F(Pointers, AClickNeedsTheReleaseOverTheSameControl) {
  // Down on the lower button only (its left part), up over the upper one: press and release
  // for the lower, no click anywhere.
  EventSystem::PointerDown(0, 560, 360);
  EventSystem::PointerMove(0, 760, 360);
  EventSystem::PointerUp(0, 760, 360);
  EXPECT_EQ(log, (Log{"lower press", "lower release"}));

  // Sliding off and back on before lifting still clicks.
  log.clear();
  EventSystem::PointerDown(0, 560, 360);
  EventSystem::PointerMove(0, 100, 100);
  EventSystem::PointerMove(0, 560, 360);
  EventSystem::PointerUp(0, 560, 360);
  EXPECT_EQ(log, (Log{"lower press", "lower release", "lower click"}));

  // Lifted over empty screen: no click.
  log.clear();
  EventSystem::PointerDown(0, 560, 360);
  EventSystem::PointerUp(0, 10, 10);
  EXPECT_EQ(log, (Log{"lower press", "lower release"}));
}

TEST_F(Pointers, EachFingerHoldsItsOwnControlAndAControlWaitsForItsLastFinger) {
  EventSystem::PointerDown(1, 560, 360);  // lower
  EventSystem::PointerDown(2, 780, 360);  // upper
  EventSystem::PointerDown(3, 580, 360);  // lower again
  EXPECT_TRUE(lower->pressed());
  EXPECT_TRUE(upper->pressed());
  EventSystem::PointerUp(1, 560, 360);
  EXPECT_TRUE(lower->pressed());  // finger 3 still holds it
  EventSystem::PointerUp(2, 780, 360);
  EventSystem::PointerUp(3, 580, 360);
  EXPECT_EQ(log, (Log{"lower press", "upper press", "upper release", "upper click", "lower release",
                      "lower click"}));
}

TEST_F(Pointers, AControlHiddenOrDisabledWhileHeldLetsGo) {
  EventSystem::PointerDown(0, 560, 360);
  lower->gameObject().SetActive(false);
  EXPECT_FALSE(lower->pressed());
  EventSystem::PointerUp(0, 560, 360);
  EXPECT_EQ(log, (Log{"lower press", "lower release"}));

  log.clear();
  lower->gameObject().SetActive(true);
  EventSystem::PointerDown(0, 560, 360);
  EventSystem::PointerCancel(0);
  EXPECT_EQ(log, (Log{"lower press", "lower release"}));
}

TEST_F(Pointers, ShieldsAndNonInteractableControlsSwallowPointers) {
  // A plate over everything that takes pointers but does nothing with them.
  Widget& plate =
      ui_test::MakeWidget(h.scene(), "plate", *h.Find("Canvas"), {0.5f, 0.5f}, {0, 0}, {1280, 720});
  plate.depth = 10;
  plate.raycastTarget = true;
  EventSystem::PointerDown(0, 700, 360);
  EventSystem::PointerUp(0, 700, 360);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(EventSystem::HitTest({700, 360}), &plate.gameObject());

  plate.gameObject().SetActive(false);
  upper->interactable = false;
  EventSystem::PointerDown(0, 700, 360);
  EventSystem::PointerUp(0, 700, 360);
  EXPECT_TRUE(log.empty());
}

TEST_F(Pointers, TapPressesAtTheCentreOfAWidget) {
  EXPECT_TRUE(EventSystem::Tap("upper"));
  EXPECT_EQ(log, (Log{"upper press", "upper release", "upper click"}));

  // The lower button's centre is covered by the upper one, so tapping it lands on the upper.
  log.clear();
  EXPECT_FALSE(EventSystem::Tap("lower"));
  EXPECT_EQ(log, (Log{"upper press", "upper release", "upper click"}));

  EXPECT_FALSE(EventSystem::Tap("no such object"));
}

TEST_F(Pointers, AChildWithoutAControlPassesItsHitToTheControlAboveIt) {
  Widget& icon =
      ui_test::MakeWidget(h.scene(), "icon", lower->gameObject(), {0.5f, 0.5f}, {-60, 0}, {40, 40});
  icon.raycastTarget = true;
  EventSystem::PointerDown(0, 580, 360);
  EventSystem::PointerUp(0, 580, 360);
  EXPECT_EQ(log, (Log{"lower press", "lower release", "lower click"}));
}

TEST_F(Pointers, HeldButtonsPressIn) {
  EventSystem::PointerDown(0, 560, 360);
  h.StepSeconds(0.2);
  EXPECT_NEAR(lower->widget()->feedbackScale, lower->pressedScale, 1e-5f);
  EXPECT_EQ(lower->widget()->feedbackTint, lower->pressedTint);
  EventSystem::PointerUp(0, 560, 360);
  h.StepSeconds(0.2);
  EXPECT_FLOAT_EQ(lower->widget()->feedbackScale, 1.0f);

  // Hidden while held, it comes back released-looking.
  EventSystem::PointerDown(0, 560, 360);
  h.StepSeconds(0.2);
  lower->gameObject().SetActive(false);
  lower->gameObject().SetActive(true);
  EXPECT_FLOAT_EQ(lower->widget()->feedbackScale, 1.0f);
  EXPECT_EQ(lower->widget()->feedbackTint, engine::Vec3(1.0f));
}

}  // namespace

namespace {

TEST_F(Pointers, AVirtualFingerWhoseControlWentWithItsScenePressesTheNextOne) {
  EventSystem::PressVirtual(7, *lower);
  EXPECT_TRUE(lower->pressed());
  // The scene reloads (a restart): the held control is gone, a fresh one takes its place.
  h.Load([&](engine::Scene& s) {
    auto& canvas = ui_test::MakeCanvas(s);
    lower = MakeButton(s, canvas, "lower", {0, 0}, 0);
  });
  EventSystem::PressVirtual(7, *lower);
  EXPECT_TRUE(lower->pressed());
  EventSystem::ReleaseVirtual(7);
  EXPECT_FALSE(lower->pressed());
}

}  // namespace
