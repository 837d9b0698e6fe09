/*
 * Turns engine callbacks into profile saves and logs a run of failures once, then once more when
 * saving recovers.
 */
#include "game/core/profile_autosave.h"

#include "engine/core/log.h"
#include "game/core/profile_store.h"

namespace game {

void ProfileAutosave::Save(bool now) {
  // With no profile open the store returns false, which would count as a failed save.
  if (!ProfileStore::IsOpen()) return;
  bool ok = now ? ProfileStore::Flush() : ProfileStore::EndOfFrame();
  if (ok) {
    if (failing_) engine::Log::Info("profile: saving works again");
    failing_ = false;
    return;
  }
  // Counts every failed attempt: three in a row add 3 but log one error.
  ++failedSaves_;
  if (!failing_) {
    engine::Log::Error("profile: could not save to ", ProfileStore::Path().string(),
                       "; changes stay in memory and are retried every frame");
  }
  failing_ = true;
}

void ProfileAutosave::EndOfFrame() { Save(false); }

void ProfileAutosave::OnApplicationPause(bool paused) {
  if (paused) Save(true);
}

void ProfileAutosave::OnApplicationFocus(bool hasFocus) {
  if (!hasFocus) Save(true);
}

void ProfileAutosave::OnApplicationQuit() { Save(true); }

}  // namespace game
