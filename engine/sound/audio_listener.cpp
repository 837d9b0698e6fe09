#include "engine/sound/audio_listener.h"

#include "engine/core/scene.h"
#include "engine/sound/sound_system.h"

namespace engine {

float AudioListener::volume() { return SoundSystem::Get().device().listener().volume(); }
void AudioListener::SetVolume(float v) { SoundSystem::Get().device().listener().SetVolume(v); }
bool AudioListener::pause() { return SoundSystem::Get().device().listener().paused(); }
void AudioListener::SetPause(bool p) { SoundSystem::Get().device().listener().SetPaused(p); }

AudioListener* AudioListener::Active() {
  Engine* e = Engine::TryGet();
  if (!e) return nullptr;
  for (Scene* s : {e->scenes().active(), &e->scenes().persistent()}) {
    if (!s) continue;
    for (auto& o : s->objects()) {
      if (o->destroyed() || !o->activeInHierarchy()) continue;
      if (auto* l = o->GetComponent<AudioListener>(); l && l->enabled()) return l;
    }
  }
  return nullptr;
}

}  // namespace engine
