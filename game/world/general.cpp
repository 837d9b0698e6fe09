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
  if (!hasFocus) {
    // A second loss without a gain between keeps the scale of the first.
    if (!frozenForFocus_) scaleBeforeFocusLost_ = engine::Time::timeScale;
    frozenForFocus_ = true;
    engine::Time::timeScale = 0.0f;
    return;
  }
  if (!frozenForFocus_) return;
  frozenForFocus_ = false;
  // Coming back restores what the player left: a run paused in the pause menu or on a tutorial
  // page stays paused, slow motion stays slow. Whatever set the scale since then wins.
  if (engine::Time::timeScale == 0.0f) engine::Time::timeScale = scaleBeforeFocusLost_;
}

}  // namespace game
