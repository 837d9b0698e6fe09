// The race list: ten race cards (locks, ticks, the next race marked) and beside them the picked
// race's description, reward, received stamp, record and the start button.
#include "content/menu/board_widgets.h"
#include "content/menu/menu_screens.h"
#include "content/modes/race_settings.h"
#include "content/results/reward_table.h"
#include "content/widgets/ui_style.h"
#include "engine/ui/tween_alpha.h"
#include "game/frontend/gui_env_selection.h"
#include "game/frontend/gui_racing_mode.h"

namespace content {
namespace {

using engine::Vec2;
using engine::Vec4;
using engine::ui::HorizontalAlign;

constexpr Vec2 kCardSize{140.0f, 190.0f};

// A narrow card: the race's name under the badge in large type, NEXT on the one to run next.
void RaceCard(ui::UiBuilder& ui, engine::GameObject& root, game::GUI_RacingMode& rules, int n) {
  const RaceRecord& race = RaceSettings::Instance().Race(n);
  boards::CardLook look;
  look.numberText = std::to_string(n);
  look.goal = race.title;
  look.coins = false;
  int column = (n - 1) % 5;
  Vec2 at{-480.0f + 150.0f * static_cast<float>(column), n <= 5 ? 95.0f : -105.0f};
  std::string name = "SelectRace" + boards::TwoDigits(n);
  boards::CardWidgets card = boards::Card(ui, name, root, at, kCardSize, look);
  auto* goal = card.goal->gameObject().GetComponent<engine::ui::Widget>();
  goal->SetAnchoredPosition({0.0f, -20.0f});
  goal->sizeDelta = {kCardSize.x - 20.0f, 80.0f};
  card.goal->verticalAlign = engine::ui::VerticalAlign::Middle;
  card.goal->font = "display";
  card.goal->fontSize = 30.0f;
  card.goal->color = style::kText;
  card.goal->horizontalAlign = HorizontalAlign::Center;
  card.title->gameObject().SetActive(false);
  rules.selections.push_back(card.highlight);
  rules.completedMarks.push_back(card.tick);
  auto& next = ui.Plate(name + "Next", *card.root, {0.5f, 0.0f}, {0, 24}, {96, 30}, style::kAccent);
  next.cornerRadius = 15.0f;
  next.shadow.enabled = false;
  auto& nextText = ui.Text(name + "NextText", next.gameObject(), {0.5f, 0.5f}, {0, 0}, {96, 30},
                           "NEXT", 24.0f, "display");
  nextText.color = {0.1f, 0.08f, 0.05f, 1.0f};
  nextText.effect = engine::ui::TextEffect::None;
  next.gameObject().SetActive(false);
  rules.nextMarkers.push_back(&next.gameObject());
  if (n >= 2) {
    card.lock->SetActive(true);
    card.lockText->text = "WIN RACE " + std::to_string(n - 1);
    card.lockText->fontSize = 18.0f;
    rules.locks.push_back(card.lock);
  }
  game::GUI_RacingMode* r = &rules;
  card.button->onClick.Add([r, n] { r->SelectRace(n); });
}

}  // namespace

MenuPanel BuildRaceSelection(HubContext& hub) {
  const RewardTable& rewards = RewardTable::Instance();
  ui::UiBuilder& ui = hub.ui;
  MenuPanel screen = ScreenPanel(hub, "RacingMode");
  ScreenTitle(hub, screen, "RACES");
  ScreenBackButton(hub, screen);
  engine::GameObject& root = screen.panel->gameObject();
  auto& rules = root.AddComponent<game::GUI_RacingMode>();
  rules.goldRewardAmount = rewards.racingRewardsGold;
  rules.silverRewardAmount = rewards.racingRewardsSilver;
  // The cards and the picked race hang under the title.
  engine::GameObject& body = ScreenBody(hub, screen, "RaceCards");
  for (int n = 1; n <= RaceSettings::kRaces; ++n) {
    rules.descriptions.push_back(RaceSettings::Instance().Race(n).description);
    RaceCard(ui, body, rules, n);
  }

  // The picked race, on the right.
  auto& plate = ui.Plate("RaceDetails", body, {0.5f, 0.5f}, {400, -10}, {400, 470},
                         Vec4(0.11f, 0.14f, 0.2f, 0.94f));
  engine::GameObject& details = plate.gameObject();
  rules.descriptionsLabel = &ui.Text("RaceDescription", details, {0.5f, 1.0f}, {0, -74}, {360, 120},
                                     "Pick a race on the left.", style::kBody);
  rules.descriptionsLabel->wrap = true;
  rules.descriptionsLabel->horizontalAlign = HorizontalAlign::Left;
  rules.descriptionsLabel->verticalAlign = engine::ui::VerticalAlign::Top;
  boards::RewardDetails reward = boards::Rewards(ui, "Race", details, -160);
  rules.rewardGold = reward.gold;
  rules.rewardSilver = reward.silver;
  rules.recievedStamp = reward.stamp;
  auto stat = [&](const std::string& name, const char* caption, float x) {
    ui.Text(name + "Caption", details, {0.0f, 1.0f}, {x, -262}, {160, 30}, caption, style::kSmall,
            "bold")
        .color = style::kTextDim;
    return &ui.Text(name, details, {0.0f, 1.0f}, {x, -296}, {160, 40}, "-", style::kTitle,
                    "display");
  };
  rules.totalPlayed = stat("TotalPlayed", "RACED", 110);
  rules.totalWon = stat("TotalWon", "WON", 290);
  // Nothing picked yet: dashes rather than a reward of zeros (built as strings: assigning the
  // literal trips GCC 12's -Wrestrict).
  rules.rewardGold->text = std::string(1, '-');
  rules.rewardSilver->text = std::string(1, '-');
  rules.racesCompletedLabel = &ui.Text("RacesCompletedLabel", root, {0.5f, 0.0f}, {-100, 50},
                                       {540, 36}, "No race won yet.", style::kBody, "bold");
  auto& go = ui.Button("RaceContinueButton", details, {0.5f, 0.0f}, {0, 52}, {280, 72}, "RACE");
  go.onClick.Add([&rules] { rules.ContinueButton(); });
  rules.continueButton = &go.gameObject();
  rules.continueButton->SetActive(false);  // until a race is picked

  // The race starts through the highway board, which stops every start after the first.
  hub.AfterBuild([&hub, &rules, &go] {
    engine::ui::Widget* env = hub.Panel("EnvSelection").panel;
    rules.envSelectionScript =
        env ? env->gameObject().GetComponent<game::GUI_EnvSelection>() : nullptr;
    if (rules.envSelectionScript) rules.envSelectionScript->startControls.push_back(&go);
  });
  return screen;
}

}  // namespace content
