#include "game/meta/gui_awards.h"

#include <algorithm>
#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "game/core/coins_manager.h"
#include "game/core/coins_manager_silver.h"
#include "game/core/profile_store.h"

namespace game {
namespace {

void Show(engine::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

void SetText(engine::ui::Label* label, const std::string& text) {
  if (label) label->text = text;
}

std::string Key(const char* prefix, int index) { return prefix + std::to_string(index); }

// The counts come from other screens' writes; a damaged profile must not reach past the lists.
int Unlocked(const char* key, int awards) {
  return std::clamp(ProfileStore::ReadInt(key), 0, awards);
}

}  // namespace

int GUI_Awards::ChallengeAwardsUnlocked() {
  return Unlocked(kChallengesCompletedKey, kChallengeAwards);
}

int GUI_Awards::RaceAwardsUnlocked() { return Unlocked(kRacesCompletedKey, kRaceAwards); }

bool GUI_Awards::AnyToClaim() {
  for (int i = 0; i < ChallengeAwardsUnlocked(); ++i)
    if (!ProfileStore::Contains(Key(kChallengeAwardPrefix, i))) return true;
  for (int j = 0; j < RaceAwardsUnlocked(); ++j)
    if (!ProfileStore::Contains(Key(kRaceAwardPrefix, j))) return true;
  return false;
}

void GUI_Awards::Start() {
  WriteCounts();
  ShowChallengeAwards();
  ShowRaceAwards();
}

void GUI_Awards::WriteCounts() {
  const std::string challengesText =
      "Completed " + std::to_string(ProfileStore::ReadInt(kChallengesCompletedKey)) + "/30";
  SetText(challengesCompleted01, challengesText);
  SetText(challengesCompleted02, challengesText);
  const std::string racesText =
      "Completed " + std::to_string(ProfileStore::ReadInt(kRacesCompletedKey)) + "/10";
  SetText(racesWon01, racesText);
  SetText(racesWon02, racesText);
}

// A collected award shows its marker and moves the bar to its value, so the bar ends on the
// highest collected one; an unlocked one still to collect shows its claim button.
void GUI_Awards::ShowChallengeAwards() {
  for (int i = 0; i < ChallengeAwardsUnlocked(); ++i) {
    if (ProfileStore::Contains(Key(kChallengeAwardPrefix, i))) {
      if (challengesSlider) challengesSlider->SetFillAmount(challengesValues[i]);
      Show(awardTaken[i], true);
    } else {
      Show(challengesCompletedButtons[i], true);
    }
    Show(incompleteTag[i], false);
  }
}

void GUI_Awards::ShowRaceAwards() {
  for (int j = 0; j < RaceAwardsUnlocked(); ++j) {
    if (ProfileStore::Contains(Key(kRaceAwardPrefix, j))) {
      if (racesSlider) racesSlider->SetFillAmount(racesValue[j]);
      Show(awardTakenRaces[j], true);
    } else {
      Show(racesWonButtons[j], true);
    }
    Show(incompleteRaces[j], false);
  }
}

void GUI_Awards::ChallengesButton() {
  Show(challenges, true);
  Show(races, false);
}

void GUI_Awards::RacesButton() {
  Show(races, true);
  Show(challenges, false);
}

// Pays only an unlocked award whose key is still absent: a button reached by focus or left
// behind by a stale screen never pays twice.
void GUI_Awards::ClaimButton(int n) {
  const int i = n - 1;
  if (i < 0 || i >= ChallengeAwardsUnlocked()) return;
  const std::string key = Key(kChallengeAwardPrefix, i);
  if (ProfileStore::Contains(key)) return;
  PaySilver(challengeSilver[i]);
  PayGold(challengeGold[i]);
  ProfileStore::WriteInt(key, 1);
  Show(challengesCompletedButtons[i], false);
  Show(awardTaken[i], true);
}

void GUI_Awards::RaceClaim(int n) {
  const int j = n - 1;
  if (j < 0 || j >= RaceAwardsUnlocked()) return;
  const std::string key = Key(kRaceAwardPrefix, j);
  if (ProfileStore::Contains(key)) return;
  PayGold(raceGold[j]);
  ProfileStore::WriteInt(key, 1);
  Show(racesWonButtons[j], false);
  Show(awardTakenRaces[j], true);
}

// Through the counter when there is one, so the balance on screen rolls up to the new total.
void GUI_Awards::PayGold(int amount) {
  if (goldCoinsManager)
    goldCoinsManager->IncreaseCoins(amount);
  else
    ProfileStore::WriteInt("Currency", ProfileStore::ReadInt("Currency") + amount);
}

void GUI_Awards::PaySilver(int amount) {
  if (silverCoinsManager)
    silverCoinsManager->IncreaseCoins(amount);
  else
    ProfileStore::WriteInt("AWARDPOINTS", ProfileStore::ReadInt("AWARDPOINTS") + amount);
}

}  // namespace game
