/*
 * Drives toggles, sliders and scroll bars with simulated pointer input and checks the values,
 * listener calls and visible parts that result. A scene is loaded through the harness, raw
 * pointers to its widgets are kept, and presses, moves and lifts then go through the static
 * EventSystem. The coordinates rely on one canvas unit per pixel and a canvas centre at (640,
 * 360).
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/event_system.h"
#include "engine/ui/scroll_bar.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"
#include "tests/engine/ui/ui_test_scene.h"
#include "tests/support/scene_harness.h"

using engine::Vec2;
using engine::ui::EventSystem;
using engine::ui::ScrollBar;
using engine::ui::Slider;
using engine::ui::SliderDirection;
using engine::ui::Sprite;
using engine::ui::Toggle;
using engine::ui::ToggleGroup;
using engine::ui::Widget;

namespace {

// EventSystem is static, so a finger left down by one test would still be held in the next; it is
// reset on both sides of every test.
class Controls : public ::testing::Test {
 protected:
  void SetUp() override { EventSystem::Reset(); }
  void TearDown() override { EventSystem::Reset(); }
  testing_support::SceneHarness h;
};

// The graphics-quality choice: three toggles, one group.
TEST_F(Controls, AGroupKeepsExactlyOneToggleOn) {
  Toggle* t[3] = {};
  ToggleGroup* group = nullptr;
  std::vector<std::pair<int, bool>> changes;
  h.Load([&](engine::Scene& s) {
    auto& canvas = ui_test::MakeCanvas(s);
    group = &canvas.AddComponent<ToggleGroup>();
    for (int i = 0; i < 3; ++i) {
      std::string name = "quality" + std::to_string(i);
      // Centres lie at -200, 0 and 200 from the middle; at 120 wide the toggles leave 80-unit
      // gaps, so a tap on one cannot touch its neighbour.
      Widget& w = ui_test::MakeWidget(s, name.c_str(), canvas, {0.5f, 0.5f},
                                      {-200.0f + 200.0f * i, 0}, {120, 60});
      Widget& check = ui_test::MakeWidget(s, (name + "Check").c_str(), w.gameObject(), {0.5f, 0.5f},
                                          {0, 0}, {20, 20});
      t[i] = &ui_test::AddTo<Toggle>(w);
      t[i]->checkmark = &check;
      // The group is joined before the listener is added, so joining cannot put an entry in the
      // log.
      t[i]->SetGroup(group);
      t[i]->onValueChanged.Add([&changes, i](bool on) { changes.push_back({i, on}); });
    }
  });
  // A group does not choose a toggle by itself: none is on until the first tap.
  EXPECT_EQ(group->ActiveToggle(), nullptr);

  EXPECT_TRUE(EventSystem::Tap("quality1"));
  EXPECT_TRUE(t[1]->isOn());
  EXPECT_FLOAT_EQ(t[1]->checkmark->alpha, 1.0f);
  EXPECT_FLOAT_EQ(t[0]->checkmark->alpha, 0.0f);

  // Drops what the first tap logged, so the order check below sees the switch from 1 to 2 alone.
  changes.clear();
  EventSystem::Tap("quality2");
  EXPECT_EQ(group->ActiveToggle(), t[2]);
  EXPECT_FALSE(t[1]->isOn());
  EXPECT_FLOAT_EQ(t[1]->checkmark->alpha, 0.0f);
  // The one switched off hears of it before the one switched on.
  EXPECT_EQ(changes, (std::vector<std::pair<int, bool>>{{1, false}, {2, true}}));

  // Clicking the chosen one again keeps it chosen...
  changes.clear();
  EventSystem::Tap("quality2");
  EXPECT_TRUE(t[2]->isOn());
  EXPECT_TRUE(changes.empty());
  // ...unless the group allows none.
  group->allowSwitchOff = true;
  // The same tap that did nothing a moment ago now turns the toggle off.
  EventSystem::Tap("quality2");
  EXPECT_FALSE(group->AnyTogglesOn());

  // Marking the stored choice from code, quietly.
  t[0]->SetIsOnWithoutNotify(true);
  // The quiet path skips listeners but not the group's rule, so toggle 0 goes off. allowSwitchOff
  // is still true here: it permits none on, not two.
  t[1]->SetIsOnWithoutNotify(true);
  EXPECT_FALSE(t[0]->isOn());
  EXPECT_TRUE(t[1]->isOn());
}

// No group and no checkmark are set, so the toggle has to flip without either.
TEST_F(Controls, AToggleOutsideAGroupFlipsOnEveryClick) {
  Toggle* t = nullptr;
  h.Load([&](engine::Scene& s) {
    auto& canvas = ui_test::MakeCanvas(s);
    t = &ui_test::AddTo<Toggle>(
        ui_test::MakeWidget(s, "horizon", canvas, {0.5f, 0.5f}, {0, 0}, {80, 80}));
  });
  EventSystem::Tap("horizon");
  EXPECT_TRUE(t->isOn());
  EventSystem::Tap("horizon");
  EXPECT_FALSE(t->isOn());
}

// A 400-unit slider centred on the screen: its track runs from x 440 to 840.
class SliderDrag : public Controls {
 protected:
  void SetUp() override {
    // This override replaces the base SetUp, so the EventSystem reset has to be called explicitly,
    // before the scene is loaded.
    Controls::SetUp();
    h.Load([&](engine::Scene& s) {
      auto& canvas = ui_test::MakeCanvas(s);
      Widget& track = ui_test::MakeWidget(s, "volume", canvas, {0.5f, 0.5f}, {0, 0}, {400, 40});
      Widget& fillWidget =
          ui_test::MakeWidget(s, "fill", track.gameObject(), {0, 0}, {0, 0}, {0, 0});
      // Stretched over the whole track; the value shows through the sprite's fillAmount, not
      // through the widget's width.
      fillWidget.Stretch();
      fill = &ui_test::AddTo<Sprite>(fillWidget);
      handle = &ui_test::MakeWidget(s, "handle", track.gameObject(), {0, 0.5f}, {0, 0}, {40, 40});
      slider = &ui_test::AddTo<Slider>(track);
      slider->fill = fill;
      slider->handle = handle;
      // Added last, so values logs changes made after the slider is wired up.
      slider->onValueChanged.Add([this](float v) { values.push_back(v); });
    });
  }
  Slider* slider = nullptr;
  Sprite* fill = nullptr;
  Widget* handle = nullptr;
  std::vector<float> values;
};

TEST_F(SliderDrag, TouchingTheTrackJumpsAndDraggingFollowsTheFinger) {
  // 100 units into the 400-unit track: (540 - 440) / 400 = 0.25. The value changes on the press
  // itself, before any move.
  EventSystem::PointerDown(0, 540, 360);
  EXPECT_NEAR(slider->value(), 0.25f, 1e-5f);
  EXPECT_TRUE(slider->dragging());
  // y 300 is also outside the 40-unit-high track (340..380), so the drag must go on after the
  // finger leaves it.
  EventSystem::PointerMove(0, 740, 300);  // vertical movement does not matter
  EXPECT_NEAR(slider->value(), 0.75f, 1e-5f);
  EventSystem::PointerMove(0, 2000, 360);  // past the end: clamped
  EXPECT_FLOAT_EQ(slider->value(), 1.0f);
  EventSystem::PointerUp(0, 2000, 360);
  EXPECT_FALSE(slider->dragging());
  // One call each for 0.25, 0.75 and 1.0; lifting at the last position adds none.
  EXPECT_EQ(values.size(), 3u);
  // The fill and the handle show the value.
  EXPECT_FLOAT_EQ(fill->fillAmount, 1.0f);
  EXPECT_EQ(fill->fillMethod, engine::ui::FillMethod::Horizontal);
  // The handle's centre, not its edge, follows the value, so at 1.0 it sits on the track's end and
  // half of it hangs over.
  EXPECT_NEAR(handle->screenCenter().x, 840.0f, 1e-3f);
}

TEST_F(SliderDrag, GrabbingTheHandleKeepsItsOffset) {
  slider->SetValue(0.5f);  // handle centred at x 640, spanning 620..660
  values.clear();
  // The finger lands 15 right of the handle's centre. A jump to the finger would give (655 - 440)
  // / 400 = 0.5375.
  EventSystem::PointerDown(0, 655, 360);
  EXPECT_FLOAT_EQ(slider->value(), 0.5f);  // no jump
  EventSystem::PointerMove(0, 695, 360);
  // Less the 15-unit offset the centre goes to 680, and (680 - 440) / 400 = 0.6.
  EXPECT_NEAR(slider->value(), 0.6f, 1e-5f);
  EventSystem::PointerUp(0, 695, 360);
}

TEST_F(SliderDrag, RangesWholeNumbersAndDirection) {
  slider->minValue = 0;
  slider->maxValue = 10;
  slider->wholeNumbers = true;
  EventSystem::PointerDown(0, 540, 360);  // a quarter: 2.5 rounds to 2 (halves to even)
  EventSystem::PointerUp(0, 540, 360);
  EXPECT_FLOAT_EQ(slider->value(), 2.0f);
  slider->direction = SliderDirection::RightToLeft;
  // Measured from the right end: (840 - 560) / 400 = 0.7, so 7 of 10; left to right it would be 3.
  // The press must miss the handle, or the value would stay put.
  EventSystem::PointerDown(0, 560, 360);
  EventSystem::PointerUp(0, 560, 360);
  EXPECT_FLOAT_EQ(slider->value(), 7.0f);
  // Setting a value quietly does not call listeners.
  values.clear();
  slider->SetValueWithoutNotify(3);
  EXPECT_TRUE(values.empty());
  // Direction is still RightToLeft, yet 3 in 0..10 reads 0.3: mirroring affects positions on the
  // track, not the normalized value.
  EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.3f);
}

// The steering wheel: a scroll bar whose handle is half the track, 0.5 straight ahead.
class SteeringBar : public Controls {
 protected:
  void SetUp() override {
    Controls::SetUp();
    h.Load([&](engine::Scene& s) {
      auto& canvas = ui_test::MakeCanvas(s);
      Widget& track =
          ui_test::MakeWidget(s, "steeringWheel", canvas, {0.5f, 0.5f}, {0, 0}, {400, 200});
      handle = &ui_test::MakeWidget(s, "wheel", track.gameObject(), {0, 0}, {0, 0}, {0, 0});
      handle->sizeDelta = {0, 0};
      bar = &ui_test::AddTo<ScrollBar>(track);
      // The handle takes size × track = 200 units, leaving 400 - 200 = 200 for it to travel.
      // Values are measured over that travel, not over the whole track.
      bar->size = 0.5f;
      bar->handle = handle;
      bar->SetValue(0.5f);
    });
  }
  ScrollBar* bar = nullptr;
  Widget* handle = nullptr;
};

TEST_F(SteeringBar, DraggingTheHandleMovesTheValueByTheFingersTravel) {
  // Track 440..840, handle 200 long: at 0.5 it spans 540..740.
  EXPECT_NEAR(handle->screenRect().x, 540.0f, 1e-3f);
  EXPECT_NEAR(handle->screenRect().width, 200.0f, 1e-3f);
  // Inside the handle, 60 from its left edge, so it is grabbed without moving.
  EventSystem::PointerDown(0, 600, 360);
  EXPECT_FLOAT_EQ(bar->value(), 0.5f);
  EXPECT_TRUE(bar->dragging());
  EventSystem::PointerMove(0, 550, 360);  // 50 of the 200 units of travel to the left
  EXPECT_NEAR(bar->value(), 0.25f, 1e-5f);
  // The handle's start would be at -60, far left of the track, so the value is clamped to 0.
  EventSystem::PointerMove(0, 0, 360);
  EXPECT_FLOAT_EQ(bar->value(), 0.0f);
  EventSystem::PointerUp(0, 0, 360);
  EXPECT_FALSE(bar->dragging());
}

TEST_F(SteeringBar, TouchingTheTrackBringsTheHandlesMiddleThere) {
  bar->SetValue(0.0f);  // handle spans 440..640
  // Past the handle's end at 640, so this is a press on the bare track, not a grab.
  EventSystem::PointerDown(0, 690, 360);
  // Middle at 690 means the handle starts at 590: (590 - 440) / 200 of travel.
  EXPECT_NEAR(bar->value(), 0.75f, 1e-5f);
  EventSystem::PointerUp(0, 690, 360);
}

TEST_F(SteeringBar, StepsAndAHandleAsLongAsTheTrack) {
  bar->numberOfSteps = 5;
  bar->SetValue(0.3f);
  // Five steps are the values 0, 0.25, 0.5, 0.75 and 1, a spacing of 1 / (5 - 1); 0.3 snaps to the
  // nearest.
  EXPECT_FLOAT_EQ(bar->value(), 0.25f);
  // A handle as long as the track has 400 - 400 = 0 units of travel. Dragging must leave the value
  // alone rather than divide by that zero.
  bar->size = 1.0f;
  bar->SetValue(0.5f);
  EventSystem::PointerDown(0, 500, 360);
  EventSystem::PointerMove(0, 800, 360);
  EventSystem::PointerUp(0, 800, 360);
  EXPECT_FLOAT_EQ(bar->value(), 0.5f);
}

}  // namespace
