/*
 * Copies the run tracker's figures into labels and badges each frame, once the player's car has
 * been found by its tag; until then Update does nothing more. Events come the other way: Start and
 * FindHandler hand out callbacks through which bonus coins and near misses restart their pop-ups.
 * The police meter lives in the run state, where this code fills or empties it and the tracker
 * reads it through a callback.
 */
#include "game/hud/gui_dashboard_display.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/platform/culture.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/tween_alpha.h"
#include "engine/ui/tween_position.h"
#include "engine/ui/widget.h"
#include "game/core/game_tuning.h"
#include "game/core/gameplay_handler.h"
#include "game/core/profile_store.h"
#include "game/core/run_state.h"
#include "game/vehicle/chase_camera.h"
#include "game/vehicle/player_handler.h"
#include "game/world/pickup_object.h"

namespace game {

namespace {
void SetText(engine::ui::Label* label, std::string text) {
  if (label) label->text = std::move(text);
}
}  // namespace

const std::string& GUI_DashboardDisplay::Shown::Of(float now, const char* format) {
  // The null culture at the start makes the first call format even a value of 0. The format is not
  // part of the comparison, so each Shown has to stay with one format.
  const engine::Culture& current = engine::Culture::Current();
  if (culture != &current || now != value) {
    text = current.Format(now, format);
    culture = &current;
    value = now;
  }
  return text;
}

int GUI_DashboardDisplay::minimumSpeedForHighSpeed() {
  return GameTuning::Instance().minimumSpeedForHighSpeed;
}

float GUI_DashboardDisplay::DisplayedSpeed(float kmh) {
  // Both branches meet at 200, which shows as 100, so the dial does not jump: 150 shows 75 and 250
  // shows 150.
  return kmh <= 200.0f ? kmh * 0.5f : kmh - 100.0f;
}

void GUI_DashboardDisplay::Start() {
  // Bonus-coin pickups show their pop-up here.
  PickupObject::dashboardBonusCoin = [this] { BonusCoin(); };
  FindHandler();
}

// The callback is static and captures this object, so it must not outlive it.
void GUI_DashboardDisplay::OnDestroy() { PickupObject::dashboardBonusCoin = nullptr; }

void GUI_DashboardDisplay::FindHandler() {
  // Update calls this every frame: it returns at once when a handler is held, and otherwise picks
  // up a car that appears late.
  if (handler) return;
  engine::GameObject* car = engine::GameObject::FindWithTag("Player");
  if (!car) return;
  handler = car->GetComponentInChildren<PlayerHandler>(true);
  if (!handler) return;
  // The run tracker calls the dashboard on every near miss and reads the police meter from it.
  handler->onNearMiss = [this](float points) { NearMiss(points); };
  handler->policeMeterFill = [] { return TheRun().dashboard.fillAmount; };
}

void GUI_DashboardDisplay::Update() {
  FindHandler();
  if (!handler) return;
  const PlayerHandler& h = *handler;
  SetText(score, shownScore_.Of(h.score, "F0"));
  SetText(speed, shownSpeed_.Of(DisplayedSpeed(h.speed), "F0"));
  SetText(distance, shownDistance_.Of(h.distance, "F2"));
  SetText(highSpeed, shownHighSpeed_.Of(h.highSpeedCurrent, "F1"));
  SetText(wrongWay, shownWrongWay_.Of(h.oppositeDirectionCurrent, "F1"));
  // A combo of 1 or less leaves the label blank; 3 shows as x3.
  SetText(overtakeCombo,
          h.combo > 1 ? std::string(1, 'x').append(std::to_string(h.combo)) : std::string());
  SetText(overtakes, shownOvertakes_.Of(static_cast<float>(h.nearMisses), "F0"));
  SetText(bonusCoinsCountLabel, std::to_string(TheRun().player.bonusCoinsCounter));

  // Badges.
  if (highspeedTween) {
    // The badge goes by the real speed, not the lower figure on the dial.
    if (h.speed >= static_cast<float>(minimumSpeedForHighSpeed()))
      highspeedTween->PlayForward();
    else
      highspeedTween->PlayReverse();
  }
  if (wrongWayTween) {
    // Negative x is the side of the road that counts as the wrong way.
    if (h.transform().position().x < 0.0f)
      wrongWayTween->PlayForward();
    else
      wrongWayTween->PlayReverse();
  }
  UpdatePoliceMeter();
}

void GUI_DashboardDisplay::UpdatePoliceMeter() {
  if (!TheRun().gameplay.gameStarted || ProfileStore::ReadInt("GameMode") != 3) return;
  if (handler->speed <= TheRun().gameplay.policeChaseSpeed) {
    // The police are on the tail: five seconds of slow driving in a row fill the meter.
    if (policeBar) policeBar->PlayForward();
    // A frame of 0.02 seconds adds 0.004, so 250 of them fill the meter; the min keeps the last
    // step from passing 1.
    if (TheRun().dashboard.fillAmount < 1.0f) {
      TheRun().dashboard.fillAmount =
          std::min(1.0f, TheRun().dashboard.fillAmount + engine::Time::deltaTime / 5.0f);
    }
  } else {
    if (policeBar) policeBar->PlayReverse();
    // A single frame above the chase speed empties the whole meter.
    TheRun().dashboard.fillAmount = 0.0f;
  }
  if (redSide) redSide->SetFillAmount(TheRun().dashboard.fillAmount);
  if (blueSide) blueSide->SetFillAmount(TheRun().dashboard.fillAmount);
}

namespace {
void PopUp(engine::ui::Widget* widget, engine::ui::TweenPosition* rise,
           engine::ui::TweenAlpha* fade) {
  // Both tweens back to their beginning; 3. shown, rising, fading out after a second.
  if (rise) rise->ResetToBeginning();
  if (fade) fade->ResetToBeginning();
  if (widget) widget->alpha = 1.0f;
  if (rise) rise->PlayForward();
  if (fade) {
    fade->delay = 1.0f;
    fade->PlayForward();
  }
}
}  // namespace

void GUI_DashboardDisplay::NearMiss(float points) {
  SetText(overtakeScore, std::string(1, '+').append(
                             engine::Culture::Current().Format(static_cast<double>(points), "N0")));
  PopUp(overtake, overtakeTweenP, overtakeTweenA);
}

void GUI_DashboardDisplay::BonusCoin() { PopUp(bonusCoin, bonusCoinTweenP, bonusCoinTweenA); }

void GUI_DashboardDisplay::CameraButton() {
  // The counter runs 0, 1, 2 and back to 0.
  TheRun().camera.cameraCounter = (TheRun().camera.cameraCounter + 1) % 3;
}

}  // namespace game
