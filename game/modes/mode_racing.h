#pragma once
// Racing runs: a one-on-one race from z 545 to the finish line at z 3000 against a computer
// driver, on a road with light traffic of its own. Sets the race up, sends the race traffic,
// keeps the progress bar and records the result once. The process-wide outcome is read by the
// gameplay controller and the results.
#include <array>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/prefab.h"

namespace engine {
class AudioSource;
}

namespace game {

class PlayerHandler;

class Mode_Racing : public engine::Component {
 public:
  static constexpr float kStartZ = 545.0f;
  static constexpr float kFinishZ = 3000.0f;
  static constexpr float kBarLength = 500.0f;
  static constexpr int kTrafficSlots = 25;

  // Scene settings.
  engine::AudioSource* raceWinSound = nullptr;
  engine::GameObject* distanceBar = nullptr;
  engine::Transform* playerCar = nullptr;
  engine::Transform* enemyCar = nullptr;
  engine::Transform* enemySpawnPosition = nullptr;
  // Indexed by the race number itself: race n drives entry n (entry 0 is never raced).
  std::vector<engine::Prefab> enemyCars;
  engine::Prefab checkPoint;
  std::vector<engine::Prefab> trafficCars;
  // Lane markers: their world x are the lane centres of the race traffic.
  std::vector<engine::Transform*> lines;

  // Working state.
  std::string winner;  // "", then "Player" or "Enemy", whoever reached the line first
  bool once = false;
  PlayerHandler* handler = nullptr;
  engine::GameObject* enemyCarObject = nullptr;
  float currentPosition = kStartZ;
  float nextPosition = kFinishZ;
  float guiCarPosition = 0.0f;
  float guiEnemyCarPosition = 0.0f;
  std::array<engine::GameObject*, kTrafficSlots> enemyCarsArray{};

  // Whether the race of this run was won is the run's: RunState::racing.raceWon.

  void Awake() override;
  void Update() override;

  // Records the result; called by the finish line when the player reaches it.
  void RaceEnded();
  engine::Routine PopulateTraffic();
  static float MapNumbers(float x, float a, float b, float y1, float y2);

  // The race being run ("RaceSelected").
  int raceNumber() const { return race_; }

 private:
  void MoveMarker(engine::Transform* marker, float x);

  int race_ = 0;
};

}  // namespace game
