#pragma once
// The awards screen: thirty challenge awards and ten race awards on two tabs. An award unlocks
// when its challenge or race has been won (the challenge and racing modes keep the counts in
// the profile) and is then collected once with its claim button, which pays through the wallet
// counters so the top bar's balance rolls up at once.
#include <array>

#include "engine/core/component.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Label;
class Sprite;
}  // namespace engine::ui

namespace game {

class CoinsManager;
class CoinsManagerSilver;

class GUI_Awards : public engine::Component {
 public:
  static constexpr int kChallengeAwards = 30;
  static constexpr int kRaceAwards = 10;
  static constexpr const char* kChallengesCompletedKey = "AWARDSCOMPLETED";
  static constexpr const char* kRacesCompletedKey = "RACESCOMPLETED";
  static constexpr const char* kChallengeAwardPrefix = "Awards";
  static constexpr const char* kRaceAwardPrefix = "RacesRewards";

  template <int N>
  using Objects = std::array<engine::GameObject*, N>;

  // Scene settings.
  engine::ui::Sprite *challengesSlider = nullptr, *racesSlider = nullptr;  // fill = progress
  engine::GameObject *challenges = nullptr, *races = nullptr;              // the two tabs
  engine::ui::Label *challengesCompleted01 = nullptr, *challengesCompleted02 = nullptr;
  engine::ui::Label *racesWon01 = nullptr, *racesWon02 = nullptr;
  Objects<kChallengeAwards> challengesCompletedButtons{}, awardTaken{}, incompleteTag{};
  std::array<float, kChallengeAwards> challengesValues{};
  Objects<kRaceAwards> racesWonButtons{}, awardTakenRaces{}, incompleteRaces{};
  std::array<float, kRaceAwards> racesValue{};
  // What each claim pays, award n at n - 1.
  std::array<int, kChallengeAwards> challengeSilver{}, challengeGold{};
  std::array<int, kRaceAwards> raceGold{};
  CoinsManager* goldCoinsManager = nullptr;
  CoinsManagerSilver* silverCoinsManager = nullptr;

  void Start() override;

  // Button handlers.
  void ChallengesButton();
  void RacesButton();
  // Collects challenge award n (1..30; the button "ClaimButton01" .. "ClaimButton30").
  void ClaimButton(int n);
  // Collects race award n (1..10; the button "RaceClaim01" .. "RaceClaim10").
  void RaceClaim(int n);

  // How many awards of each list are unlocked, as the profile says (kept in range).
  static int ChallengeAwardsUnlocked();
  static int RaceAwardsUnlocked();
  // Whether some unlocked award is still to collect (the hub's button shows it).
  static bool AnyToClaim();

 private:
  void WriteCounts();
  void ShowChallengeAwards();
  void ShowRaceAwards();
  void PayGold(int amount);
  void PaySilver(int amount);
};

}  // namespace game
