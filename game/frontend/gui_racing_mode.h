#pragma once
// The race list of racing mode: ten races, each after the first locked until the one before it
// has been won. Picking a race shows its description, its first-win reward (and whether it was
// already paid), how often it was run and won; continuing starts it on a highway drawn at
// random through the environment screen's start.
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace engine::ui {
class Label;
}

namespace game {

class GUI_EnvSelection;

class GUI_RacingMode : public engine::Component {
 public:
  static constexpr int kRaces = 10;

  // Scene settings.
  std::vector<std::string> descriptions;  // race n at n − 1
  engine::ui::Label* descriptionsLabel = nullptr;
  std::vector<int> goldRewardAmount, silverRewardAmount;  // shown; the results pay their own
  std::vector<engine::GameObject*> selections;            // race n at n − 1
  std::vector<engine::GameObject*> locks;                 // entry k locks race k + 2
  engine::GameObject* continueButton = nullptr;
  engine::GameObject* recievedStamp = nullptr;
  engine::ui::Label* totalPlayed = nullptr;
  engine::ui::Label* totalWon = nullptr;
  engine::ui::Label* rewardGold = nullptr;
  engine::ui::Label* rewardSilver = nullptr;
  engine::ui::Label* racesCompletedLabel = nullptr;
  GUI_EnvSelection* envSelectionScript = nullptr;
  // Per race, the mark on the first race not yet won that the player may run: what to do next.
  std::vector<engine::GameObject*> nextMarkers;
  // Per race, the tick shown once it has been won.
  std::vector<engine::GameObject*> completedMarks;

  void Start() override;

  // Button handlers: SelectRace(1) … SelectRace(10), and the continue.
  void SelectRace(int number);
  void ContinueButton();

  // Race 1 is always open; race n once race n − 1 has a win.
  static bool IsOpen(int number);
  static std::string WinKey(int number) { return "Race" + std::to_string(number) + "Win"; }
  static std::string TotalKey(int number) { return "Race" + std::to_string(number) + "Total"; }
};

}  // namespace game
