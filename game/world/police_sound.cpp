#include "game/world/police_sound.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/mathf.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/sound/audio_source.h"
#include "engine/ui/sprite.h"
#include "engine/ui/widget.h"
#include "game/core/gameplay_handler.h"
#include "game/core/profile_store.h"
#include "game/core/run_state.h"
#include "game/meta/accessibility_options.h"
#include "game/vehicle/player_handler.h"

namespace game {

namespace {
constexpr int kPoliceChase = 3;
constexpr float kLoud = 0.5f;
constexpr float kQuiet = 0.1f;
// Vermilion and a deep sky blue stay apart for red-green and blue-yellow colour blindness alike.
constexpr engine::Vec4 kSafeRed{0.84f, 0.37f, 0.0f, 1.0f};
constexpr engine::Vec4 kSafeBlue{0.0f, 0.45f, 0.7f, 1.0f};

void ShowPattern(engine::ui::Widget* pattern, bool shown, float alpha) {
  if (!pattern) return;
  if (pattern->gameObject().activeSelf() != shown) pattern->gameObject().SetActive(shown);
  // The shapes stand out a little more than the wash they sit in.
  pattern->alpha = std::min(1.0f, alpha * 1.6f);
}
}  // namespace

void PoliceSound::Start() {
  // Only a police chase has sirens.
  if (ProfileStore::ReadInt("GameMode") == kPoliceChase) {
    if (guiPoliceLights) guiPoliceLights->gameObject().SetActive(true);
    if (policeSound) {
      policeSound->volume = kLoud;
      policeSound->Play();
    }
  } else {
    if (guiPoliceLights) guiPoliceLights->gameObject().SetActive(false);
    gameObject().SetActive(false);
  }
}

void PoliceSound::FindPlayer() {
  for (engine::GameObject* o : gameObject().scene().FindWithTag("Player")) {
    if (auto* handler = o->GetComponentInParent<PlayerHandler>()) {
      playerCar = handler;
      return;
    }
  }
}

void PoliceSound::Update() {
  if (!playerCar) FindPlayer();
  // The screen-edge tint.
  const bool safe = AccessibilityOptions::ColourBlind();
  engine::Vec4 red = safe ? kSafeRed : engine::Vec4(1.0f, 0.0f, 0.0f, 1.0f);
  engine::Vec4 blue = safe ? kSafeBlue : engine::Vec4(0.0f, 0.0f, 1.0f, 1.0f);
  red.a = blue.a = alphaValue;
  if (redColor) redColor->color = red;
  if (blueColor) blueColor->color = blue;
  ShowPattern(redPattern, safe, alphaValue);
  ShowPattern(bluePattern, safe, alphaValue);
  if (!playerCar || !TheRun().gameplay.gameStarted) return;
  // The run is over: silence.
  if (TheRun().gameplay.gameOver || playerCar->gameOver) {
    if (policeSound) {
      policeSound->Stop();
      policeSound->volume = 0.0f;
    }
    return;
  }
  // Loud while the police are close, quiet once the player is at least as fast.
  float playerSpeed = playerCar->speed;
  float target = playerSpeed >= TheRun().gameplay.policeChaseSpeed ? kQuiet : kLoud;
  float rate = engine::Time::deltaTime * speed;
  if (policeSound) policeSound->volume = engine::Mathf::Lerp(policeSound->volume, target, rate);
  alphaValue = engine::Mathf::Lerp(alphaValue, target, rate);
}

}  // namespace game
