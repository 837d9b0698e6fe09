// The challenge board: thirty numbered cards (locks, ticks, the highlight of the one picked)
// and beside them the picked challenge's title, goal, reward, received stamp, the player's
// progress and the start button.
#include "content/menu/board_settings.h"
#include "content/menu/board_widgets.h"
#include "content/menu/menu_screens.h"
#include "content/modes/challenge_table.h"
#include "content/results/reward_table.h"
#include "content/widgets/ui_style.h"
#include "engine/ui/tween_alpha.h"
#include "game/frontend/gui_challenges.h"
#include "game/frontend/gui_env_selection.h"

namespace content {
namespace {

using engine::Vec2;
using engine::Vec4;
using engine::ui::HorizontalAlign;

constexpr Vec2 kCardSize{96.0f, 78.0f};

// A small card: only its number in the middle, a tick once completed, a lock until open.
void ChallengeCard(ui::UiBuilder& ui, engine::GameObject& root, game::GUI_Challenges& rules,
                   int n) {
  boards::CardLook look;
  look.numberText = std::to_string(n);
  look.coins = false;
  int column = (n - 1) % 6;
  int row = (n - 1) / 6;
  Vec2 at{-520.0f + 106.0f * static_cast<float>(column), 170.0f - 86.0f * static_cast<float>(row)};
  std::string name = "SelectChallenge" + boards::TwoDigits(n);
  boards::CardWidgets card = boards::Card(ui, name, root, at, kCardSize, look);
  card.title->gameObject().SetActive(false);
  card.goal->gameObject().SetActive(false);
  card.number->GetComponent<engine::ui::Widget>()->SetAnchoredPosition({0, 0});
  auto* tick = card.tick->GetComponent<engine::ui::Widget>();
  tick->sizeDelta = {28, 28};
  tick->SetAnchoredPosition({-16, -16});
  if (engine::Transform* icon = card.lock->transform().Find(name + "LockIcon")) {
    auto* w = icon->gameObject().GetComponent<engine::ui::Widget>();
    w->sizeDelta = {40, 40};
    w->SetAnchoredPosition({0, 0});
  }
  card.lockText->gameObject().SetActive(false);
  rules.selections.push_back(card.highlight);
  rules.completedMarks.push_back(card.tick);
  if (n >= 2) {
    card.lock->SetActive(true);
    card.number->SetActive(false);  // shown once it is unlocked
    rules.locks.push_back(card.lock);
    rules.numbers.push_back(card.number);
  }
  game::GUI_Challenges* r = &rules;
  card.button->onClick.Add([r, n] { r->SelectChallenge(n); });
}

}  // namespace

MenuPanel BuildChallengeBoard(HubContext& hub) {
  const BoardSettings& settings = BoardSettings::Instance();
  const RewardTable& rewards = RewardTable::Instance();
  ui::UiBuilder& ui = hub.ui;
  MenuPanel screen = ScreenPanel(hub, "Challenges");
  ScreenTitle(hub, screen, "CHALLENGES");
  ScreenBackButton(hub, screen);
  engine::GameObject& root = screen.panel->gameObject();
  auto& rules = root.AddComponent<game::GUI_Challenges>();
  rules.titles = settings.challengeTitles;
  rules.descriptions = ChallengeTable::Instance().descriptions;
  rules.goldRewardAmount = rewards.challengeRewardsGold;
  rules.silverRewardAmount = rewards.challengeRewardsSilver;
  rules.sliderValues = settings.challengeProgress;
  // The cards and the picked challenge hang under the title.
  engine::GameObject& body = ScreenBody(hub, screen, "ChallengeCards");
  for (int n = 1; n <= BoardSettings::kChallenges; ++n) ChallengeCard(ui, body, rules, n);

  // The picked challenge, on the right.
  auto& plate = ui.Plate("ChallengeDetails", body, {0.5f, 0.5f}, {344, -20}, {500, 500},
                         Vec4(0.11f, 0.14f, 0.2f, 0.94f));
  engine::GameObject& details = plate.gameObject();
  rules.titleLabel = &ui.Text("ChallengeTitle", details, {0.5f, 1.0f}, {0, -44}, {460, 50},
                              "Pick a challenge", style::kTitle, "display");
  rules.titleLabel->horizontalAlign = HorizontalAlign::Left;
  rules.descriptionLabel = &ui.Text("ChallengeDescription", details, {0.5f, 1.0f}, {0, -104},
                                    {460, 64}, "", style::kBody);
  rules.descriptionLabel->wrap = true;
  rules.descriptionLabel->horizontalAlign = HorizontalAlign::Left;
  rules.descriptionLabel->verticalAlign = engine::ui::VerticalAlign::Top;
  boards::RewardDetails reward = boards::Rewards(ui, "Challenge", details, -166);
  rules.rewardGold = reward.gold;
  rules.rewardSilver = reward.silver;
  rules.recievedStamp = reward.stamp;
  // Nothing picked yet: dashes rather than a reward of zeros (built as strings: assigning the
  // literal trips GCC 12's -Wrestrict).
  rules.rewardGold->text = std::string(1, '-');
  rules.rewardSilver->text = std::string(1, '-');
  // Small type: the longest line, "... 30 challenge out of 30.", keeps inside the plate.
  rules.challengesCompletedLabel =
      &ui.Text("ChallengesCompletedLabel", details, {0.5f, 1.0f}, {0, -276}, {470, 34},
               "No challenge completed yet.", style::kSmall, "bold");
  auto& bar = ui.Slider("ChallengesProgress", details, {0.5f, 1.0f}, {0, -320}, 440);
  bar.interactable = false;
  bar.handle->gameObject().SetActive(false);
  rules.slider = &bar;
  auto& go =
      ui.Button("ChallengeContinueButton", details, {0.5f, 0.0f}, {0, 56}, {280, 72}, "START");
  go.onClick.Add([&rules] { rules.ContinueButton(); });
  rules.continueButton = &go.gameObject();
  rules.continueButton->SetActive(false);  // until an open challenge is picked

  // The challenge starts through the highway board, which stops every start after the first.
  hub.AfterBuild([&hub, &rules, &go] {
    engine::ui::Widget* env = hub.Panel("EnvSelection").panel;
    rules.envSelectionScript =
        env ? env->gameObject().GetComponent<game::GUI_EnvSelection>() : nullptr;
    if (rules.envSelectionScript) rules.envSelectionScript->startControls.push_back(&go);
  });
  return screen;
}

}  // namespace content
