#pragma once
// Time trial: a run against a clock that counts down from the starting budget. Each checkpoint
// driven through adds 30 s and places the next one further ahead (a longer gap every time, and
// longer for faster cars); the run ends when the clock reaches zero. A progress bar shows how
// far the car is between the last checkpoint and the next.
#include <string>

#include "engine/core/component.h"
#include "engine/core/mathf.h"
#include "engine/core/prefab.h"

namespace engine::ui {
class Label;
class TweenAlpha;
class TweenPosition;
class Widget;
}  // namespace engine::ui

namespace game {

class CarModifier;
class PlayerHandler;

class Mode_TimeTrail : public engine::Component {
 public:
  static constexpr float kFirstCheckpointZ = 2000.0f;
  static constexpr float kStartZ = 545.0f;
  static constexpr float kBarLength = 500.0f;
  static constexpr float kWarningTime = 10.0f;

  // Scene settings: the time-bonus pop-up, the progress bar with its markers, the clock.
  engine::ui::Widget* timerWidget = nullptr;
  engine::ui::TweenPosition* timerTweenP = nullptr;
  engine::ui::TweenAlpha* timerTweenA = nullptr;
  engine::GameObject* distanceBar = nullptr;
  engine::Transform* playerCar = nullptr;
  engine::GameObject* enemyCar = nullptr;
  engine::GameObject* timerDisplay = nullptr;
  engine::ui::Label* timerLabel = nullptr;
  engine::Prefab CheckPoint;
  float timer = 60.0f;     // seconds left; the scene value is the starting budget
  int newPosition = 1000;  // world units: the base gap to the next checkpoint
  engine::Vec4 startColor{1.0f};
  engine::Vec4 endColor{1.0f, 0.2f, 0.2f, 1.0f};

  // Working state.
  PlayerHandler* playerHandler = nullptr;
  CarModifier* currentPlayerCar = nullptr;
  std::string minutes, seconds;
  float currentPosition = kStartZ;
  float nextPosition = kFirstCheckpointZ;
  float guiCarPosition = 0.0f;
  bool once = false;

  void Awake() override;
  void Update() override;

  void InstantiateCheckpoint();
  void ShowTimer();
  static float MapNumbers(float x, float a, float b, float y1, float y2);
  // The clock as it reads with `timeLeft` seconds: whole minutes and rounded seconds, "MM:SS".
  static std::string ClockText(float timeLeft);

 private:
  void CreateCheckpointAt(float z);
};

}  // namespace game
