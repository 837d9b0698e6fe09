#include "game/vehicle/crash_effect.h"

#include "engine/core/game_object.h"
#include "engine/graphics/particle_system.h"
#include "game/core/run_state.h"
#include "game/vehicle/player_handler.h"

namespace game {

void CrashEffect::LateUpdate() {
  if (fired_ || !handler || !TheRun().player.collisionOccured) return;
  fired_ = true;
  for (auto [effect, count] : {std::pair{sparks, sparkCount}, std::pair{debris, debrisCount}}) {
    if (!effect) continue;
    // Detached from the car, so the burst stays where the cars met.
    effect->transform().SetParent(nullptr, true);
    effect->transform().SetPosition(handler->crashPoint);
    effect->gameObject().SetActive(true);
    effect->Burst(count);
  }
}

}  // namespace game
