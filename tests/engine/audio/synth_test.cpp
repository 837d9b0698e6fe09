/*
 * Checks that the generated sounds are usable in play and that the mastering helpers give exact
 * numbers on small hand-made buffers. Two parameterised suites take their cases from Synth itself,
 * one over the listed names and one over the names flagged as loops, so a newly listed clip is
 * covered without touching the tests. Samples are turned into floats where loudness or filtering
 * is measured, while peaks, equality and loop seams are checked on the raw 16-bit values.
 */
#include "engine/audio/synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>

#include "engine/audio/clip_mastering.h"
#include "log_capture.h"

namespace engine::audio {
namespace {

// -1 dBFS in 16-bit.
constexpr int kMinus1dB = 29204;

// Dividing by 32768 maps the 16-bit range to -1.0 up to just under 1.0, the scale on which 0 dB is
// full level.
std::vector<float> ToFloat(const AudioClip& clip) {
  std::vector<float> out;
  for (int16_t s : clip.samples()) out.push_back(s / 32768.0f);
  return out;
}

class SynthClipTest : public ::testing::TestWithParam<std::string> {};

TEST_P(SynthClipTest, IsAudibleAndPeaksBelowMinusOneDb) {
  const ClipPtr clip = Synth::Make(GetParam());
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->name(), GetParam());
  EXPECT_GT(clip->length(), 0.04);
  EXPECT_LT(clip->length(), 15.0);
  int peak = 0;
  for (int16_t s : clip->samples()) peak = std::max(peak, std::abs(static_cast<int>(s)));
  // The comparison is strict, so a peak of exactly 29204 already fails.
  EXPECT_LT(peak, kMinus1dB) << "a sample reaches -1 dBFS";
  // Loud enough to be heard at full volume, and within the band every other clip sits in.
  const float loudDb = 20.0f * std::log10(mastering::Loudness(ToFloat(*clip), clip->sampleRate()));
  EXPECT_GT(loudDb, -26.0f);
  EXPECT_LT(loudDb, -8.0f);
}

TEST_P(SynthClipTest, IsTheSameEveryTimeAndAsLongAsItsSilentCopy) {
  const ClipPtr a = Synth::Make(GetParam());
  const ClipPtr b = Synth::Make(GetParam());
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->samples(), b->samples());
  const ClipPtr silent = Synth::MakeSilent(GetParam());
  ASSERT_NE(silent, nullptr);
  // The silent copy has to last as long as the real clip. Its length is declared rather than
  // measured, so changing the length of a sound means updating that count too.
  EXPECT_EQ(silent->sampleCount(), a->sampleCount()) << "the declared sample count is stale";
  EXPECT_EQ(silent->sampleRate(), a->sampleRate());
}

// The clip name becomes part of the test name, so it may hold only letters, digits and
// underscores, and must be unique.
INSTANTIATE_TEST_SUITE_P(AllClips, SynthClipTest, ::testing::ValuesIn(Synth::Names()),
                         [](const auto& info) { return info.param; });

// A loop that IsLoop does not flag would slip past the seam test, which is why the known loops are
// also listed by hand further down.
std::vector<std::string> LoopNames() {
  std::vector<std::string> loops;
  for (const std::string& n : Synth::Names()) {
    if (Synth::IsLoop(n)) loops.push_back(n);
  }
  return loops;
}

class SynthLoopTest : public ::testing::TestWithParam<std::string> {};

TEST_P(SynthLoopTest, JoinsWithoutAStep) {
  const ClipPtr clip = Synth::Make(GetParam());
  ASSERT_NE(clip, nullptr);
  const auto& s = clip->samples();
  const size_t n = s.size();
  // The jump from the last sample back to the first must look like the steps just before it;
  // a seam shows up as a step far larger than its neighbours.
  int before = 0;
  // Takes the largest of the last 32 steps in the clip. The subtraction is unsigned, so it relies
  // on a clip of at least 33 samples.
  for (size_t i = n - 33; i + 1 < n; ++i) before = std::max(before, std::abs(s[i + 1] - s[i]));
  const int wrap = std::abs(s[0] - s[n - 1]);
  // The fixed 60 keeps a quiet ending from failing over tiny steps. With a largest step of 100, a
  // wrap of up to 260 passes.
  EXPECT_LE(wrap, 2 * before + 60) << "wrap " << wrap << " vs " << before;
}

INSTANTIATE_TEST_SUITE_P(Loops, SynthLoopTest, ::testing::ValuesIn(LoopNames()),
                         [](const auto& info) { return info.param; });

TEST(SynthTest, OffersEverySoundTheGameUses) {
  const std::vector<std::string> names = Synth::Names();
  const std::set<std::string> have(names.begin(), names.end());
  for (const char* wanted :
       {"engine_loop", "horn", "siren_loop", "crash", "skid_loop", "whoosh", "coin", "checkpoint",
        "level_up", "tick", "label_slide", "menu_click", "music_drive", "music_menu"}) {
    EXPECT_TRUE(have.count(wanted)) << wanted;
  }
  // The set drops repeats, so the sizes differ as soon as one name appears twice.
  EXPECT_EQ(have.size(), names.size()) << "a name is listed twice";
  for (const char* loop : {"engine_loop", "siren_loop", "skid_loop", "music_drive", "music_menu"}) {
    EXPECT_TRUE(Synth::IsLoop(loop)) << loop;
  }
}

TEST(SynthTest, UnknownNameGivesNoClipAndSaysSo) {
  testing::LogCapture log;
  EXPECT_EQ(Synth::Make("kazoo"), nullptr);
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST(SynthTest, EngineLoopIsLowAndTonal) {
  // The engine's pitch is raised with speed, so at pitch 1 its energy must sit low: most of it
  // below 1.5 kHz, not a hiss.
  const ClipPtr clip = Synth::Make("engine_loop");
  ASSERT_NE(clip, nullptr);
  const std::vector<float> x = ToFloat(*clip);
  double total = 0.0, low = 0.0, y = 0.0;
  // Coefficient of a one-pole low-pass at 1500 Hz. At a rate of 44100 Hz it is about 0.81, so each
  // output keeps 81% of the last one and takes 19% of the new sample.
  const double a = std::exp(-2.0 * 3.14159265 * 1500.0 / clip->sampleRate());
  for (float v : x) {
    y = (1.0 - a) * v + a * y;
    total += v * v;
    low += y * y;
  }
  // A silent clip fails too, since 0 / 0 is not a number and compares false.
  EXPECT_GT(low / total, 0.6);
}

TEST(MasteringTest, LevelIsSetByLoudnessUnlessAPeakWouldPassTheCeiling) {
  const int rate = 1000;
  std::vector<float> steady(1000);
  // Swinging between -0.1 and 0.1 gives an RMS of 0.1, which is -20 dB. The buffer is already at
  // the requested level and must come back unchanged.
  for (size_t i = 0; i < steady.size(); ++i) steady[i] = i % 2 ? 0.1f : -0.1f;
  mastering::SetLevel(steady, rate, -20.0f);
  EXPECT_NEAR(steady[0], -0.1f, 1e-4f);

  // By plain RMS this buffer sits near -36 dB, and raising it to -6 dB would push the spike to
  // about 15. The ceiling therefore decides the gain, and the spike lands exactly on it.
  std::vector<float> spiky(1000, 0.001f);
  spiky[500] = 0.5f;
  mastering::SetLevel(spiky, rate, -6.0f);
  EXPECT_NEAR(spiky[500], mastering::kCeiling, 1e-5f);
}

TEST(MasteringTest, CrossfadedLoopStartsWhereTheTailLeftOff) {
  std::vector<float> ramp(120);
  for (size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<float>(i);
  // The 20 samples past the loop length are blended into its start. Sample 0 is then purely the
  // tail's 100, which follows the 99 at the end, and sample 50 lies beyond the fade and keeps its
  // value.
  const std::vector<float> loop = mastering::LoopWithCrossfade(ramp, 100, 20, false);
  ASSERT_EQ(loop.size(), 100u);
  EXPECT_FLOAT_EQ(loop[0], 100.0f);  // the sample after the loop's last one
  EXPECT_FLOAT_EQ(loop[99], 99.0f);
  EXPECT_FLOAT_EQ(loop[50], 50.0f);
}

TEST(MasteringTest, WrappedPartsAndEchoesCarryOverTheLoopPoint) {
  std::vector<float> loop(10, 0.0f);
  // Starting at 8 in a loop of 10, the third value has no room left and wraps to index 0, scaled
  // by 2 like the others.
  mastering::AddWrapped(loop, 8, {1.0f, 2.0f, 3.0f}, 2.0f);
  EXPECT_FLOAT_EQ(loop[8], 2.0f);
  EXPECT_FLOAT_EQ(loop[9], 4.0f);
  EXPECT_FLOAT_EQ(loop[0], 6.0f);

  std::vector<float> click(10, 0.0f);
  click[7] = 1.0f;
  mastering::LoopEcho(click, 5, 0.5f, 1.0f);
  // Repeats every 5 samples round the loop: 7 -> 2 -> 7 ...
  EXPECT_GT(click[2], 0.9f);
  // The click itself is only 1.0, so passing 1.4 takes an echo that has gone right round the loop
  // and been added on top.
  EXPECT_GT(click[7], 1.4f);
  EXPECT_FLOAT_EQ(click[0], 0.0f);
}

}  // namespace
}  // namespace engine::audio
