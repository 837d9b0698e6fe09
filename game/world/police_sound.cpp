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
#include "game/vehicle/player_handler.h"

namespace game {

namespace {
constexpr int kPoliceChase = 3;
constexpr float kLoud = 0.5f;
constexpr float kQuiet = 0.1f;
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
  if (redColor) redColor->color = {1.0f, 0.0f, 0.0f, alphaValue};
  if (blueColor) blueColor->color = {0.0f, 0.0f, 1.0f, alphaValue};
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
