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
  if (!warmUp) return;
  for (const std::string& name : audio::Synth::Names())
    making_.emplace(name,
                    std::async(std::launch::async, [name] { return audio::Synth::Make(name); }));
}

SoundSystem::~SoundSystem() {
  if (g_current == this) g_current = nullptr;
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

audio::ClipPtr SoundSystem::Clip(const std::string& name) {
  auto it = clips_.find(name);
  if (it != clips_.end()) return it->second;
  audio::ClipPtr clip;
  if (auto made = making_.find(name); made != making_.end()) {
    clip = made->second.get();  // waits only if this clip is asked for before it is ready
    making_.erase(made);
  } else {
    clip = audio::Synth::Make(name);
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
    device_.listener().SetPosition(ear->position());
    device_.listener().SetOrientation(ear->forward(), ear->up());
  }
  device_.Update(Time::unscaledDeltaTime);
}

}  // namespace engine
