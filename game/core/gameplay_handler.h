#pragma once
// The one component of every gameplay scene that sets a run up and tears it down: it reads the
// run mode, adjusts the shared tuning for it, places the selected car with a running start,
// plays the start sequence and finally hands over control; at the end it offers play again and
// the way back to the main menu.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/prefab.h"

namespace engine::ui {
class Label;
class TweenAlpha;
class Widget;
}  // namespace engine::ui

namespace game {

class GUI_Fuel;

enum class DayOrNight { Day = 0, Night = 1, Rainy = 2, Snowy = 3 };

class GameplayHandler : public engine::Component {
 public:
  // Scene settings.
  engine::ui::TweenAlpha* countdownTimerTween = nullptr;
  engine::ui::Label* countdownTimerLabel = nullptr;
  engine::Transform* freeModeSpawn = nullptr;
  engine::Transform* policeChaseSpawn = nullptr;
  engine::Transform* challengesSpawn = nullptr;
  engine::Transform* racingSpawn = nullptr;
  engine::Transform* timeTrailSpawn = nullptr;
  engine::ui::TweenAlpha* fadeTween = nullptr;
  engine::ui::Widget* controldPanel = nullptr;
  GUI_Fuel* fuelScript = nullptr;
  std::vector<engine::Prefab> playerCars;
  // km/h: in police chase the police are on the player's tail at or below it. The scene's
  // value; the run's copy (RunState) is what its readers see.
  float policeChaseSpeedSetting = 120.0f;
  DayOrNight dayOrNight = DayOrNight::Day;

  // Run state.
  engine::Transform* spawnLocation = nullptr;
  engine::GameObject* player = nullptr;
  float minimumSpeed = 80.0f;

  // Runs before any other run component of the scene: its Awake starts the run's state afresh
  // (RunState) before anything of the new scene reads it.
  int ExecutionOrder() const override { return -1000; }
  void Awake() override;
  void Start() override;

  void SpawnCar();
  engine::Routine WaitForGameStart();
  engine::Routine StartCountdown();
  // Button handlers of the results screen.
  void RestartGame();
  void MainMenu();
};

}  // namespace game
