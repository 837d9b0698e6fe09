#include "game/modes/mode_time_trail.h"

#include <cmath>
#include <cstdio>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/ui/label.h"
#include "engine/ui/tween_alpha.h"
#include "engine/ui/tween_position.h"
#include "engine/ui/widget.h"
#include "game/core/gameplay_handler.h"
#include "game/core/profile_store.h"
#include "game/core/run_state.h"
#include "game/vehicle/car_modifier.h"
#include "game/vehicle/player_handler.h"

namespace game {

namespace {

constexpr int kTimeTrial = 5;
constexpr float kSpeedGapFactor = 5.0f;
constexpr float kPopupFadeDelay = 1.0f;

std::string TwoDigits(long value) {
  char text[24];
  std::snprintf(text, sizeof text, "%02ld", value);
  return text;
}

void SetShown(engine::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

float Mode_TimeTrail::MapNumbers(float x, float a, float b, float y1, float y2) {
  return y1 + (x - a) * (y2 - y1) / (b - a);
}

std::string Mode_TimeTrail::ClockText(float timeLeft) {
  // Seconds are rounded, not cut: from x:59.5 on the clock reads :60 until the minute changes.
  const long wholeMinutes = static_cast<long>(std::floor(timeLeft / 60.0f));
  const long roundedSeconds = std::lround(std::fmod(timeLeft, 60.0f));
  return TwoDigits(wholeMinutes) + ":" + TwoDigits(roundedSeconds);
}

void Mode_TimeTrail::Awake() {
  if (ProfileStore::ReadInt("GameMode") == kTimeTrial) {
    // A time-trial run: the clock, the first checkpoint and the progress bar.
    SetShown(timerDisplay, true);
    CreateCheckpointAt(kFirstCheckpointZ);
    SetShown(distanceBar, true);
    SetShown(enemyCar, false);
  } else {
    // Any other mode: none of it.
    SetShown(timerDisplay, false);
    gameObject().SetActive(false);
    SetShown(distanceBar, false);
  }
  // The progress bar runs from the start to the first checkpoint.
  currentPosition = kStartZ;
  nextPosition = kFirstCheckpointZ;
}

void Mode_TimeTrail::Update() {
  // The player car is spawned after the scene is built; wait for it.
  if (!playerHandler) {
    if (engine::GameObject* car = engine::GameObject::FindWithTag("Player")) {
      playerHandler = car->GetComponentInChildren<PlayerHandler>(true);
      if (playerHandler)
        currentPlayerCar = playerHandler->gameObject().GetComponentInParent<CarModifier>();
    }
  }
  // The bar shows the player alone: a time trial has no opponent.
  SetShown(distanceBar, true);
  SetShown(enemyCar, false);
  // The clock runs down once the car is handed over.
  if (TheRun().gameplay.gameStarted) {
    if (timer > 0.0f) {
      timer -= engine::Time::deltaTime;
    } else {
      timer = 0.0f;
    }
    const std::string clock = ClockText(timer);
    minutes = clock.substr(0, clock.find(':'));
    seconds = clock.substr(clock.find(':') + 1);
    if (timerLabel) timerLabel->text = minutes + ":" + seconds;
  }
  // The clock turns to its warning colour in the last seconds.
  if (timerLabel) timerLabel->color = timer > kWarningTime ? startColor : endColor;
  // Time is up: the run ends, once.
  if (timer <= 0.0f && !once && playerHandler) {
    playerHandler->OnGameOver(0.1f);
    once = true;
  }
  // The player's marker between the last checkpoint and the next.
  if (playerHandler && playerCar) {
    guiCarPosition = MapNumbers(playerHandler->transform().position().z, currentPosition,
                                nextPosition, 0.0f, kBarLength);
    engine::Vec3 local = playerCar->localPosition();
    playerCar->SetLocalPosition({guiCarPosition, local.y, local.z});
  }
}

void Mode_TimeTrail::InstantiateCheckpoint() {
  if (!playerHandler) return;
  const float z = playerHandler->transform().position().z;
  const float speedLevel = currentPlayerCar ? currentPlayerCar->SpeedLevel03 : 0.0f;
  if (!currentPlayerCar) engine::Log::Warn("time trial: the car has no performance profile");
  const float next = z + static_cast<float>(newPosition) + speedLevel * kSpeedGapFactor;
  CreateCheckpointAt(next);
  currentPosition = z;
  nextPosition = next;
}

void Mode_TimeTrail::CreateCheckpointAt(float z) {
  if (!CheckPoint) return;
  engine::GameObject& point = CheckPoint(gameObject().scene());
  point.transform().SetPosition({0.0f, 0.0f, z});
  point.transform().SetRotation(engine::Quaternion::identity);
}

void Mode_TimeTrail::ShowTimer() {
  if (timerTweenP) timerTweenP->ResetToBeginning();
  if (timerTweenA) timerTweenA->ResetToBeginning();
  if (timerWidget) timerWidget->alpha = 1.0f;
  if (timerTweenP) timerTweenP->PlayForward();
  if (timerTweenA) {
    timerTweenA->delay = kPopupFadeDelay;
    timerTweenA->PlayForward();
  }
}

}  // namespace game
