#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "app/lib/autopilot.h"
#include "content/game_content.h"
#include "content/gameplay_scene.h"
#include "engine/audio/audio_mixer.h"
#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/physics/physics_world.h"
#include "engine/sound/audio_listener.h"
#include "engine/sound/sound_system.h"
#include "game/core/game_tuning.h"
#include "game/core/profile_store.h"

namespace {

// After every frame, listens to what the sound card would play until the next one.
class MixMeter : public engine::EngineSystem {
 public:
  explicit MixMeter(engine::SoundSystem& sound) : sound_(sound) {}
  void AfterLateUpdate() override {
    for (float s : sound_.device().MixedOutput(1.0 / 60.0)) {
      const float level = std::abs(s);
      peak = std::max(peak, level);
      if (level >= 1.0f) ++fullScale;
    }
  }
  float peak = 0.0f;
  int fullScale = 0;

 private:
  engine::SoundSystem& sound_;
};

// The whole bed of a drive at full throttle, flat out and boosting through traffic (the engine,
// the boost's rush of wind, passing cars' hums, horns, near-miss whooshes, the music): it is
// mixed with headroom, and no sample reaches full scale. (The pool's forty engine hums, each held
// at its far level wherever the car was, once added up to five times full scale.)
TEST(MixHeadroomTest, AFlatOutDriveThroughTrafficNeverReachesFullScale) {
  game::ProfileStore::OpenInMemory();
  game::GameTuning::LoadFrom(std::string(OVERTAKE_DATA_DIR) + "/tuning.json");
  content::GameContent::Load(OVERTAKE_DATA_DIR);
  game::ProfileStore::WriteInt("GameMode", 6);  // free mode: no crash ends the drive
  game::ProfileStore::WriteInt("GameplayTutorial", 1);
  game::ProfileStore::WriteInt("AccType", 0);  // the gas held down all the way
  engine::Random::InitState(1);
  {
    engine::Engine engine;
    engine::PhysicsWorld physics;
    engine.AddSystem(&physics);
    // The process's sound (a silent device in tests), with the real clips to listen to.
    engine::SoundSystem& sound = engine::SoundSystem::Get();
    sound.SetSynthesiseWhenSilent(true);
    engine::AudioListener::SetPause(false);
    engine::AudioListener::SetVolume(1.0f);
    engine.AddSystem(&sound);
    overtake::Autopilot autopilot;
    engine.AddSystem(&autopilot);
    MixMeter meter(sound);
    engine.AddSystem(&meter);
    engine.scenes().Register(3, "HighwayDay",
                             [](engine::Scene& s) { content::BuildGameplayScene(s, {}); });
    engine.LoadSceneNow(3);
    for (int frame = 0; frame < 60 * 40; ++frame) engine.Frame(1.0f / 60.0f);

    EXPECT_EQ(meter.fullScale, 0) << "samples at full scale; the loudest was " << meter.peak;
    EXPECT_LE(meter.peak, engine::audio::AudioMixer::kHeadroom + 1e-3f);
    EXPECT_GT(meter.peak, 0.3f) << "the drive is heard, not silenced";
    engine.RemoveSystem(&sound);
    sound.SetSynthesiseWhenSilent(false);
  }
  game::ProfileStore::Close();
}

}  // namespace
