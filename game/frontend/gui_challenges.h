#pragma once
// The challenge board of the main menu: thirty set tasks, each after the first unlocked once
// the one before it is completed. Picking one shows its title, goal and reward (and whether the
// reward was already received); the first time the board opens in a menu visit it moves to the
// challenge after the highest one completed and shows how far the player has come. Continuing
// starts the challenge on a highway drawn at random through the environment screen's start.
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace engine::ui {
class Label;
class Slider;
}  // namespace engine::ui

namespace game {

class GUI_EnvSelection;

class GUI_Challenges : public engine::Component {
 public:
  static constexpr int kChallenges = 30;

  // Scene settings.
  std::vector<std::string> titles, descriptions;  // challenge n at n − 1
  engine::ui::Label* titleLabel = nullptr;
  engine::ui::Label* descriptionLabel = nullptr;
  std::vector<int> goldRewardAmount, silverRewardAmount;  // shown; the results pay their own
  engine::ui::Label* rewardGold = nullptr;
  engine::ui::Label* rewardSilver = nullptr;
  std::vector<engine::GameObject*> selections;  // challenge n at n − 1
  std::vector<engine::GameObject*> locks;       // entry i: challenge i + 2
  std::vector<engine::GameObject*> numbers;     // entry i: challenge i + 2, shown once open
  engine::GameObject* recievedStamp = nullptr;
  engine::GameObject* continueButton = nullptr;
  engine::ui::Label* challengesCompletedLabel = nullptr;
  engine::ui::Slider* slider = nullptr;
  std::vector<float> sliderValues;  // the bar for k completed at k (30 entries)
  GUI_EnvSelection* envSelectionScript = nullptr;
  // Per challenge, the tick shown once it is completed.
  std::vector<engine::GameObject*> completedMarks;

  // The opening sequence runs once, when the board is first shown in this menu visit.
  void OnEnable() override;

  // Button handlers: SelectChallenge(1) … SelectChallenge(30), and the continue.
  void SelectChallenge(int number);
  void ContinueButton();

  static bool IsOpen(int number);

 private:
  engine::Routine OpeningSequence();
  void ShowProgress(int completed);
  bool opened_ = false;
};

}  // namespace game
