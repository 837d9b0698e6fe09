#include "engine/sound/sound_system.h"

#include "engine/audio/synth.h"
#include "engine/core/time.h"
#include "engine/graphics/camera.h"
#include "engine/sound/audio_listener.h"

namespace engine {
namespace {
SoundSystem* g_current = nullptr;
}

SoundSystem::SoundSystem(const audio::AudioDeviceOptions& options, bool warmUp) : device_(options) {
  if (!g_current) g_current = this;
  // Nothing is heard from a silent device, so its clips are made only when a source asks.
  if (!warmUp || device_.isSilent()) return;
  for (const std::string& name : audio::Synth::Names()) {
    auto clip = std::make_shared<audio::ClipPtr>();
    WorkerPool::Job job =
        WorkerPool::Background().Submit([name, clip] { *clip = audio::Synth::Make(name); });
    making_.emplace(name, Making{std::move(job), std::move(clip)});
  }
}

SoundSystem::~SoundSystem() {
  if (g_current == this) g_current = nullptr;
  // Clips nobody took yet are not made for a sound system that is gone.
  for (auto& [name, making] : making_) making.job.Cancel();
}

SoundSystem& SoundSystem::Get() {
  if (!g_current) {
    // Lives for the rest of the process, so sources made from it never dangle. It is never
    // destroyed, so it makes clips only when asked: a background maker could outlive main().
    static SoundSystem* fallback =
        new SoundSystem(audio::AudioDeviceOptions{true, 32}, /*warmUp=*/false);
    g_current = fallback;
  }
  return *g_current;
}

void SoundSystem::SetSynthesiseWhenSilent(bool real) {
  if (real == synthesiseWhenSilent_) return;
  synthesiseWhenSilent_ = real;
  if (device_.isSilent()) clips_.clear();
}

audio::ClipPtr SoundSystem::Clip(const std::string& name) {
  auto it = clips_.find(name);
  if (it != clips_.end()) return it->second;
  audio::ClipPtr clip;
  if (auto made = making_.find(name); made != making_.end()) {
    made->second.job.Wait();  // costs a frame only if the clip is asked for before it is ready
    clip = *made->second.clip;
    making_.erase(made);
  } else {
    // Nobody hears a silent device (headless runs, no sound card): a silent clip of the same
    // length plays and ends the same, and the frame that first asks pays no synthesis.
    clip = device_.isSilent() && !synthesiseWhenSilent_ ? audio::Synth::MakeSilent(name)
                                                        : audio::Synth::Make(name);
  }
  clips_[name] = clip;
  return clip;
}

void SoundSystem::AfterLateUpdate() {
  // The listener stands where the player's eye is.
  Transform* ear = nullptr;
  if (AudioListener* l = AudioListener::Active())
    ear = &l->transform();
  else if (Camera* c = Camera::main())
    ear = &c->transform();
  if (ear) {
    device_.listener().SetPose(ear->position(), ear->forward(), ear->up());
  }
  device_.Update(Time::unscaledDeltaTime);
}

}  // namespace engine
