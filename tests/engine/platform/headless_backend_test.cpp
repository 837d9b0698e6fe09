/*
 * Drives the main loop with a headless backend. One test queues focus and quit events for chosen
 * frames and reads what a component in the scene was told, the other checks that a pinned wall
 * clock follows the frame time.
 */
#include "engine/platform/headless_backend.h"

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/platform/main_loop.h"
#include "engine/platform/system_clock.h"
#include "tests/support/scene_harness.h"

using namespace engine;

namespace {

class FocusLog : public Component {
 public:
  std::vector<std::string> seen;
  void OnApplicationFocus(bool f) override { seen.push_back(f ? "focus" : "blur"); }
  void OnApplicationPause(bool p) override { seen.push_back(p ? "pause" : "resume"); }
  void OnApplicationQuit() override { seen.push_back("quit"); }
};

TEST(HeadlessBackendTest, QueuedEventsArriveBeforeTheirFrameAndQuitEndsTheLoop) {
  testing_support::SceneHarness h;
  FocusLog* log = nullptr;
  h.Load([&](Scene& s) { log = &s.CreateObject("log").AddComponent<FocusLog>(); });
  HeadlessBackend backend(0.02f);
  backend.Queue(HeadlessBackend::Event::FocusLost, 3);
  backend.Queue(HeadlessBackend::Event::FocusGained, 5);
  backend.Queue(HeadlessBackend::Event::Quit, 10);
  int code =
      RunMainLoop(h.engine(), backend, LoopLimits{.frames = 1000, .seconds = {}, .stopWhen = {}});
  EXPECT_EQ(code, 0);
  // Quit is queued for frame 10 and handled before that frame runs, so 9 is the last one counted.
  // The limit of 1000 frames only stops a loop that misses the event.
  EXPECT_EQ(Time::frameCount, 9);
  EXPECT_EQ(log->seen, (std::vector<std::string>{"blur", "focus", "quit"}));
}

TEST(HeadlessBackendTest, PinnedWallClockMovesWithTheFrames) {
  testing_support::SceneHarness h;
  h.Load([](Scene&) {});
  DateTime start(2026, 12, 23, 16, 5, 9);
  SystemClock::SetFixed(start);
  HeadlessBackend backend(1.0f / 60.0f);
  RunMainLoop(h.engine(), backend, LoopLimits{.frames = {}, .seconds = 125.0, .stopWhen = {}});
  EXPECT_NEAR(static_cast<double>(SystemClock::Now() - start), 125.0, 1.0);
  // The clock is static state, so a pinned time would carry over into later tests.
  SystemClock::UseRealClock();
}

}  // namespace
