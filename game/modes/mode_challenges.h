#pragma once
// Challenge runs ("GameMode" 2): shows the task of "ChallengeNumber", watches the run tracker
// every frame and ends the run as soon as the task is met or can no longer be met. The tasks
// are rows of data (ChallengeRule); each kind of task and each limit has its own small test
// here. The process-wide outcome flags are read across the run (the driving input marks
// braking, the stars count themselves in, the gameplay controller and the results read
// completion); they are reset when a gameplay scene loads.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/prefab.h"
#include "game/modes/challenge_rule.h"

namespace engine {
class AudioSource;
}
namespace engine::ui {
class Label;
class Sprite;
}  // namespace engine::ui

namespace game {

class PlayerHandler;

class Mode_Challenges : public engine::Component {
 public:
  static constexpr int kChallenges = 30;
  static constexpr int kLanes = 8;  // 0..3 one half of the road, 4..7 the other
  static constexpr float kStarInterval = 8.0f;
  static constexpr float kStarAhead = 300.0f;

  // Scene settings.
  engine::AudioSource* soundWin = nullptr;
  engine::GameObject* starsCollectedObject = nullptr;
  engine::ui::Label* starsCollectedLabel = nullptr;
  engine::ui::Label* timerLabel = nullptr;  // its parent is the clock that timed tasks show
  std::vector<float> lanes;
  engine::Prefab starModel;
  engine::GameObject* challengeDescriptionContainer = nullptr;
  engine::ui::Label* challengeDesText = nullptr;
  std::vector<std::string> challengeDescriptions;  // challenge n at n - 1
  std::vector<ChallengeRule> rules;                // challenge n at n - 1
  // How far the task has come, as a bar (0..1) and as "done / goal"; either may stay empty.
  engine::ui::Sprite* progressBar = nullptr;
  engine::ui::Label* progressLabel = nullptr;
  float timer = 0.0f;

  // Working state.
  PlayerHandler* thisPlayer = nullptr;
  float tempDistance = kNoStretch;
  std::string minutes, seconds;
  bool once = false;
  bool setupDone = false;

  // The run's outcome flags (complete, brakes, starsCollected) are RunState::challenges.

  // The run's decision; each run is decided at most once (see `once`).
  void ChallengeComplete(int number);
  void ChallengeFailed();
  // Two stars every 8 s ahead of the car, one on each half of the road, until the scene ends.
  engine::Routine SpawnGreenCards();

  void Awake() override;
  void Update() override;

 private:
  // tempDistance while the car is not on a left-half stretch: no distance completes it then.
  static constexpr float kNoStretch = 999999.0f;

  void ApplyRule(const ChallengeRule& rule, int number);
  void SetUp(const ChallengeRule& rule);
  bool GoalMet(const ChallengeRule& rule);
  bool InsideLimits(const ChallengeRule& rule) const;
  void Completed(int number);
  void Failed();

  // The kinds.
  bool Reach(const ChallengeRule& rule) const;
  bool Stars(const ChallengeRule& rule) const;
  bool HoldSpeed(const ChallengeRule& rule);
  bool LeftHalf(const ChallengeRule& rule);
  bool LeftStretch(const ChallengeRule& rule);
  // The limits.
  void RunCountdown();
  bool TimeLeft(const ChallengeRule& rule) const;
  bool WithinDistance(const ChallengeRule& rule) const;
  bool NotBraked(const ChallengeRule& rule) const;

  float Statistic(const ChallengeRule& rule) const;
  void ShowClock();
  void WriteClock();
  void WriteProgress(const ChallengeRule& rule);
  float CarX() const;

  int challengeNumber_ = 0;
};

}  // namespace game
