#include "game/modes/mode_free.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/platform/culture.h"
#include "engine/ui/label.h"
#include "game/core/profile_store.h"
#include "game/vehicle/player_handler.h"

namespace game {

namespace {
constexpr int kFreeMode = 6;
}

void Mode_Free::Awake() {
  if (ProfileStore::ReadInt("GameMode") == kFreeMode) {
    if (freeModeTimer) freeModeTimer->gameObject().SetActive(true);
  } else {
    gameObject().SetActive(false);
  }
}

void Mode_Free::Update() {
  // The clock starts with the car, so the start sequence is part of the free run.
  if (!thisPlayer) {
    if (engine::GameObject* car = engine::GameObject::FindWithTag("Player"))
      thisPlayer = car->GetComponentInChildren<PlayerHandler>(true);
    return;
  }
  // The clock in whole seconds.
  if (freeModeTimer) freeModeTimer->text = engine::Culture::Current().Format(freeModeLength, "F0");
  // It counts down in game time: slow motion stretches it, a pause holds it.
  if (freeModeLength >= 0.0f) freeModeLength -= engine::Time::deltaTime;
  // Time is up: the run ends.
  if (freeModeLength <= 0.0f) thisPlayer->OnGameOver(0.1f);
}

}  // namespace game
