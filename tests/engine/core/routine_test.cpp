/*
 * Checks when coroutines resume, measured in frames, and what ends them. A component offers small
 * routines that note a step name and the frame number at each stage; the tests start them through
 * the component, step the harness by 0.02 s frames and look up where each step landed. Delayed and
 * repeating calls are tested the same way with counters.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/time.h"
#include "tests/support/scene_harness.h"

using namespace engine;
using testing_support::SceneHarness;

namespace {

class Sequencer : public Component {
 public:
  std::vector<std::pair<std::string, long>> steps;  // step name, frame
  void Mark(const std::string& s) { steps.push_back({s, Time::frameCount}); }

  Routine GameTimeSteps() {
    Mark("start");
    co_await Wait(0.75f);
    Mark("after 0.75");
    co_await Wait(2.0f);
    Mark("after 2");
  }
  Routine RealTimeStep() {
    co_await WaitRealtime(1.0f);
    Mark("real 1");
  }
  Routine Frames() {
    Mark("f0");
    co_await NextFrame();
    Mark("f1");
    co_await NextFrame();
    Mark("f2");
  }
  Routine Child() {
    Mark("child in");
    co_await Wait(0.5f);
    Mark("child out");
  }
  Routine Parent() {
    Mark("parent in");
    // Awaiting another routine runs it at once up to its own first wait, and this one resumes when
    // it ends.
    co_await Child();
    Mark("parent out");
  }
  Routine Forever() {
    while (true) {
      Mark("tick");
      co_await Wait(1.0f);
    }
  }
  // Takes a pointer because the id is known only after StartCoroutine returns, by which time the
  // body has already run to its first wait. It must not read the id before then.
  Routine StopsItself(RoutineId* id) {
    Mark("before");
    co_await NextFrame();
    StopCoroutine(*id);
    Mark("same step continues to its wait");
    co_await NextFrame();
    Mark("never");
  }
};

class RoutineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    h.Load([&](Scene& s) { seq = &s.CreateObject("seq").AddComponent<Sequencer>(); });
  }
  // Gives the frame of the first step with this name, or -1 if it has not been reached.
  long FrameOf(const std::string& name) {
    for (auto& [n, f] : seq->steps) {
      if (n == name) return f;
    }
    return -1;
  }
  SceneHarness h{0.02f};
  Sequencer* seq = nullptr;
};

TEST_F(RoutineTest, RunsAtOnceUpToTheFirstWaitThenCountsGameTime) {
  seq->StartCoroutine(seq->GameTimeSteps());
  ASSERT_EQ(seq->steps.size(), 1u) << "the body runs at once up to its first wait";
  h.Step(37);  // 0.74 s
  EXPECT_EQ(seq->steps.size(), 1u);
  h.Step(1);  // 0.76 s: first frame at or past 0.75
  EXPECT_EQ(FrameOf("after 0.75"), 38);
  h.Step(100);
  // Two seconds are 100 frames of 0.02 s, counted on from frame 38.
  EXPECT_EQ(FrameOf("after 2"), 138);
}

TEST_F(RoutineTest, SlowMotionStretchesGameWaitsButNotRealTimeWaits) {
  Time::timeScale = 0.5f;
  seq->StartCoroutine(seq->GameTimeSteps());
  seq->StartCoroutine(seq->RealTimeStep());
  h.Step(50);  // 1 s real, 0.5 s game
  EXPECT_EQ(FrameOf("after 0.75"), -1);
  EXPECT_EQ(FrameOf("real 1"), 50);
  // At half speed each frame adds 0.01 s of game time, so 75 frames are needed to reach 0.75 s.
  h.Step(25);  // 0.75 s game
  EXPECT_EQ(FrameOf("after 0.75"), 75);
}

TEST_F(RoutineTest, PauseStopsGameWaits) {
  Time::timeScale = 0.0f;
  seq->StartCoroutine(seq->GameTimeSteps());
  seq->StartCoroutine(seq->RealTimeStep());
  // Four seconds of real time, yet game time stands still, so only the real-time wait ends.
  h.Step(200);
  EXPECT_EQ(FrameOf("after 0.75"), -1);
  EXPECT_NE(FrameOf("real 1"), -1);
}

TEST_F(RoutineTest, NextFrameResumesOncePerFrame) {
  // Starts the routine after a frame has passed, so the checks compare frames relative to "f0".
  h.Step();
  seq->StartCoroutine(seq->Frames());
  h.Step(3);
  EXPECT_EQ(FrameOf("f1"), FrameOf("f0") + 1);
  EXPECT_EQ(FrameOf("f2"), FrameOf("f0") + 2);
}

TEST_F(RoutineTest, AwaitingARoutineRunsItToItsEnd) {
  seq->StartCoroutine(seq->Parent());
  EXPECT_EQ(seq->steps.size(), 2u);
  h.Step(25);
  ASSERT_EQ(seq->steps.size(), 4u);
  EXPECT_EQ(seq->steps[2].first, "child out");
  EXPECT_EQ(seq->steps[3].first, "parent out");
  // The parent goes on in the very frame its child ends, with no extra frame between.
  EXPECT_EQ(seq->steps[3].second, seq->steps[2].second);
}

TEST_F(RoutineTest, StopsWithItsOwner) {
  seq->StartCoroutine(seq->Forever());
  h.Step(60);
  size_t before = seq->steps.size();
  seq->gameObject().SetActive(false);
  // The routine is dropped as soon as its owner is deactivated, with no step needed.
  EXPECT_EQ(h.engine().routines().CountOwnedBy(seq), 0);
  seq->gameObject().SetActive(true);
  h.Step(200);
  EXPECT_EQ(seq->steps.size(), before) << "reactivating does not bring a sequence back";

  seq->StartCoroutine(seq->Forever());
  GameObject::Destroy(&seq->gameObject());
  h.Step(200);
  // Looks at the whole scheduler, since the owner is destroyed and can no longer be asked about.
  EXPECT_EQ(h.engine().routines().size(), 0);
}

TEST_F(RoutineTest, StoppingFromInsideTakesEffectAtTheNextWait) {
  RoutineId id = 0;
  id = seq->StartCoroutine(seq->StopsItself(&id));
  h.Step(5);
  // Stopping does not cut the body short: it runs on to its next wait and is never resumed from
  // there.
  EXPECT_NE(FrameOf("same step continues to its wait"), -1);
  EXPECT_EQ(FrameOf("never"), -1);
  EXPECT_FALSE(h.engine().routines().IsRunning(id));
}

TEST_F(RoutineTest, InvokeAndInvokeRepeating) {
  int once = 0, repeated = 0;
  seq->Invoke(
      "Once", [&] { ++once; }, 0.1f);
  seq->InvokeRepeating(
      "Tick", [&] { ++repeated; }, 0.1f, 1.0f);
  EXPECT_TRUE(seq->IsInvoking("Tick"));
  // Four frames make 0.08 s, just short of the 0.1 s delay; the fifth reaches it.
  h.Step(4);
  EXPECT_EQ(once, 0);
  h.Step(1);
  EXPECT_EQ(once, 1);
  EXPECT_EQ(repeated, 1);
  h.Step(150);  // to 3.1 s
  EXPECT_EQ(once, 1);
  EXPECT_EQ(repeated, 4);  // 0.1, 1.1, 2.1, 3.1
  seq->CancelInvoke("Tick");
  EXPECT_FALSE(seq->IsInvoking("Tick"));
  h.Step(100);
  EXPECT_EQ(repeated, 4);
}

TEST_F(RoutineTest, DeactivationCancelsDelayedCalls) {
  int calls = 0;
  seq->InvokeRepeating(
      "Tick", [&] { ++calls; }, 0.0f, 0.1f);
  h.Step(10);
  int seen = calls;
  EXPECT_GT(seen, 0);
  seq->gameObject().SetActive(false);
  // Reactivating at once must not revive the repeating call, just as with routines.
  seq->gameObject().SetActive(true);
  h.Step(50);
  EXPECT_EQ(calls, seen);
}

}  // namespace
