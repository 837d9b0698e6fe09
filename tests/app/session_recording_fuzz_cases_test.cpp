// Recorded drives the replay fuzzer found that overflowed a frame comparison, or that the
// replay would have died on: a wall clock the pinned clock cannot hold, or one that runs past
// its last moment while the frames play.
#include <gtest/gtest.h>

#include <string>

#include "app/lib/session_recording.h"
#include "engine/platform/date_time.h"

namespace overtake {
namespace {

const std::string kMax = std::to_string(engine::DateTime::Max().ToSeconds());

struct ReplayCase {
  const char* label;
  std::string body;     // after the first line
  const char* refusal;  // nullptr: the drive is accepted
};

class RecordingFuzzCasesTest : public testing::TestWithParam<ReplayCase> {};

TEST_P(RecordingFuzzCasesTest, IsReadOrRefusedWithItsReason) {
  const ReplayCase& c = GetParam();
  std::string error;
  const auto recording = Recording::Parse("overtake-replay 1\n" + c.body, "drive.replay", error);
  if (c.refusal == nullptr) {
    EXPECT_TRUE(recording.has_value()) << error;
  } else {
    EXPECT_FALSE(recording.has_value());
    EXPECT_EQ(error.rfind("drive.replay:", 0), 0u) << error;
    EXPECT_NE(error.find(c.refusal), std::string::npos) << error;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RecordingFuzzCasesTest,
    testing::Values(
        ReplayCase{"LargestFrameAfterASmallOne", "e 5 focus 1\ne 9223372036854775807 focus 1\n",
                   nullptr},
        ReplayCase{"SmallestFrameAfterTheLargest",
                   "e 9223372036854775807 focus 1\ne -9223372036854775808 focus 1\n",
                   "events out of order"},
        ReplayCase{"ClockBeforeYearOne", "clock -1\nf 1 0x1p-6\n", "bad clock"},
        ReplayCase{"ClockAfterYear9999",
                   "clock " + std::to_string(engine::DateTime::Max().ToSeconds() + 1) + "\n",
                   "bad clock"},
        ReplayCase{"ClockRunsPastYear9999", "clock " + kMax + "\nf 1 0x1p+0\nf 2 0x1p+0\n",
                   "runs past the year 9999"},
        ReplayCase{"ClockEndsOnTheLastMoment",
                   "clock " + std::to_string(engine::DateTime::Max().ToSeconds() - 2) +
                       "\nf 1 0x1p+0\nf 2 0x1p+0\n",
                   nullptr}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace overtake
