/*
 * Plays tweens on one panel in a scene and checks the value they write after a counted number of
 * steps. A play call switches a tween on, each step moves it along and writes to the widget or its
 * transform, and at the end it stops and raises its finished event. Since a step is 0.1 s, the
 * expected values can be worked out by counting steps.
 */
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/ui/tween_alpha.h"
#include "engine/ui/tween_position.h"
#include "engine/ui/tween_rotation.h"
#include "engine/ui/tween_scale.h"
#include "tests/engine/ui/ui_test_scene.h"
#include "tests/support/scene_harness.h"

using engine::Time;
using engine::Vec3;
using engine::ui::Ease;
using engine::ui::TweenAlpha;
using engine::ui::TweenPosition;
using engine::ui::Widget;

namespace {

// A panel with a one-second fade from 0 to 1 and a slide, stepped at 0.1 s frames.
class Tweens : public ::testing::Test {
 protected:
  void SetUp() override {
    h.Load([&](engine::Scene& s) {
      auto& canvas = ui_test::MakeCanvas(s);
      panel = &ui_test::MakeWidget(s, "panel", canvas, {0.5f, 0.5f}, {0, 0}, {100, 100});
      panel->alpha = 0.0f;
      fade = &ui_test::AddTo<TweenAlpha>(*panel);
      fade->from = 0.0f;
      fade->to = 1.0f;
      fade->duration = 1.0f;
      // Counts the calls, so a test can tell a single finish from a repeated one.
      fade->onFinished.Add([this] { ++finished; });
      slide = &ui_test::AddTo<TweenPosition>(*panel);
      slide->from = {0, -100, 0};
      slide->to = {0, 0, 0};
      slide->duration = 0.5f;
    });
  }
  // The time scale is global and would slow or stop the tests that follow.
  void TearDown() override { Time::timeScale = 1.0f; }

  testing_support::SceneHarness h{0.1f};
  Widget* panel = nullptr;
  TweenAlpha* fade = nullptr;
  TweenPosition* slide = nullptr;
  int finished = 0;
};

TEST_F(Tweens, ATweenThatIsNotPlayingLeavesTheValueAlone) {
  EXPECT_FALSE(fade->playing());
  // A value the fade would not write by itself, so any interference would show.
  panel->alpha = 0.3f;
  h.Step(5);
  EXPECT_FLOAT_EQ(panel->alpha, 0.3f);
  EXPECT_FALSE(fade->enabled());
}

TEST_F(Tweens, ForwardRunsToTheEndAndRaisesFinishedOnce) {
  fade->PlayForward();
  EXPECT_TRUE(fade->enabled());
  h.Step(5);
  EXPECT_NEAR(panel->alpha, 0.5f, 1e-4f);
  EXPECT_NEAR(fade->value(), 0.5f, 1e-4f);
  // Eleven steps for a ten-step fade: the spare one takes up rounding in the summed 0.1 s steps
  // and would expose a second finish.
  h.Step(6);
  EXPECT_FLOAT_EQ(panel->alpha, 1.0f);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(fade->playing());

  // At its end, playing forward again shows nothing new and raises nothing.
  panel->alpha = 0.2f;
  // The value set by hand must stay at 0.2: a tween already at its end may not write its end value
  // again.
  fade->PlayForward();
  h.Step(3);
  EXPECT_FLOAT_EQ(panel->alpha, 0.2f);
  EXPECT_EQ(finished, 1);
}

TEST_F(Tweens, ReverseRunsBackFromWhereverItIs) {
  fade->PlayForward();
  h.Step(4);  // 0.4
  fade->PlayReverse();
  h.Step(2);  // back to 0.2
  EXPECT_NEAR(panel->alpha, 0.2f, 1e-4f);
  h.Step(3);
  EXPECT_FLOAT_EQ(panel->alpha, 0.0f);
  // Running back to the start counts as finishing too.
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(fade->playing());
  // Already at the start: reversing again does nothing.
  fade->PlayReverse();
  EXPECT_FALSE(fade->playing());
}

TEST_F(Tweens, ResetToBeginningJumpsToFrom) {
  slide->PlayForward();
  h.Step(3);
  slide->ResetToBeginning();
  // The reset writes the start value at once, without waiting for a step.
  EXPECT_EQ(panel->transform().localPosition(), Vec3(0, -100, 0));
  EXPECT_FLOAT_EQ(slide->factor(), 0.0f);
  // Still playing: it runs the whole way again.
  h.Step(5);
  EXPECT_NEAR(panel->transform().localPosition().y, 0.0f, 1e-3f);
}

TEST_F(Tweens, TheDelayIsWaitedAtEveryStartOfPlay) {
  fade->delay = 0.3f;
  fade->PlayForward();
  h.Step(3);
  // The three steps only use up the 0.3 s delay. The next two do the fading, which gives 0.2.
  EXPECT_NEAR(panel->alpha, 0.0f, 1e-4f);
  h.Step(2);
  EXPECT_NEAR(panel->alpha, 0.2f, 1e-4f);
  // Turning round while playing: no new delay.
  fade->PlayReverse();
  h.Step(1);
  EXPECT_NEAR(panel->alpha, 0.1f, 1e-4f);
  // One step would cover the remaining 0.1; the others leave room for rounding.
  h.Step(3);
  EXPECT_FLOAT_EQ(panel->alpha, 0.0f);
  EXPECT_FALSE(fade->playing());
  // A new play waits again.
  fade->PlayForward();
  h.Step(3);
  EXPECT_NEAR(panel->alpha, 0.0f, 1e-4f);
  h.Step(1);
  EXPECT_NEAR(panel->alpha, 0.1f, 1e-4f);
}

// The near-miss pop-up: reset, show, and fade out after a second; a second near miss within
// that second restarts the whole thing.
TEST_F(Tweens, ARestartedPopUpWaitsItsDelayAgain) {
  fade->from = 1.0f;
  fade->to = 0.0f;
  // The reset has to come before the play. The second pop-up arrives while the fade is still
  // playing, and playing on from there would bring no new delay.
  auto popUp = [&] {
    fade->ResetToBeginning();
    panel->alpha = 1.0f;
    fade->delay = 1.0f;
    fade->PlayForward();
  };
  popUp();
  h.Step(12);  // 1 s of delay, 0.2 s of fading
  EXPECT_NEAR(panel->alpha, 0.8f, 1e-4f);
  popUp();
  // Nine steps stay inside the new 1 s delay, so the panel is still fully visible. Six more make
  // 1.5 s, half a second into the fade, which gives 0.5.
  h.Step(9);
  EXPECT_FLOAT_EQ(panel->alpha, 1.0f);
  h.Step(6);
  EXPECT_NEAR(panel->alpha, 0.5f, 1e-4f);
}

TEST_F(Tweens, GameTimeStopsAtTimeScaleZeroAndRealTimeDoesNot) {
  // Only the slide runs on real time, so with game time stopped its 0.5 s still pass in five steps
  // while the fade stands still.
  slide->ignoreTimeScale = true;
  fade->PlayForward();
  slide->PlayForward();
  Time::timeScale = 0.0f;
  h.Step(5);
  EXPECT_FLOAT_EQ(panel->alpha, 0.0f);
  EXPECT_NEAR(panel->transform().localPosition().y, 0.0f, 1e-3f);
  EXPECT_FALSE(slide->playing());

  // Slow motion runs game-time tweens at its pace.
  Time::timeScale = 0.5f;
  // Four steps of 0.1 s at half speed are 0.2 s of game time.
  h.Step(4);
  EXPECT_NEAR(panel->alpha, 0.2f, 1e-4f);
}

TEST_F(Tweens, EasingShapesTheCurveButKeepsTheEnds) {
  struct Case {
    Ease ease;
    float atHalf;
  } cases[] = {
      {Ease::Linear, 0.5f}, {Ease::EaseIn, 0.25f}, {Ease::EaseOut, 0.75f}, {Ease::EaseInOut, 0.5f}};
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(engine::ui::ApplyEase(c.ease, 0.0f), 0.0f);
    EXPECT_FLOAT_EQ(engine::ui::ApplyEase(c.ease, 0.5f), c.atHalf);
    EXPECT_FLOAT_EQ(engine::ui::ApplyEase(c.ease, 1.0f), 1.0f);
  }
  // Half way, EaseInOut and Linear both give 0.5; only off the middle can they be told apart.
  EXPECT_LT(engine::ui::ApplyEase(Ease::EaseInOut, 0.25f), 0.25f);
}

TEST_F(Tweens, ScaleAndRotationTweensDriveTheTransform) {
  auto& grow = ui_test::AddTo<engine::ui::TweenScale>(*panel);
  grow.from = {1, 1, 1};
  grow.to = {2, 2, 1};
  grow.duration = 0.2f;
  auto& spin = ui_test::AddTo<engine::ui::TweenRotation>(*panel);
  spin.to = {0, 0, 90};
  spin.duration = 0.2f;
  grow.PlayForward();
  spin.PlayForward();
  h.Step(1);
  // One step is half of the 0.2 s: scale 1.5 between 1 and 2, and 45 of the 90 degrees.
  EXPECT_NEAR(panel->transform().localScale().x, 1.5f, 1e-4f);
  EXPECT_NEAR(panel->transform().localEulerAngles().z, 45.0f, 1e-3f);
  h.Step(2);
  EXPECT_NEAR(panel->transform().localEulerAngles().z, 90.0f, 1e-3f);
  EXPECT_EQ(panel->transform().localScale(), Vec3(2, 2, 1));
  // A widget's rectangle on the screen follows: 100 units, doubled and turned, still 200 wide.
  EXPECT_NEAR(panel->screenRect().width, 200.0f, 1e-2f);
}

TEST_F(Tweens, LoopingTweensWrapAndNeverFinish) {
  fade->style = engine::ui::TweenStyle::Loop;
  fade->PlayForward();
  h.Step(13);
  // 1.3 s into a one-second loop is 0.3 of the second round.
  EXPECT_NEAR(panel->alpha, 0.3f, 1e-4f);
  EXPECT_EQ(finished, 0);
  fade->style = engine::ui::TweenStyle::PingPong;
  h.Step(9);  // 0.3 → 1.0 → 0.8
  // A further 0.9 s leads to 1.2, which folds back at the end to 0.8.
  EXPECT_NEAR(panel->alpha, 0.8f, 1e-4f);
  EXPECT_TRUE(fade->playing());
}

}  // namespace
