#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <thread>

#include "engine/audio/audio_device.h"
#include "log_capture.h"

namespace engine::audio {
namespace {

// Runs the real OpenAL path on OpenAL Soft's own silent driver, so it works without a sound
// card; skipped where even that cannot open.
class OpenALDeviceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("ALSOFT_DRIVERS", "null", 1);
    device_.emplace(AudioDeviceOptions{false, 4});
    if (device_->isSilent()) GTEST_SKIP() << "OpenAL could not open its null driver";
  }
  // Polls until `done` holds or a generous real-time limit runs out.
  template <class F>
  bool WaitFor(F&& done) {
    for (int i = 0; i < 500; ++i) {
      device_->Update(0.01f);
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
  }
  testing::LogCapture log_;
  std::optional<AudioDevice> device_;
};

TEST_F(OpenALDeviceTest, PlaysPausesAndEndsAClip) {
  AudioSource s = device_->CreateSource();
  s.SetClip(testing::TestClip("short", 0.25));
  s.Play();
  EXPECT_TRUE(s.isPlaying());
  EXPECT_EQ(device_->Voices().size(), 1u);
  EXPECT_TRUE(device_->recordedAudio().empty());
  s.Pause();
  EXPECT_TRUE(device_->Voices().empty());
  s.UnPause();
  EXPECT_EQ(device_->Voices().size(), 1u);
  EXPECT_TRUE(WaitFor([&] { return !s.isPlaying(); })) << "the clip never ended";
  EXPECT_TRUE(device_->Voices().empty());
  EXPECT_EQ(log_.Count(LogLevel::Error), 0);
}

TEST_F(OpenALDeviceTest, SecondDeviceRunsSilentRatherThanStealTheContext) {
  AudioDevice second(AudioDeviceOptions{false, 4});
  EXPECT_TRUE(second.isSilent());
  EXPECT_EQ(log_.Count(LogLevel::Warning), 1);
}

}  // namespace
}  // namespace engine::audio
