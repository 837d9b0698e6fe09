#include "game/frontend/showroom_turntable.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "game/frontend/main_menu_camera.h"

namespace game {

void ShowroomTurntable::Update() {
  // Real time: the showroom turns the same whether or not a menu paused the game clock.
  float dt = engine::Time::unscaledDeltaTime;
  if (orbit && orbit->screenTouch) {
    idle_ = 0.0f;
    return;
  }
  idle_ += dt;
  if (idle_ < restartAfterSeconds) return;
  transform().Rotate({0.0f, degreesPerSecond * dt, 0.0f});
}

void ShowroomTurntable::Present() {
  transform().SetLocalEulerAngles({0.0f, presentYaw, 0.0f});
  idle_ = 0.0f;
}

}  // namespace game
