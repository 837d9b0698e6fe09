#include "engine/window/frame_pacer.h"

#include <gtest/gtest.h>

using engine::window::FramePacer;
using namespace std::chrono;

namespace {

TEST(FramePacerTest, AnUnknownRefreshPacesAtSixty) {
  EXPECT_DOUBLE_EQ(FramePacer(0.0).rate(), 60.0);
  EXPECT_DOUBLE_EQ(FramePacer(-5.0).rate(), 60.0);
  EXPECT_DOUBLE_EQ(FramePacer(144.0).rate(), 144.0);
  EXPECT_NEAR(duration<double>(FramePacer(50.0).period()).count(), 0.02, 1e-9);
}

// A frame that finished early waits for its slot; frames keep to a steady beat from the first
// one; a frame that ran long is not made up for by hurrying the ones after it.
TEST(FramePacerTest, QuickFramesWaitForTheirSlotAndLateOnesStartTheBeatAfresh) {
  FramePacer pacer(50.0);  // one frame every 20 ms
  const FramePacer::Clock::time_point t0{};
  EXPECT_EQ(pacer.NextDeadline(t0), t0) << "the first frame goes at once";
  EXPECT_EQ(pacer.NextDeadline(t0 + milliseconds(3)), t0 + milliseconds(20));
  EXPECT_EQ(pacer.NextDeadline(t0 + milliseconds(25)), t0 + milliseconds(40))
      << "a little late: the next slot on the beat";
  EXPECT_EQ(pacer.NextDeadline(t0 + milliseconds(63)), t0 + milliseconds(63))
      << "it missed its slot at 60: no wait, and a new beat from now";
  EXPECT_EQ(pacer.NextDeadline(t0 + milliseconds(65)), t0 + milliseconds(83));
  EXPECT_EQ(pacer.NextDeadline(t0 + milliseconds(200)), t0 + milliseconds(200));
  EXPECT_EQ(pacer.NextDeadline(t0 + milliseconds(205)), t0 + milliseconds(220));
}

TEST(FramePacerTest, ItSleepsOutTheFrameAndNotWhenSwitchedOff) {
  FramePacer pacer(100.0);
  pacer.Wait();
  auto start = FramePacer::Clock::now();
  pacer.Wait();
  pacer.Wait();
  EXPECT_GE(FramePacer::Clock::now() - start, milliseconds(15)) << "two 10 ms frames";
  pacer.SetEnabled(false);
  start = FramePacer::Clock::now();
  for (int i = 0; i < 20; ++i) pacer.Wait();
  EXPECT_LT(FramePacer::Clock::now() - start, milliseconds(50));
}

}  // namespace
