/*
 * Checks WAV output byte by byte against a tiny known clip, then lets sox read real clips where it
 * is installed. The fixture gives each test its own temporary folder, and the last test covers the
 * clip creation rules that the writer's input must already meet.
 */
#include "engine/audio/wav_writer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/audio/synth.h"
#include "log_capture.h"

namespace engine::audio {
namespace {

uint32_t Le32(const std::vector<unsigned char>& b, size_t at) {
  // The top byte is widened to unsigned before the shift, because a set high bit would otherwise
  // land in the sign bit of an int.
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}

class WavWriterTest : public ::testing::Test {
 protected:
  // The test name in the path keeps tests that run side by side from deleting each other's files.
  std::filesystem::path dir =
      std::filesystem::temp_directory_path() /
      ("overtake_wav_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
       ::testing::UnitTest::GetInstance()->current_test_info()->name());
  void SetUp() override { std::filesystem::create_directories(dir); }
  void TearDown() override { std::filesystem::remove_all(dir); }
};

TEST_F(WavWriterTest, WritesAPlayablePcmFile) {
  const ClipPtr clip = AudioClip::Create("t", AudioClip::kRate22k, {0, 1, -1, 32767, -32768, 258});
  const std::string path = (dir / "t.wav").string();
  ASSERT_TRUE(WavWriter::Write(*clip, path));
  std::ifstream in(path, std::ios::binary);
  const std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)), {});
  // A 44-byte header, then six samples of two bytes each.
  ASSERT_EQ(b.size(), 44u + 12u);
  EXPECT_EQ(std::string(b.begin(), b.begin() + 4), "RIFF");
  // The RIFF size leaves out its own 8-byte prefix, so a file of 56 bytes states 48.
  EXPECT_EQ(Le32(b, 4), 36u + 12u);
  EXPECT_EQ(std::string(b.begin() + 8, b.begin() + 16), "WAVEfmt ");
  EXPECT_EQ(Le32(b, 24), 22050u);
  EXPECT_EQ(Le32(b, 40), 12u);
  // Samples, little-endian two's complement.
  EXPECT_EQ(b[44 + 4], 0xFF);  // -1
  EXPECT_EQ(b[44 + 5], 0xFF);
  // Sample i starts at byte 44 + 2 * i. The -32768 is sample 4, so its high byte is at 44 + 9.
  EXPECT_EQ(b[44 + 9], 0x80);   // -32768
  EXPECT_EQ(b[44 + 10], 0x02);  // 258
  EXPECT_EQ(b[44 + 11], 0x01);
}

TEST_F(WavWriterTest, ReportsAFileItCannotWrite) {
  testing::LogCapture log;
  const ClipPtr clip = AudioClip::Create("t", AudioClip::kRate44k, {1, 2, 3});
  // The folder "missing" is not created, so the file cannot be opened.
  EXPECT_FALSE(WavWriter::Write(*clip, (dir / "missing" / "t.wav").string()));
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST_F(WavWriterTest, SoxReadsEverySynthesisedClip) {
  // Without sox the test is skipped rather than failed, so machines that lack it still pass.
  if (std::system("command -v sox >/dev/null 2>&1") != 0) GTEST_SKIP() << "sox is not installed";
  for (const std::string& name : Synth::Names()) {
    const std::string path = (dir / (name + ".wav")).string();
    ASSERT_TRUE(WavWriter::Write(*Synth::Make(name), path));
    const std::string command = "sox '" + path + "' -n stat 2>/dev/null >/dev/null";
    EXPECT_EQ(std::system(command.c_str()), 0) << name;
  }
}

TEST(AudioClipTest, RefusesClipsItCannotPlay) {
  testing::LogCapture log;
  EXPECT_EQ(AudioClip::Create("empty", AudioClip::kRate44k, {}), nullptr);
  EXPECT_EQ(AudioClip::Create("odd", 48000, {1, 2}), nullptr);
  EXPECT_EQ(log.Count(LogLevel::Error), 2);
  // 11025 samples at 22050 Hz last exactly half a second.
  const ClipPtr ok = AudioClip::Create("ok", AudioClip::kRate22k, std::vector<int16_t>(11025));
  ASSERT_NE(ok, nullptr);
  EXPECT_DOUBLE_EQ(ok->length(), 0.5);
}

}  // namespace
}  // namespace engine::audio
