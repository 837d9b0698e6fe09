#include "game/frontend/gui_challenges.h"

#include <cstdio>

#include "engine/core/random.h"
#include "engine/platform/culture.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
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

bool Completed(int number) {
  return ProfileStore::ReadInt("Challenge" + std::to_string(number)) == 1;
}

}  // namespace

bool GUI_Challenges::IsOpen(int number) {
  if (number < 1 || number > kChallenges) return false;
  return number == 1 || Completed(number - 1);
}

void GUI_Challenges::OnEnable() {
  if (opened_) return;  // later openings keep the last selection
  opened_ = true;
  StartCoroutine(OpeningSequence());
}

engine::Routine GUI_Challenges::OpeningSequence() {
  for (int n = 1; n <= kChallenges; ++n)
    Show(At(completedMarks, static_cast<size_t>(n - 1), {}), Completed(n));
  // Visiting the challenges in order ends on the one after the highest completed.
  for (int k = 1; k <= kChallenges - 1; ++k) {
    if (!Completed(k)) continue;
    size_t i = static_cast<size_t>(k - 1);
    Show(At(locks, i, {}), false);
    Show(At(numbers, i, {}), true);
    SelectChallenge(k + 1);
    ShowProgress(k);
  }
  if (Completed(kChallenges)) ShowProgress(kChallenges);
  co_await engine::NextFrame();
}

void GUI_Challenges::ShowProgress(int completed) {
  // The bar shows the value for k completed at index k; thirty completed reads the last one.
  size_t index = static_cast<size_t>(completed < kChallenges ? completed : kChallenges - 1);
  if (slider) slider->SetValueWithoutNotify(At(sliderValues, index, 0.0f));
  char text[64];
  std::snprintf(text, sizeof text, "You have completed %02d challenge out of 30.", completed);
  SetText(challengesCompletedLabel, text);
}

void GUI_Challenges::SelectChallenge(int number) {
  if (number < 1 || number > kChallenges) return;
  size_t index = static_cast<size_t>(number - 1);
  // 1. Its highlight alone.
  for (engine::GameObject* s : selections) Show(s, false);
  Show(At(selections, index, {}), true);
  // 2. What it asks.
  SetText(descriptionLabel, At(descriptions, index, std::string()));
  SetText(titleLabel, At(titles, index, std::string()));
  // 3. Whether its reward was already received.
  Show(recievedStamp, ProfileStore::ReadInt("Awards" + std::to_string(number - 1)) == 1);
  // 4. Its reward.
  const engine::Culture& culture = engine::Culture::Current();
  SetText(rewardGold, culture.Format(At(goldRewardAmount, index, 0), "N0"));
  SetText(rewardSilver, culture.Format(At(silverRewardAmount, index, 0), "N0"));
  // 5. A locked challenge shows what it is but cannot be started.
  bool open = IsOpen(number);
  Show(continueButton, open);
  if (open) ProfileStore::WriteInt("ChallengeNumber", number);
}

void GUI_Challenges::ContinueButton() {
  if (!envSelectionScript) return;
  // A stale pick from an older profile never starts a locked challenge.
  if (!IsOpen(ProfileStore::ReadInt("ChallengeNumber"))) return;
  envSelectionScript->counter = engine::Random::RangeInclusive(GUI_EnvSelection::kEnvironment1,
                                                               GUI_EnvSelection::kEnvironment2);
  envSelectionScript->ContinueButtonEnvSelect();
}

}  // namespace game
