/*
 * Checks the time trial of game mode 5: the clock's text and colour, the seconds and distance that
 * checkpoints add, and the end of the run at zero. Start loads the scene with 60 seconds and a
 * base gap of 1000, and the expected positions follow from that gap. The clock stands until a test
 * sets gameStarted; after that, time passes through the harness steps and checkpoints are crossed
 * by moving the car.
 */
#include "game/modes/mode_time_trail.h"

#include <gtest/gtest.h>

#include <vector>

#include "content/modes/race_settings.h"
#include "content/modes/time_trial_builder.h"
#include "content/widgets/ui_builder.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "game/core/run_state.h"
#include "tests/game/modes/mode_fixture.h"

namespace {

using game::Mode_TimeTrail;

struct ClockCase {
  float timeLeft;
  const char* reads;
};

// Seconds are rounded, minutes cut: the clock shows :60 from x:59.5 until the minute changes.
TEST(TimeTrailClock, ReadsWholeMinutesAndRoundedSeconds) {
  // For 119.6 the minutes are cut to 1 and the remaining 59.6 seconds round to 60, which gives
  // 01:60 and not 02:00.
  const ClockCase cases[] = {
      {60.0f, "01:00"},  {59.98f, "00:60"}, {59.5f, "00:60"}, {59.49f, "00:59"}, {125.0f, "02:05"},
      {119.6f, "01:60"}, {10.4f, "00:10"},  {0.4f, "00:00"},  {0.0f, "00:00"},
  };
  for (const ClockCase& c : cases)
    EXPECT_EQ(Mode_TimeTrail::ClockText(c.timeLeft), c.reads) << c.timeLeft;
}

class TimeTrailTest : public modes_test::ModeFixture {
 protected:
  void Start() {
    game::ProfileStore::WriteInt("GameMode", 5);
    settings.timeTrialStartTime = 60.0f;
    settings.timeTrialBaseGap = 1000;
    h.Load([this](engine::Scene& s) {
      content::ui::UiBuilder ui(s);
      engine::GameObject& canvas = ui.Canvas("GameplayCanvas");
      content::BuildTimeTrial(s, canvas, settings);
      PlayerCar(s, 600.0f);
    });
    mode = h.FindComponent<Mode_TimeTrail>("TimeTrail");
    ASSERT_NE(mode, nullptr);
    h.Step();
  }
  // An object being destroyed may still be found in the scene, so those are skipped and only live
  // checkpoints count.
  std::vector<float> CheckpointsAt() {
    std::vector<float> z;
    for (engine::GameObject* o : h.scene().FindAll("CheckPoint"))
      if (!o->pendingDestroy() && !o->destroyed()) z.push_back(o->transform().position().z);
    return z;
  }

  content::RaceSettings settings;
  Mode_TimeTrail* mode = nullptr;
};

TEST_F(TimeTrailTest, ClockTurnsToTheWarningColourAtTenSeconds) {
  Start();
  // The colour follows the time left even before the start, while the clock stands.
  for (float left : {10.001f, 10.0f, 3.0f}) {
    mode->timer = left;
    h.Step();
    const engine::Vec4 expected = left > 10.0f ? mode->startColor : mode->endColor;
    EXPECT_EQ(mode->timerLabel->color, expected) << left;
  }
  // Without this the loop above would prove nothing, since equal colours would match either way.
  EXPECT_NE(mode->startColor, mode->endColor);
}

TEST_F(TimeTrailTest, CheckpointsAddTimeAndMoveFurtherAheadEachTime) {
  Start();
  game::TheRun().gameplay.gameStarted = true;
  ASSERT_EQ(CheckpointsAt(), std::vector<float>{2000.0f});

  const float before = mode->timer;
  // The clock runs on while the car is moved: two steps of 0.02 s take 0.04 off the 30 seconds
  // gained.
  MoveCar(2000.0f);
  // 2000 + (1000 + 150) + 5 × 250.
  EXPECT_NEAR(mode->timer, before + 30.0f - 0.04f, 1e-3f);
  EXPECT_FLOAT_EQ(mode->currentPosition, 2000.0f);
  EXPECT_FLOAT_EQ(mode->nextPosition, 4400.0f);
  EXPECT_EQ(mode->timerWidget->alpha, 1.0f);  // the "+30" shows
  h.StepSeconds(1.1);
  EXPECT_EQ(CheckpointsAt(), std::vector<float>{4400.0f});  // the crossed one is gone

  // On the bar the car is where it stands between the two checkpoints.
  MoveCar(3200.0f);
  // 3200 is 1200 into the 2400 between 2000 and 4400, so the car stands half way along the bar, at
  // 250.
  EXPECT_NEAR(mode->guiCarPosition, 250.0f, 1e-3f);

  MoveCar(4400.0f);
  // The second gap is 150 longer than the first: 4400 + 2550 = 6950. The next one grows by 150
  // again.
  MoveCar(6950.0f);
  ASSERT_FLOAT_EQ(mode->currentPosition, 6950.0f);
  // Two checkpoints after the first, the gap is 300 longer: 2700 against 2400.
  EXPECT_FLOAT_EQ(mode->nextPosition - mode->currentPosition, 2400.0f + 300.0f);
}

TEST_F(TimeTrailTest, PauseFreezesTheClockAndSlowMotionSlowsIt) {
  Start();
  game::TheRun().gameplay.gameStarted = true;
  mode->timer = 40.0f;
  engine::Time::timeScale = 0.0f;
  h.Step(100);
  EXPECT_FLOAT_EQ(mode->timer, 40.0f);
  engine::Time::timeScale = 0.5f;
  // 50 steps of 0.02 s at half speed take 0.5 off the clock, 40 to 39.5.
  h.Step(50);  // one real second
  EXPECT_NEAR(mode->timer, 39.5f, 1e-3f);
}

TEST_F(TimeTrailTest, ClockWaitsForTheStartAndEndsTheRunOnceAtZero) {
  Start();
  h.Step(50);
  EXPECT_FLOAT_EQ(mode->timer, 60.0f);
  EXPECT_EQ(mode->timerLabel->text, "01:00");
  game::TheRun().gameplay.gameStarted = true;
  h.Step();
  // One step leaves 59.98: no whole minute any more, and the seconds round up to 60.
  EXPECT_EQ(mode->timerLabel->text, "00:60");
  mode->timer = 0.05f;
  // Ten steps are 0.2 s, well past the 0.05 left, so the clock has to stop at zero and not go
  // negative.
  h.Step(10);
  EXPECT_FLOAT_EQ(mode->timer, 0.0f);
  EXPECT_EQ(mode->timerLabel->text, "00:00");
  EXPECT_TRUE(mode->once);
  EXPECT_TRUE(game::TheRun().gameplay.gameOver);
}

TEST_F(TimeTrailTest, OtherModesHideTheClockAndSwitchTheRulesOff) {
  // Start is not used here because it would write mode 5.
  game::ProfileStore::WriteInt("GameMode", 1);
  h.Load([this](engine::Scene& s) {
    content::ui::UiBuilder ui(s);
    content::BuildTimeTrial(s, ui.Canvas("GameplayCanvas"), settings);
  });
  h.Step();
  EXPECT_FALSE(h.Find("TimeTrail")->activeSelf());
  EXPECT_FALSE(h.Find("TimerDisplay")->activeSelf());
  EXPECT_FALSE(h.Find("TimeTrialBar")->activeSelf());
  EXPECT_TRUE(CheckpointsAt().empty());
}

}  // namespace
