/*
 * Handles a car entering a checkpoint trigger according to the stored game mode. Racing, and
 * opponents in any mode, go to the shared finish-line rule; a player in the time trial gains time
 * and has the next checkpoint created. FindModes fills the script pointer that the current mode
 * needs, and keeps one already set.
 */
#include "game/modes/check_point_script.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/physics/collider.h"
#include "engine/sound/audio_source.h"
#include "game/core/profile_store.h"
#include "game/modes/check_point_racing.h"
#include "game/modes/mode_time_trail.h"

namespace game {

namespace {
constexpr int kRacing = 4;
constexpr int kTimeTrial = 5;
constexpr float kRemoveDelay = 1.0f;
}  // namespace

void CheckPointScript::FindModes() {
  const int mode = ProfileStore::ReadInt("GameMode");
  if (mode == kTimeTrial && !timeTrailScript) {
    for (const auto& o : gameObject().scene().objects()) {
      if (!o->activeInHierarchy()) continue;
      // The first active match ends the search; if there is none the pointer stays null and the
      // next call searches again.
      if ((timeTrailScript = o->GetComponent<Mode_TimeTrail>())) break;
    }
  }
  if (mode == kRacing && !racingScript)
    racingScript = CheckPointRacing::FindRacing(gameObject().scene());
}

void CheckPointScript::Update() { FindModes(); }

void CheckPointScript::OnTriggerEnter(engine::Collider& other) {
  FindModes();
  const int mode = ProfileStore::ReadInt("GameMode");
  if (mode == kRacing || other.gameObject().CompareTag("Enemy")) {
    CheckPointRacing::ReachFinish(other, racingScript, thisSound);
    return;
  }
  if (!other.gameObject().CompareTag("Player") || mode != kTimeTrial || !timeTrailScript) return;
  if (thisSound) thisSound->Play();
  // Each checkpoint adds time and moves the next one further ahead.
  timeTrailScript->timer += kTimeBonus;
  // Raised before InstantiateCheckpoint, so that call already works with the larger value.
  timeTrailScript->newPosition += kGapGrowth;
  timeTrailScript->InstantiateCheckpoint();
  timeTrailScript->ShowTimer();
  // The gate goes a second after the car has passed it.
  engine::GameObject::Destroy(&gameObject(), kRemoveDelay);
}

}  // namespace game
