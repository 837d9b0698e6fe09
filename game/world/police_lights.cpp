#include "game/world/police_lights.h"

#include "engine/core/game_object.h"

namespace game {

namespace {
constexpr float kFlash = 0.15f;
constexpr float kRedPause = 0.3f;

void Switch(engine::GameObject* light, bool on) {
  if (light) light->SetActive(on);
}
}  // namespace

void PoliceLights::SetRed(bool on) {
  Switch(redLight, on);
  Switch(redHalo, on);
}

void PoliceLights::SetBlue(bool on) {
  Switch(blueLight, on);
  Switch(blueHalo, on);
}

void PoliceLights::OnEnable() { StartCoroutine(Flash()); }

engine::Routine PoliceLights::Flash() {
  // All four off.
  SetRed(false);
  SetBlue(false);
  // The pattern, forever.
  for (;;) {
    SetRed(true);
    co_await engine::Wait(kFlash);
    SetRed(false);
    co_await engine::Wait(kFlash);
    SetRed(true);
    co_await engine::Wait(kFlash);
    SetRed(false);
    co_await engine::Wait(kRedPause);
    SetBlue(true);
    co_await engine::Wait(kFlash);
    SetBlue(false);
    co_await engine::Wait(kFlash);
    SetBlue(true);
    co_await engine::Wait(kFlash);
    SetBlue(false);
    co_await engine::Wait(kFlash);
  }
}

}  // namespace game
