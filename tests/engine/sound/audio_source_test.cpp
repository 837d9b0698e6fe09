/*
 * Plays sources on a scene object through a sound system and checks the result both on the source
 * and in what the device recorded or is voicing. The fixture puts a one-off, a loop and a loop
 * that ignores the listener on one car, so a test can change the listener or the car and compare
 * their reactions.
 */
#include "engine/sound/audio_source.h"

#include <gtest/gtest.h>

#include "engine/sound/audio_listener.h"
#include "engine/sound/sound_system.h"
#include "tests/support/scene_harness.h"

using namespace engine;

namespace {

class AudioSourceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    h.engine().AddSystem(&sound);
    h.Load([&](Scene& s) {
      GameObject& car = s.CreateObject("car");
      horn = &car.AddComponent<AudioSource>("horn");
      engineLoop = &car.AddComponent<AudioSource>("engine_loop", true);
      counter = &car.AddComponent<AudioSource>("tick", true);
      counter->ignoreListenerPause = true;
      counter->ignoreListenerVolume = true;
    });
  }
  void TearDown() override {
    // The listener's pause and volume are static and outlive the fixture, so they are put back for
    // the next test.
    AudioListener::SetPause(false);
    AudioListener::SetVolume(1.0f);
  }
  testing_support::SceneHarness h;
  SoundSystem sound{audio::AudioDeviceOptions{true, 32}};
  AudioSource *horn = nullptr, *engineLoop = nullptr, *counter = nullptr;
};

TEST_F(AudioSourceTest, PlaysItsClipAndTheDeviceHearsIt) {
  horn->Play();
  EXPECT_TRUE(horn->isPlaying());
  ASSERT_FALSE(sound.device().recordedAudio().empty());
  EXPECT_EQ(sound.device().recordedAudio().back().clip, "horn");
  h.StepSeconds(3.0);
  EXPECT_FALSE(horn->isPlaying()) << "a one-off clip ends";
}

TEST_F(AudioSourceTest, ListenerPauseHoldsAllButTheSoundsThatIgnoreIt) {
  engineLoop->Play();
  counter->Play();
  AudioListener::SetPause(true);
  AudioListener::SetVolume(0.2f);
  h.Step();
  // Both start false, so a missing voice counts as unheard: the engine may be silent or absent,
  // but the tick must be present at nearly full gain despite the listener volume of 0.2.
  bool engineHeard = false, counterHeard = false;
  for (auto& v : sound.device().Voices()) {
    if (v.clip == "engine_loop") engineHeard = v.params.gain > 0.0f;
    if (v.clip == "tick") counterHeard = v.params.gain > 0.99f;
  }
  EXPECT_FALSE(engineHeard);
  EXPECT_TRUE(counterHeard) << "the wallet tick ignores both pause and volume";
}

TEST_F(AudioSourceTest, SwitchingTheObjectOffStopsItsSounds) {
  engineLoop->Play();
  // No step is run before the check, so deactivation has to stop the source at once.
  engineLoop->gameObject().SetActive(false);
  EXPECT_FALSE(engineLoop->isPlaying());
}

}  // namespace
