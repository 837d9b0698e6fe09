#include "game/world/police_lights.h"

#include "engine/core/game_object.h"
#include "game/meta/accessibility_options.h"

namespace game {

namespace {
constexpr float kFlash = 0.15f;
constexpr float kRedPause = 0.3f;
// The colour-blind-safe bar tells its sides apart by rhythm as well: one long red glow, then
// three quick blue strobes; a cycle still lasts 1.35 s.
constexpr float kLongFlash = 0.6f;
constexpr float kStrobe = 0.075f;
constexpr float kLongPause = 0.3f;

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
  // The pattern, forever; the look is read again each cycle, so a change shows at once.
  for (;;) {
    if (AccessibilityOptions::ColourBlind()) {
      SetRed(true);
      co_await engine::Wait(kLongFlash);
      SetRed(false);
      co_await engine::Wait(kLongPause);
      for (int i = 0; i < 3; ++i) {
        SetBlue(true);
        co_await engine::Wait(kStrobe);
        SetBlue(false);
        co_await engine::Wait(kStrobe);
      }
      continue;
    }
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
