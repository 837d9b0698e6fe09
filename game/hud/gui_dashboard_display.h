#pragma once
// The in-run read-out: score, speed, distance, the current high-speed and wrong-way stretches
// with their badges, near misses and combo, the run's bonus coins, the near-miss and bonus-coin
// pop-ups, the police meter in police chase, and the camera button. It only reads the run
// tracker, except for the police meter, which it owns.
#include <string>

#include "engine/core/component.h"

namespace engine {
class Culture;
}  // namespace engine

namespace engine::ui {
class Label;
class Sprite;
class TweenAlpha;
class TweenPosition;
class Widget;
}  // namespace engine::ui

namespace game {

class PlayerHandler;

class GUI_DashboardDisplay : public engine::Component {
 public:
  engine::ui::Label* score = nullptr;
  engine::ui::Label* speed = nullptr;
  engine::ui::Label* distance = nullptr;
  engine::ui::Label* highSpeed = nullptr;
  engine::ui::Label* wrongWay = nullptr;
  engine::ui::Label* overtakes = nullptr;
  engine::ui::Label* overtakeScore = nullptr;
  engine::ui::Label* overtakeCombo = nullptr;
  engine::ui::Label* bonusCoinsCountLabel = nullptr;
  engine::ui::TweenPosition* highspeedTween = nullptr;
  engine::ui::TweenAlpha* wrongWayTween = nullptr;
  engine::ui::Widget* overtake = nullptr;
  engine::ui::Widget* bonusCoin = nullptr;
  engine::ui::TweenPosition* overtakeTweenP = nullptr;
  engine::ui::TweenAlpha* overtakeTweenA = nullptr;
  engine::ui::TweenPosition* bonusCoinTweenP = nullptr;
  engine::ui::TweenAlpha* bonusCoinTweenA = nullptr;
  engine::ui::TweenPosition* policeBar = nullptr;
  engine::ui::Sprite* redSide = nullptr;
  engine::ui::Sprite* blueSide = nullptr;

  PlayerHandler* handler = nullptr;

  // The police meter (0..1, a full meter is busted) is the run's: RunState::dashboard.

  static int minimumSpeedForHighSpeed();
  // The speed the dial shows: half the real speed up to 200, then speed - 100.
  static float DisplayedSpeed(float kmh);

  void NearMiss(float points);
  void BonusCoin();
  void CameraButton();

  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  // A read-out's last number and its text: most frames show the same distance, near misses and
  // stretches, so the text is made again only when the number or the culture changed.
  struct Shown {
    float value = 0.0f;
    const engine::Culture* culture = nullptr;
    std::string text;
    const std::string& Of(float now, const char* format);
  };

  void FindHandler();
  void UpdatePoliceMeter();

  Shown shownScore_, shownSpeed_, shownDistance_, shownHighSpeed_, shownWrongWay_, shownOvertakes_;
};

}  // namespace game
