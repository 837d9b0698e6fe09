#include "game/world/general.h"

#include "engine/core/time.h"
#include "engine/sound/audio_listener.h"
#include "game/core/profile_store.h"

namespace game {

void General::Awake() {
  engine::Time::timeScale = 1.0f;
  if (ProfileStore::Contains("VOLUME"))
    engine::AudioListener::SetVolume(ProfileStore::ReadFloat("VOLUME"));
}

void General::OnApplicationFocus(bool hasFocus) {
  engine::Time::timeScale = hasFocus ? 1.0f : 0.0f;
}

}  // namespace game
