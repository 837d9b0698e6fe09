/*
 * Tests how a frame's real time becomes scaled time and a number of fixed steps. A table feeds the
 * pure timing function with carried-over time, frame length and time scale; a second test then
 * runs whole frames through the harness and checks the static clock. There, each stage builds on
 * the totals of the one before.
 */
#include "engine/core/time.h"

#include <gtest/gtest.h>

#include "tests/support/scene_harness.h"

using namespace engine;

namespace {

struct TimingCase {
  const char* name;
  double accumulator;
  float realDelta;
  float timeScale;
  int steps;
  double accumulatorAfter;
  // Lets the test framework print the case name instead of the raw bytes of the struct.
  friend void PrintTo(const TimingCase& c, std::ostream* os) { *os << c.name; }
};

class FrameTimingTable : public ::testing::TestWithParam<TimingCase> {};

TEST_P(FrameTimingTable, StepsAndLeftover) {
  const TimingCase& c = GetParam();
  // All cases share a fixed step of 0.02 s and a longest accepted frame of one third of a second.
  FrameTiming t = ComputeFrameTiming(c.accumulator, c.realDelta, c.timeScale, 0.02f, 1.0f / 3.0f);
  EXPECT_EQ(t.fixedSteps, c.steps);
  EXPECT_NEAR(t.accumulator, c.accumulatorAfter, 1e-6);
  EXPECT_NEAR(t.scaledDelta, std::min(c.realDelta, 1.0f / 3.0f) * c.timeScale, 1e-7);
  EXPECT_GE(t.interpolation, 0.0f);
  EXPECT_LE(t.interpolation, 1.0f);
}

// In the carry case 1/60 + 1/60 = 0.0333, enough for one step with 0.0133 left. In the long frame
// 2 s is cut to 0.333, where 16 steps would fit, yet only 8 run and the remainder is dropped.
INSTANTIATE_TEST_SUITE_P(
    Cases, FrameTimingTable,
    ::testing::Values(TimingCase{"exactly_one_step", 0.0, 0.02f, 1.0f, 1, 0.0},
                      TimingCase{"sixty_hz_first_frame", 0.0, 1.0f / 60, 1.0f, 0, 1.0 / 60},
                      TimingCase{"sixty_hz_carry", 1.0 / 60, 1.0f / 60, 1.0f, 1, 2.0 / 60 - 0.02},
                      TimingCase{"slow_motion_half", 0.0, 0.02f, 0.5f, 0, 0.01},
                      TimingCase{"paused", 0.015, 0.02f, 0.0f, 0, 0.015},
                      TimingCase{"long_frame_clamped", 0.0, 2.0f, 1.0f, 8, 0.0},
                      TimingCase{"hundred_twenty_hz", 0.0, 1.0f / 120, 1.0f, 0, 1.0 / 120}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TimeTest, FrameLoopScalesTimeAndRunsFixedStepsAtFiftyHertz) {
  testing_support::SceneHarness h(1.0f / 60.0f);
  class Counter : public Component {
   public:
    int fixed = 0;
    float fixedDelta = 0;
    void FixedUpdate() override {
      ++fixed;
      // Read inside the hook, because deltaTime holds the fixed step only while fixed steps run.
      fixedDelta = Time::deltaTime;
    }
  };
  Counter* c = nullptr;
  h.Load([&](Scene& s) { c = &s.CreateObject("c").AddComponent<Counter>(); });
  h.Step(60);
  EXPECT_EQ(c->fixed, 50);
  EXPECT_FLOAT_EQ(c->fixedDelta, 0.02f) << "inside a fixed step the step time is 0.02";
  EXPECT_NEAR(Time::time, 1.0, 1e-5);

  Time::timeScale = 0.5f;
  h.Step(60);
  // One real second at half speed is 0.5 s of game time, so 25 steps join the first 50.
  EXPECT_EQ(c->fixed, 75) << "slow motion runs fewer fixed steps";
  EXPECT_NEAR(Time::deltaTime, 0.5f / 60.0f, 1e-7);
  EXPECT_NEAR(Time::unscaledDeltaTime, 1.0f / 60.0f, 1e-7);

  Time::timeScale = 0.0f;
  double before = Time::time;
  h.Step(60);
  EXPECT_EQ(c->fixed, 75);
  // Exact equality: a paused frame must add nothing at all.
  EXPECT_EQ(Time::time, before);
  EXPECT_EQ(Time::deltaTime, 0.0f);
  // Unscaled time counts all 180 frames, including the slowed and paused ones.
  EXPECT_NEAR(Time::unscaledTime, 3.0, 1e-4);
}

}  // namespace
