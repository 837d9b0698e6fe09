/*
 * Sends finger events to a screen-wide pad and reads its axes after each step. Moves add up
 * between steps, and a step turns them into that frame's axis values, so the order is always
 * events, then Step, then GetAxis. The event system is shared by all tests and is reset before and
 * after each one.
 */
#include "engine/ui/touch_pad.h"

#include <gtest/gtest.h>

#include "engine/ui/event_system.h"
#include "tests/engine/ui/ui_test_scene.h"
#include "tests/support/scene_harness.h"

using engine::ui::EventSystem;
using engine::ui::TouchPad;

namespace {

class TouchPadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EventSystem::Reset();
    h.Load([&](engine::Scene& s) {
      auto& canvas = ui_test::MakeCanvas(s);
      auto& area = ui_test::MakeWidget(s, "CameraPad", canvas, {0.5f, 0.5f}, {0, 0}, {1280, 720});
      area.raycastTarget = true;
      pad = &ui_test::AddTo<TouchPad>(area);
      // Ten pixels of travel make one unit on an axis.
      pad->pixelsPerUnit = 10.0f;
    });
  }
  void TearDown() override { EventSystem::Reset(); }
  testing_support::SceneHarness h;
  TouchPad* pad = nullptr;
};

TEST_F(TouchPadTest, AxesAreTheFingersTravelThisFrameWithUpPositive) {
  EventSystem::PointerDown(1, 600, 400);
  h.Step();
  EXPECT_TRUE(pad->pressed());
  EXPECT_EQ(pad->GetAxis("Horizontal"), 0.0f) << "touching alone turns nothing";
  EventSystem::PointerMove(1, 620, 390);
  EventSystem::PointerMove(1, 630, 380);
  h.Step();
  // Both moves count: 600 to 630 is 30 pixels, or 3 units, and 400 to 380 is 20 pixels upward, or
  // 2.
  EXPECT_FLOAT_EQ(pad->GetAxis("Horizontal"), 3.0f);
  EXPECT_FLOAT_EQ(pad->GetAxis("Vertical"), 2.0f) << "screen y grows down, the pad's up";
  h.Step();
  EXPECT_EQ(pad->GetAxis("Horizontal"), 0.0f) << "a finger held still";
  EXPECT_EQ(pad->GetAxis("Sideways"), 0.0f);
  EventSystem::PointerMove(1, 610, 380);
  // The finger moved 20 pixels left in the same frame as it lifted, and that travel must be
  // dropped.
  EventSystem::PointerUp(1, 610, 380);
  h.Step();
  EXPECT_FALSE(pad->pressed());
  EXPECT_EQ(pad->GetAxis("Horizontal"), 0.0f) << "a lifted finger leaves no turn behind";
}

TEST_F(TouchPadTest, ASecondFingerCarriesOnWithoutAJump) {
  EventSystem::PointerDown(1, 600, 400);
  EventSystem::PointerDown(2, 100, 100);
  h.Step();
  EventSystem::PointerUp(1, 600, 400);
  EventSystem::PointerMove(2, 110, 100);
  h.Step();
  EXPECT_EQ(pad->GetAxis("Horizontal"), 0.0f) << "the new finger starts from where it is";
  EventSystem::PointerMove(2, 130, 100);
  h.Step();
  // Measured from 110, where the second finger took over: 20 pixels, or 2 units.
  EXPECT_FLOAT_EQ(pad->GetAxis("Horizontal"), 2.0f);
}

}  // namespace
