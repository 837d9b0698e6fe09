#include "game/frontend/gui_racing_mode.h"

#include <cstdio>

#include "engine/core/random.h"
#include "engine/platform/culture.h"
#include "engine/ui/label.h"
#include "game/core/profile_store.h"
#include "game/frontend/gui_env_selection.h"

namespace game {
namespace {

void Show(engine::GameObject* o, bool shown) {
  if (o && o->activeSelf() != shown) o->SetActive(shown);
}

void SetText(engine::ui::Label* label, std::string text) {
  if (label) label->text = std::move(text);
}

template <class T>
T At(const std::vector<T>& list, size_t index, T fallback) {
  return index < list.size() ? list[index] : fallback;
}

}  // namespace

bool GUI_RacingMode::IsOpen(int number) {
  if (number < 1 || number > kRaces) return false;
  return number == 1 || ProfileStore::ReadInt(WinKey(number - 1)) != 0;
}

void GUI_RacingMode::Start() {
  // Each win lifts the lock of the race after it; the label ends on the highest race won.
  for (int n = 1; n <= kRaces; ++n) {
    bool won = ProfileStore::ReadInt(WinKey(n)) != 0;
    Show(At(completedMarks, static_cast<size_t>(n - 1), {}), won);
    if (!won) continue;
    if (n <= kRaces - 1) Show(At(locks, static_cast<size_t>(n - 1), {}), false);
    char text[64];
    std::snprintf(text, sizeof text, "You have completed %02d race out of 10.", n);
    SetText(racesCompletedLabel, text);
  }
  // What to do next: the first open race not yet won.
  int next = 0;
  for (int n = 1; n <= kRaces && !next; ++n)
    if (IsOpen(n) && ProfileStore::ReadInt(WinKey(n)) == 0) next = n;
  for (size_t i = 0; i < nextMarkers.size(); ++i)
    Show(nextMarkers[i], static_cast<int>(i) + 1 == next);
}

void GUI_RacingMode::SelectRace(int number) {
  if (number < 1 || number > kRaces) return;
  size_t index = static_cast<size_t>(number - 1);
  // 1. Its description.
  SetText(descriptionsLabel, At(descriptions, index, std::string()));
  // 2. Only an open race can be picked: a locked one could otherwise be won and count towards
  //    races never unlocked. It shows what it is, as a locked challenge does.
  bool open = IsOpen(number);
  if (open) ProfileStore::WriteInt("RaceSelected", number);
  Show(continueButton, open);
  // 3. Its highlight alone.
  for (engine::GameObject* s : selections) Show(s, false);
  Show(At(selections, index, {}), true);
  // 4. Whether its first-win reward was already paid.
  Show(recievedStamp, ProfileStore::ReadInt("RaceRewards" + std::to_string(number - 1)) == 1);
  // 5. The reward.
  const engine::Culture& culture = engine::Culture::Current();
  SetText(rewardGold, culture.Format(At(goldRewardAmount, index, 0), "N0"));
  SetText(rewardSilver, culture.Format(At(silverRewardAmount, index, 0), "N0"));
  // 6. Its record.
  SetText(totalPlayed, std::to_string(ProfileStore::ReadInt(TotalKey(number))));
  SetText(totalWon, std::to_string(ProfileStore::ReadInt(WinKey(number))));
}

void GUI_RacingMode::ContinueButton() {
  if (!envSelectionScript) return;
  // A stale pick from an older profile never starts a locked race.
  if (!IsOpen(ProfileStore::ReadInt("RaceSelected"))) return;
  // Either highway, bought or not: races are run on both.
  envSelectionScript->counter = engine::Random::RangeInclusive(GUI_EnvSelection::kEnvironment1,
                                                               GUI_EnvSelection::kEnvironment2);
  envSelectionScript->ContinueButtonEnvSelect();
}

}  // namespace game
