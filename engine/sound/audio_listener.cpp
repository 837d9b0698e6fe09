/*
 * Finds the component the game is heard from through a list of the AudioListener objects that
 * exist, which constructors and destructors keep up to date. Volume and pause live in the sound
 * device's listener, so they are shared and need no component.
 */
#include "engine/sound/audio_listener.h"

#include <vector>

#include "engine/core/scene.h"
#include "engine/sound/sound_system.h"

namespace engine {

float AudioListener::volume() { return SoundSystem::Get().device().listener().volume(); }
void AudioListener::SetVolume(float v) { SoundSystem::Get().device().listener().SetVolume(v); }
bool AudioListener::pause() { return SoundSystem::Get().device().listener().paused(); }
void AudioListener::SetPause(bool p) { SoundSystem::Get().device().listener().SetPaused(p); }

namespace {

std::vector<AudioListener*>& Listeners() {
  // Created on first use, so it exists before the first constructor adds to it.
  static std::vector<AudioListener*> listeners;
  return listeners;
}

}  // namespace

AudioListener::AudioListener() { Listeners().push_back(this); }

AudioListener::~AudioListener() { std::erase(Listeners(), this); }

AudioListener* AudioListener::Active() {
  Engine* e = Engine::TryGet();
  if (!e) return nullptr;
  for (Scene* s : {e->scenes().active(), &e->scenes().persistent()}) {
    if (!s) continue;
    for (AudioListener* l : Listeners()) {
      GameObject& o = l->gameObject();
      // Within a scene the earliest constructed match wins.
      if (&o.scene() == s && !o.destroyed() && o.activeInHierarchy() && l->enabled()) return l;
    }
  }
  return nullptr;
}

}  // namespace engine
