#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_mixer.h"
#include "log_capture.h"

namespace engine::audio {
namespace {

class SilentDeviceTest : public ::testing::Test {
 protected:
  SilentDeviceTest() : device(MakeOptions()) {}
  static AudioDeviceOptions MakeOptions() {
    AudioDeviceOptions options;
    options.silent = true;
    options.voices = 4;
    return options;
  }
  AudioSource SourceWith(const ClipPtr& clip, bool loop = false) {
    AudioSource source = device.CreateSource();
    source.SetClip(clip);
    source.SetLoop(loop);
    return source;
  }
  void Run(double seconds, double step = 0.02) {
    for (double t = 0.0; t < seconds - 1e-9; t += step) device.Update(static_cast<float>(step));
  }

  testing::LogCapture log;  // made first, so it sees the device open
  AudioDevice device;
  ClipPtr second = testing::TestClip("second", 1.0);
  ClipPtr loop = testing::TestClip("loop", 0.5);
};

TEST_F(SilentDeviceTest, WarnsOnceAndRecordsWhatIsPlayed) {
  EXPECT_TRUE(device.isSilent());
  AudioSource a = SourceWith(second);
  a.SetVolume(0.5f);
  a.SetPitch(1.5f);
  AudioSource b = SourceWith(loop, true);
  device.listener().SetVolume(0.5f);
  for (int i = 0; i < 3; ++i) {
    a.Play();
    b.Play();
    device.listener().SetPaused(i % 2 == 0);
    Run(0.5);
  }
  a.PlayOneShot(loop, 0.5f);
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
  EXPECT_EQ(log.Count(LogLevel::Error), 0);

  const auto& played = device.recordedAudio();
  ASSERT_EQ(played.size(), 7u);
  EXPECT_EQ(played[0].clip, "second");
  EXPECT_FLOAT_EQ(played[0].volume, 0.5f);
  EXPECT_FLOAT_EQ(played[0].gain, 0.25f);  // listener at half volume
  EXPECT_FLOAT_EQ(played[0].pitch, 1.5f);
  EXPECT_FALSE(played[0].loop);
  EXPECT_EQ(played[1].clip, "loop");
  EXPECT_TRUE(played[1].loop);
  EXPECT_TRUE(played[6].oneShot);
  EXPECT_FLOAT_EQ(played[6].volume, 0.25f);
  device.ClearRecordedAudio();
  EXPECT_TRUE(device.recordedAudio().empty());
}

TEST_F(SilentDeviceTest, ClipEndsAfterItsLengthUnlessItLoops) {
  AudioSource once = SourceWith(second);
  AudioSource looped = SourceWith(loop, true);
  AudioSource fast = SourceWith(second);
  fast.SetPitch(2.0f);
  once.Play();
  looped.Play();
  fast.Play();
  Run(0.6);
  EXPECT_TRUE(once.isPlaying());
  EXPECT_FALSE(fast.isPlaying()) << "twice the pitch, half the time";
  Run(0.5);
  EXPECT_FALSE(once.isPlaying());
  EXPECT_TRUE(looped.isPlaying());
  looped.Stop();
  EXPECT_FALSE(looped.isPlaying());
  EXPECT_TRUE(device.Voices().empty());
}

TEST_F(SilentDeviceTest, PauseHoldsThePlaceAndUnpauseCarriesOn) {
  AudioSource s = SourceWith(second);
  s.UnPause();  // nothing to resume
  EXPECT_FALSE(s.isPlaying());
  s.Play();
  Run(0.6);
  s.Pause();
  EXPECT_FALSE(s.isPlaying());
  EXPECT_FLOAT_EQ(s.heardGain(), 0.0f);
  Run(2.0);  // time passes, the clip does not
  s.UnPause();
  EXPECT_TRUE(s.isPlaying());
  Run(0.3);
  EXPECT_TRUE(s.isPlaying());
  Run(0.2);
  EXPECT_FALSE(s.isPlaying());
  // Play restarts from the top, even from a pause.
  s.Play();
  Run(0.6);
  s.Pause();
  s.Play();
  Run(0.6);
  EXPECT_TRUE(s.isPlaying());
}

TEST_F(SilentDeviceTest, ListenerPauseHoldsAllButSourcesThatIgnoreIt) {
  AudioSource held = SourceWith(second);
  AudioSource music = SourceWith(second);
  music.SetIgnoreListenerPause(true);
  AudioSource shots = device.CreateSource();
  held.Play();
  music.Play();
  device.listener().SetPaused(true);
  shots.PlayOneShot(second);
  // Held, yet still "playing": a game restarting a sound when it is not playing must not
  // restart it every paused frame.
  EXPECT_TRUE(held.isPlaying());
  EXPECT_FLOAT_EQ(held.heardGain(), 0.0f);
  EXPECT_FLOAT_EQ(music.heardGain(), 1.0f);
  ASSERT_EQ(device.Voices().size(), 1u);
  EXPECT_EQ(device.Voices()[0].clip, "second");
  Run(1.5);
  EXPECT_TRUE(held.isPlaying());
  EXPECT_FALSE(music.isPlaying());
  // A source told to ignore the pause while held starts sounding at once.
  AudioSource late = SourceWith(second);
  late.Play();
  EXPECT_FLOAT_EQ(late.heardGain(), 0.0f);
  late.SetIgnoreListenerPause(true);
  EXPECT_FLOAT_EQ(late.heardGain(), 1.0f);
  device.listener().SetPaused(false);
  EXPECT_FLOAT_EQ(held.heardGain(), 1.0f);
  EXPECT_EQ(device.Voices().size(), 3u);  // held, late and the one-shot
  Run(1.02);
  EXPECT_FALSE(held.isPlaying());
  EXPECT_TRUE(device.Voices().empty()) << "the one-shot ran its second after the pause too";
}

TEST_F(SilentDeviceTest, ListenerVolumeScalesAllButSourcesThatIgnoreIt) {
  AudioSource engine = SourceWith(loop, true);
  engine.SetVolume(0.8f);
  AudioSource counter = SourceWith(loop, true);
  counter.SetVolume(0.8f);
  counter.SetIgnoreListenerVolume(true);
  engine.Play();
  counter.Play();
  device.listener().SetVolume(0.25f);
  EXPECT_FLOAT_EQ(engine.heardGain(), 0.2f);
  EXPECT_FLOAT_EQ(counter.heardGain(), 0.8f);
  // What the voices are told, not only what the sources report.
  ASSERT_EQ(device.Voices().size(), 2u);
  float gains[2] = {device.Voices()[0].params.gain, device.Voices()[1].params.gain};
  std::sort(gains, gains + 2);
  EXPECT_FLOAT_EQ(gains[0], 0.2f);
  EXPECT_FLOAT_EQ(gains[1], 0.8f);
  device.listener().SetVolume(7.0f);
  EXPECT_FLOAT_EQ(device.listener().volume(), 1.0f);
  engine.SetVolume(-1.0f);
  EXPECT_FLOAT_EQ(engine.volume(), 0.0f);
}

// Loud sounds that meet (the engine at full throttle, the wind, a passing car and a horn) never
// add up to full scale: the mix turns every voice down together at once, leaves a lone sound as
// it is, and comes back up smoothly once the others are gone.
TEST_F(SilentDeviceTest, LoudSoundsTogetherKeepHeadroomAndALoneOneIsLeftAsItIs) {
  // As loud as the game's clips are mastered, and in phase, the worst case for a sum.
  std::vector<int16_t> wave(22050);
  for (size_t i = 0; i < wave.size(); ++i)
    wave[i] = static_cast<int16_t>(27570.0 * std::sin(static_cast<double>(i) * 0.0627));
  ClipPtr loud = AudioClip::Create("loud", AudioClip::kRate22k, wave);
  auto peak = [this] {
    float p = 0.0f;
    for (float s : device.MixedOutput(0.1)) p = std::max(p, std::abs(s));
    return p;
  };
  std::vector<AudioSource> bed;
  for (int i = 0; i < 4; ++i) bed.push_back(SourceWith(loud, true));
  bed[0].Play();
  EXPECT_FLOAT_EQ(device.Voices()[0].params.gain, 1.0f) << "a lone sound plays as set";
  bed[0].Stop();
  for (AudioSource& s : bed) s.Play();  // together, in phase
  EXPECT_LT(peak(), AudioMixer::kHeadroom + 1e-3f);
  EXPECT_GT(peak(), 0.85f) << "turned down to the headroom, not to silence";
  Run(0.5);
  EXPECT_LT(peak(), AudioMixer::kHeadroom + 1e-3f);
  for (int i = 1; i < 4; ++i) bed[i].Stop();
  Run(2.0);
  ASSERT_EQ(device.Voices().size(), 1u);
  EXPECT_FLOAT_EQ(device.Voices()[0].params.gain, 1.0f) << "a lone sound plays as set";
  EXPECT_NEAR(peak(), 0.84f, 0.01f);
}

// Quiet clips (all a silent run makes) need no headroom: the sum over the voices is skipped
// while only they play, and must come back whenever a loud one takes a voice again.
TEST_F(SilentDeviceTest, QuietClipsLeaveTheHeadroomToLoudOnesAsTheyComeAndGo) {
  ClipPtr hush = AudioClip::Create("hush", AudioClip::kRate22k, std::vector<int16_t>(22050, 0));
  ClipPtr loud = AudioClip::Create("loud", AudioClip::kRate22k, std::vector<int16_t>(22050, 32000));
  std::vector<AudioSource> quiet, cars;
  for (int i = 0; i < 2; ++i) quiet.push_back(SourceWith(hush, true));
  for (int i = 0; i < 2; ++i) cars.push_back(SourceWith(loud, true));
  auto gainOf = [this](const char* clip) {
    for (const VoiceState& v : device.Voices()) {
      if (v.clip == clip) return v.params.gain;
    }
    return -1.0f;
  };
  const float ducked = AudioMixer::kHeadroom / (2.0f * loud->peak());
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    for (AudioSource& s : quiet) s.Play();
    EXPECT_FLOAT_EQ(gainOf("hush"), 1.0f);
    for (AudioSource& s : cars) s.Play();
    EXPECT_NEAR(gainOf("loud"), ducked, 1e-5f) << "two loud ones share the headroom";
    for (AudioSource& s : cars) s.Stop();
    Run(2.0);
    EXPECT_FLOAT_EQ(gainOf("hush"), 1.0f) << "the bus comes back up";
    EXPECT_EQ(gainOf("loud"), -1.0f);
    for (AudioSource& s : quiet) s.Stop();
  }
}

// A quiet clip's voice is told only what keeps its time: a pitch or looping changed while it
// plays must still reach it, however it moves about the listener meanwhile.
TEST_F(SilentDeviceTest, AQuietClipKeepsTimeByThePitchAndLoopingGivenWhileItPlays) {
  ClipPtr hush = AudioClip::Create("hush", AudioClip::kRate22k, std::vector<int16_t>(22050, 0));
  AudioSource slowed = SourceWith(hush);
  AudioSource looped = SourceWith(hush, true);
  for (AudioSource* s : {&slowed, &looped}) {
    s->SetSpatialBlend(1.0f);
    s->Play();
  }
  Run(0.5);
  slowed.SetPitch(0.5f);
  for (float z : {10.0f, -20.0f, 30.0f}) {
    slowed.SetPosition({0.0f, 0.0f, z});
    device.listener().SetPose({1.0f, 0.0f, z}, {0.0f, 0.0f, 1.0f}, {0.0f, 1.0f, 0.0f});
    Run(0.3);
  }
  EXPECT_TRUE(slowed.isPlaying()) << "0.5 s at full pitch and 0.9 s at half";
  Run(0.2);
  EXPECT_FALSE(slowed.isPlaying());
  ASSERT_TRUE(looped.isPlaying());
  looped.SetLoop(false);
  Run(1.0);
  EXPECT_FALSE(looped.isPlaying()) << "looping switched off ends it within one more pass";
}

// Gains are kept between changes (every change of one source sums every voice again): each
// thing a gain depends on must reach the voices and the headroom at once.
TEST_F(SilentDeviceTest, VoicesFollowTheListenerTheVolumeAndEachSourceAtOnce) {
  std::vector<int16_t> wave(22050, 32000);
  ClipPtr loud = AudioClip::Create("loud", AudioClip::kRate22k, wave);
  const float peak = loud->peak();
  std::vector<AudioSource> cars;
  for (float z : {-60.0f, 60.0f}) {
    cars.push_back(SourceWith(loud, true));
    cars.back().SetSpatialBlend(1.0f);
    cars.back().SetDistances(10.0f, 1000.0f);
    cars.back().SetRolloff(Rolloff::Inverse);
    cars.back().SetPosition({0.0f, 0.0f, z});
    cars.back().Play();
  }
  auto voiceGain = [this](size_t i) { return device.Voices().at(i).params.gain; };
  auto bus = [&] { return voiceGain(0) / cars[0].heardGain(); };
  ASSERT_EQ(device.Voices().size(), 2u);
  EXPECT_NEAR(cars[0].heardGain(), 10.0f / 60.0f, 1e-5f);
  EXPECT_FLOAT_EQ(bus(), 1.0f) << "two far cars fit in the headroom";

  // The listener drives up between them: both are heard louder, and the bus makes room.
  device.listener().SetPose({0.0f, 0.0f, 58.0f}, {0.0f, 0.0f, 1.0f}, {0.0f, 1.0f, 0.0f});
  EXPECT_NEAR(cars[1].heardGain(), 1.0f, 1e-5f);
  EXPECT_NEAR(cars[0].heardGain(), 10.0f / 118.0f, 1e-5f);
  ASSERT_GT((1.0f + 10.0f / 118.0f) * peak, AudioMixer::kHeadroom);
  const float demand = (cars[0].heardGain() + cars[1].heardGain()) * peak;
  EXPECT_NEAR(bus(), AudioMixer::kHeadroom / demand, 1e-5f);
  EXPECT_NEAR(voiceGain(1), cars[1].heardGain() * bus(), 1e-5f);
  EXPECT_NEAR(device.Voices()[1].params.position.z, -2.0f, 1e-5f);

  // Turning round moves where they are heard, not how loud.
  const float before = cars[1].heardGain();
  device.listener().SetOrientation({0.0f, 0.0f, -1.0f}, {0.0f, 1.0f, 0.0f});
  EXPECT_FLOAT_EQ(cars[1].heardGain(), before);
  EXPECT_NEAR(device.Voices()[1].params.position.z, 2.0f, 1e-5f);

  // One source turned down is heard so at once, the other stays as it was.
  cars[1].SetVolume(0.25f);
  EXPECT_NEAR(cars[1].heardGain(), 0.25f * before, 1e-5f);
  EXPECT_NEAR(cars[0].heardGain(), 10.0f / 118.0f, 1e-5f);
  device.listener().SetVolume(0.5f);
  EXPECT_NEAR(cars[1].heardGain(), 0.125f * before, 1e-5f);
  EXPECT_NEAR(cars[0].heardGain(), 0.5f * 10.0f / 118.0f, 1e-5f);
  Run(2.0);
  EXPECT_FLOAT_EQ(bus(), 1.0f) << "back up once there is room again";
  EXPECT_NEAR(voiceGain(1), cars[1].heardGain(), 1e-5f);
}

TEST_F(SilentDeviceTest, BusySoundsShareTheVoicesLoudestFirst) {
  std::vector<AudioSource> quiet;
  for (int i = 0; i < 4; ++i) {
    quiet.push_back(SourceWith(loop, true));
    quiet.back().SetVolume(0.1f);
    quiet.back().Play();
  }
  AudioSource loud = SourceWith(second);
  loud.Play();
  ASSERT_EQ(device.Voices().size(), 4u);
  int loudVoices = 0;
  for (const VoiceState& v : device.Voices()) loudVoices += v.clip == "second";
  EXPECT_EQ(loudVoices, 1) << "the loud sound takes a quiet one's voice";
  // The one that lost its voice keeps playing and gets a voice back when one frees.
  for (const AudioSource& q : quiet) EXPECT_TRUE(q.isPlaying());
  Run(1.1);
  EXPECT_FALSE(loud.isPlaying());
  EXPECT_EQ(device.Voices().size(), 4u);
  for (const VoiceState& v : device.Voices()) EXPECT_EQ(v.clip, "loop");
}

TEST_F(SilentDeviceTest, DestroyingASourceStopsItsSounds) {
  {
    AudioSource s = SourceWith(loop, true);
    s.Play();
    s.PlayOneShot(second);
    AudioSource moved = std::move(s);
    EXPECT_TRUE(moved.isPlaying());
    EXPECT_FALSE(s.isPlaying());  // NOLINT: a moved-from source is inert
    EXPECT_EQ(device.Voices().size(), 2u);
  }
  EXPECT_TRUE(device.Voices().empty());
}

TEST(SilentDeviceLifetimeTest, SourceMayOutliveItsDevice) {
  testing::LogCapture log;
  std::optional<AudioSource> source;
  {
    AudioDevice device(AudioDeviceOptions{true, 8});
    source.emplace(device.CreateSource());
    source->SetClip(testing::TestClip("c", 0.2));
    source->Play();
  }
  EXPECT_TRUE(source->isPlaying());
  source->Stop();
  EXPECT_FALSE(source->isPlaying());
}

}  // namespace
}  // namespace engine::audio
