/*
 * Settles a race at the finish trigger. The racing rules are looked up lazily, from Update or from
 * the trigger itself, and ReachFinish then handles whichever car arrived. Both cars write the same
 * winner field only while it is empty, so the first arrival keeps it.
 */
#include "game/modes/check_point_racing.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/physics/collider.h"
#include "engine/sound/audio_source.h"
#include "game/core/profile_store.h"
#include "game/modes/mode_racing.h"
#include "game/vehicle/player_handler.h"
#include "game/world/eenemy_car_script.h"

namespace game {

namespace {
constexpr int kRacing = 4;
constexpr float kStopRate = 2.0f;
}  // namespace

Mode_Racing* CheckPointRacing::FindRacing(engine::Scene& scene) {
  for (const auto& o : scene.objects()) {
    if (!o->activeInHierarchy()) continue;
    if (auto* racing = o->GetComponent<Mode_Racing>()) return racing;
  }
  return nullptr;
}

void CheckPointRacing::Update() {
  if (!racingScript && ProfileStore::ReadInt("GameMode") == kRacing)
    racingScript = FindRacing(gameObject().scene());
}

void CheckPointRacing::OnTriggerEnter(engine::Collider& other) {
  // A car may enter before an Update has found the rules, so the lookup is tried here too.
  if (!racingScript && ProfileStore::ReadInt("GameMode") == kRacing)
    racingScript = FindRacing(gameObject().scene());
  ReachFinish(other, racingScript, thisSound);
}

void CheckPointRacing::ReachFinish(engine::Collider& other, Mode_Racing* racing,
                                   engine::AudioSource* sound) {
  engine::GameObject& car = other.gameObject();
  const bool racingMode = ProfileStore::ReadInt("GameMode") == kRacing;
  if (car.CompareTag("Player") && racingMode) {
    // The run tracker sits on or above the collider's object.
    if (sound) sound->Play();
    if (auto* handler = car.GetComponentInParent<PlayerHandler>()) handler->OnGameOver(0.1f);
    // The run has already been ended above, so without racing rules only the result goes
    // unrecorded.
    if (!racing) return;
    // If the opponent came first, "Enemy" stays; either way winner is filled before RaceEnded
    // runs.
    if (racing->winner.empty()) racing->winner = "Player";
    racing->RaceEnded();
  } else if (car.CompareTag("Enemy")) {
    // The opponent stops at the line; its arrival only decides who came first.
    if (auto* driver = car.GetComponentInParent<EenemyCarScript>()) {
      // This happens in every game mode, while the winner below is noted only in racing.
      driver->_speed = 0.0f;
      driver->tempTime = kStopRate;
    }
    if (racingMode && racing && racing->winner.empty()) racing->winner = "Enemy";
  }
}

}  // namespace game
