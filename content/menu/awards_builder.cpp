// The awards screen: two tabs of award cards, challenges (three pages of ten) and races (one
// page of ten). Each card shows its number and goal, what it pays with the coin icons, and its
// state: a lock with what unlocks it, the claim button, or the collected star.
#include <cstdio>
#include <string>
#include <vector>

#include "content/menu/menu_screens.h"
#include "content/menu/ready_badge.h"
#include "content/meta/award_table.h"
#include "content/modes/challenge_table.h"
#include "content/modes/race_settings.h"
#include "content/widgets/ui_style.h"
#include "engine/core/component.h"
#include "game/core/profile_store.h"
#include "game/meta/gui_awards.h"
#include "game/meta/gui_information.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec4;
using engine::ui::HorizontalAlign;
using engine::ui::Icon;
using game::GUI_Awards;

// Two rows of kColumns. AwardCard centres its grid for exactly five columns and two rows, so
// changing either count means changing its offsets too.
constexpr int kCardsPerPage = 10;
constexpr int kColumns = 5;
constexpr Vec2 kCardSize{228.0f, 210.0f};
// Leaves 12 between cards across and 8 down. Five columns span 4 * 240 + 228 = 1188.
constexpr Vec2 kCardPitch{240.0f, 218.0f};
constexpr Vec4 kCollected{0.45f, 0.9f, 0.5f, 1.0f};

// Keeps the numbers in object names at two places, 7 becoming "07", so the cards and claim buttons
// are named evenly.
std::string TwoDigits(int n) {
  char text[8];
  std::snprintf(text, sizeof text, "%02d", n);
  return text;
}

// Thousands separators, as balances are shown.
std::string Amount(int value) {
  std::string digits = std::to_string(value), out;
  for (size_t i = 0; i < digits.size(); ++i) {
    // A comma goes before a digit when the digits left, itself included, divide by three. For
    // 12500 that is at the third digit, giving "12,500"; the test on i keeps 500 from starting
    // with a comma.
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

// A tab or page button: lit amber while its content shows, a dim plate otherwise.
void Light(engine::ui::Button& button, bool lit) {
  // Recolours the button's own face and the first label found under it; a button lacking either
  // just keeps that part as it is.
  if (auto* face = button.GetComponent<engine::ui::Sprite>())
    face->color = lit ? style::kAccent : style::kPlateLight;
  if (auto* caption = button.gameObject().GetComponentInChildren<engine::ui::Label>())
    caption->color = lit ? Vec4(0.1f, 0.08f, 0.05f, 1.0f) : style::kTextDim;
}

engine::ui::Sprite& IconSprite(ui::UiBuilder& ui, const std::string& name, GameObject& parent,
                               Vec2 anchor, Vec2 at, float size, Icon icon, Vec4 colour) {
  auto& s = ui.Node(name, parent, anchor, at, {size, size})
                .gameObject()
                .AddComponent<engine::ui::Sprite>();
  s.icon = icon;
  s.color = colour;
  s.preserveAspect = true;
  return s;
}

engine::ui::Label& LeftText(ui::UiBuilder& ui, const std::string& name, GameObject& parent, Vec2 at,
                            Vec2 size, const std::string& text, float fontSize,
                            const std::string& font = "body") {
  // Anchored to the parent's top left corner, while `at` is the middle of the text box. A box 204
  // wide at x 114 therefore starts 12 from the edge, and one of another width needs another x to
  // line up with it.
  auto& l = ui.Text(name, parent, {0.0f, 1.0f}, at, size, text, fontSize, font);
  l.horizontalAlign = HorizontalAlign::Left;
  return l;
}

// What differs from one award to another. Races leave silver at 0, which drops both the silver
// icon and the amount from the card.
struct CardText {
  std::string heading, goal, lockedLine;
  int gold = 0, silver = 0;  // silver 0: none shown
};

// Handles to the three alternatives at a card's foot, which BuildAwards copies into the arrays of
// GUI_Awards.
struct CardState {
  GameObject *claim = nullptr, *taken = nullptr, *locked = nullptr;
};

// One award's card; its claim button is named `claimName` and calls `claim`.
CardState AwardCard(ui::UiBuilder& ui, GameObject& page, int slot, const std::string& name,
                    const CardText& text, const std::string& claimName,
                    std::function<void()> claim) {
  // Slots run left to right, then down. Slot 0 lands at (-480, 109), and slot 7, column 2 of the
  // second row, at (0, -109).
  const float x = kCardPitch.x * (static_cast<float>(slot % kColumns) - 2.0f);
  const float y = kCardPitch.y * (0.5f - static_cast<float>(slot / kColumns));
  auto& plate = ui.Plate(name, page, {0.5f, 0.5f}, {x, y}, kCardSize, style::kPlateLight);
  plate.cornerRadius = 14.0f;
  GameObject& card = plate.gameObject();

  auto& heading = LeftText(ui, name + "Heading", card, {114, -24}, {204, 30}, text.heading,
                           style::kSmall, "bold");
  heading.color = style::kAccent;
  auto& goal = LeftText(ui, name + "Goal", card, {114, -80}, {204, 80}, text.goal, style::kSmall);
  goal.wrap = true;

  // What it pays, gold then silver.
  IconSprite(ui, name + "GoldIcon", card, {0.0f, 1.0f}, {26, -140}, 26.0f, Icon::Coin,
             style::kGold);
  auto& gold = LeftText(ui, name + "Gold", card, {95, -140}, {100, 30}, Amount(text.gold),
                        style::kSmall, "bold");
  gold.color = style::kGold;
  if (text.silver > 0) {
    IconSprite(ui, name + "SilverIcon", card, {0.0f, 1.0f}, {150, -140}, 26.0f, Icon::Coin,
               style::kSilver);
    auto& silver = LeftText(ui, name + "Silver", card, {202, -140}, {70, 30}, Amount(text.silver),
                            style::kSmall, "bold");
    silver.color = style::kSilver;
  }

  // The three states share the card's foot; set-up shows the one that holds.
  CardState state;
  // The locked line is the one left active; the claim button and the collected star are hidden
  // below. A card that nothing has updated yet thus reads as locked.
  auto& locked = ui.Node(name + "Locked", card, {0.5f, 0.0f}, {0, 30}, {212, 40});
  IconSprite(ui, name + "LockIcon", locked.gameObject(), {0.0f, 0.5f}, {16, 0}, 24.0f, Icon::Lock,
             style::kTextDim);
  // The node is 40 high, so -20 from its top centres the line beside the lock. The text starts at
  // 124 - 90 = 34, just past the icon, which ends at 28.
  auto& lockedLine = LeftText(ui, name + "LockedLine", locked.gameObject(), {124, -20}, {180, 30},
                              text.lockedLine, style::kSmall);
  lockedLine.color = style::kTextDim;
  state.locked = &locked.gameObject();

  auto& button = ui.Button(claimName, card, {0.5f, 0.0f}, {0, 30}, {170, 44}, "CLAIM");
  // The callback is moved in because this card's button is its only user.
  button.onClick.Add(std::move(claim));
  state.claim = &button.gameObject();
  state.claim->SetActive(false);

  auto& taken = ui.Node(name + "Taken", card, {0.5f, 0.0f}, {0, 30}, {212, 40});
  IconSprite(ui, name + "TakenIcon", taken.gameObject(), {0.0f, 0.5f}, {40, 0}, 28.0f, Icon::Star,
             kCollected);
  auto& takenLine = LeftText(ui, name + "TakenLine", taken.gameObject(), {134, -20}, {150, 30},
                             "COLLECTED", style::kSmall, "bold");
  takenLine.color = kCollected;
  state.taken = &taken.gameObject();
  state.taken->SetActive(false);
  return state;
}

// The tab's progress: the bar and the first count read-out, along the screen's foot beside
// the back button.
engine::ui::Sprite& ProgressBar(ui::UiBuilder& ui, GameObject& tab, const std::string& name,
                                engine::ui::Label*& count, float width) {
  auto& label =
      ui.Text(name + "Count", tab, {0.0f, 0.0f}, {340, 50}, {240, 40}, "", style::kBody, "bold");
  label.horizontalAlign = HorizontalAlign::Left;
  // `count` is a reference to the caller's pointer, so this writes straight into the field of
  // GUI_Awards that was passed in.
  count = &label;
  // Half the width is added to the centre so that the bar starts at 470 whatever its length, 10
  // past the end of the count's box.
  auto& track = ui.Plate(name + "Track", tab, {0.0f, 0.0f}, {470 + 0.5f * width, 50},
                         {width, 16.0f}, Vec4(0.22f, 0.25f, 0.32f, 1.0f));
  track.cornerRadius = 8.0f;
  track.shadow.enabled = false;
  // Lies exactly over the track and shows progress through its fill amount, not its size. It
  // starts empty.
  auto& fill =
      ui.Plate(name, track.gameObject(), {0.5f, 0.5f}, {0, 0}, {width, 16.0f}, style::kAccent);
  fill.cornerRadius = 8.0f;
  fill.shadow.enabled = false;
  fill.fillMethod = engine::ui::FillMethod::Horizontal;
  fill.fillAmount = 0.0f;
  return fill;
}

// Opens the challenges tab on the page of the next thing to do: the first award to claim, or
// else the first still locked.
class AwardsPager : public engine::Component {
 public:
  // Runs parallel to buttons: Show uses one index for both, so a page and its button must be added
  // together.
  std::vector<GameObject*> pages;
  std::vector<engine::ui::Button*> buttons;

  // Shows one page, hides the others and lights the matching button, so exactly one is open for an
  // index in range.
  void Show(size_t page) {
    for (size_t p = 0; p < pages.size(); ++p) {
      pages[p]->SetActive(p == page);
      Light(*buttons[p], p == page);
    }
  }
  // Awards below `unlocked` can be claimed, and a stored key marks one as collected. With 12
  // unlocked and only number 3 uncollected, counting from 0, page 0 opens; with all 12 collected,
  // `next` stays 12 and page 1 opens.
  void Start() override {
    const int unlocked = GUI_Awards::ChallengeAwardsUnlocked();
    int next = unlocked;
    for (int i = 0; i < unlocked; ++i) {
      if (!game::ProfileStore::Contains(GUI_Awards::kChallengeAwardPrefix + std::to_string(i))) {
        next = i;
        break;
      }
    }
    // With everything unlocked and collected, `next` is one past the last award. This brings it
    // back so that the last page opens instead of an index without a page.
    if (next >= GUI_Awards::kChallengeAwards) next = GUI_Awards::kChallengeAwards - 1;
    Show(static_cast<size_t>(next / kCardsPerPage));
  }
};

}  // namespace

// Builds both tabs and fills the arrays of GUI_Awards as it creates the cards. Arrays are indexed
// from 0, while titles, object names and the claim calls count from 1, so each loop carries both
// numbers.
MenuPanel BuildAwards(HubContext& hub) {
  MenuPanel screen = ScreenPanel(hub, "AwardsPanel");
  // Opaque: the hub's buttons stay under it and must not read through.
  screen.panel->GetComponent<engine::ui::Sprite>()->color.a = 1.0f;
  ScreenTitle(hub, screen, "AWARDS");
  ScreenBackButton(hub, screen);
  ui::UiBuilder& ui = hub.ui;
  GameObject& panel = screen.panel->gameObject();
  auto& awards = panel.AddComponent<GUI_Awards>();
  awards.goldCoinsManager = hub.gold;
  awards.silverCoinsManager = hub.silver;
  const AwardTable& table = AwardTable::Current();
  const ChallengeTable& challengeTable = ChallengeTable::Instance();
  const RaceSettings& raceSettings = RaceSettings::Instance();

  // The tabs, the active one lit.
  auto& challengesTab =
      ui.Button("AwardsChallengesTab", panel, {1.0f, 1.0f}, {-380, -46}, {240, 56}, "CHALLENGES");
  auto& racesTab =
      ui.Button("AwardsRacesTab", panel, {1.0f, 1.0f}, {-126, -46}, {240, 56}, "RACES");
  // The challenges tab is the one open at first, so only the other has to be dimmed.
  Light(racesTab, false);
  // The captured references name components held by the scene, not locals of this function, so
  // they remain usable once the build has returned.
  challengesTab.onClick.Add([&awards, &challengesTab, &racesTab] {
    awards.ChallengesButton();
    Light(challengesTab, true);
    Light(racesTab, false);
  });
  // Kept as a named callable because it is used twice, by the tab itself and by the explanation
  // screen; both then change the content and the lights in the same way.
  auto showRaces = [&awards, &challengesTab, &racesTab] {
    awards.RacesButton();
    Light(racesTab, true);
    Light(challengesTab, false);
  };
  racesTab.onClick.Add(showRaces);
  // The racing explanation's OK opens this screen on its races tab; the hub's button carries a
  // badge while an award waits to be collected.
  hub.AfterBuild([&hub, showRaces] {
    // Put off until after the build because these panels are looked up by name and may not exist
    // while this one is being made. A panel that is not found is passed over.
    if (MenuPanel hubPanel = hub.Panel("MainMenu"); hubPanel.panel)
      HubBadge(hub.ui, hubPanel.panel->gameObject(), "AwardsButton", &GUI_Awards::AnyToClaim);
    MenuPanel info = hub.Panel("InformationPanel");
    if (!info.panel) return;
    if (auto* explanations = info.panel->GetComponent<game::GUI_Information>())
      explanations->awardsRacesButton = showRaces;
  });

  // Two full-size containers in the same place, one for each tab. Races is hidden to agree with
  // the lit tab.
  GameObject& challenges = ui.Fill("AwardsChallenges", panel).gameObject();
  GameObject& races = ui.Fill("AwardsRaces", panel).gameObject();
  races.SetActive(false);
  awards.challenges = &challenges;
  awards.races = &races;

  // The second count read-out of each tab, beside the title.
  auto count = [&](GameObject& tab, const std::string& name) {
    auto& l = LeftText(ui, name, tab, {420, -48}, {260, 40}, "", style::kBody, "bold");
    l.color = style::kTextDim;
    return &l;
  };
  awards.challengesCompleted02 = count(challenges, "AwardsChallengesCount2");
  awards.racesWon02 = count(races, "AwardsRacesCount2");

  // Challenge awards: three pages of ten and the page buttons at the foot's right.
  auto& pager = challenges.AddComponent<AwardsPager>();
  // The award loop below picks its page by i / kCardsPerPage, so the three pages made here must be
  // enough for the number of challenge awards.
  for (int page = 0; page < 3; ++page) {
    const std::string number = std::to_string(page + 1);
    GameObject& p = ui.Fill("AwardsPage" + number, challenges).gameObject();
    pager.pages.push_back(&p);
    const std::string caption =
        std::to_string(page * kCardsPerPage + 1) + "-" + std::to_string((page + 1) * 10);
    // The buttons stand at -330, -206 and -82 from the right edge, 12 apart, and carry captions
    // such as "11-20" for the second page.
    auto& b = ui.Button("AwardsPageButton" + number, challenges, {1.0f, 0.0f},
                        {-330.0f + 124.0f * static_cast<float>(page), 50}, {112, 52}, caption);
    pager.buttons.push_back(&b);
    // The page number is captured by value, since the loop variable changes and is gone by the
    // time of a click.
    b.onClick.Add([&pager, page] { pager.Show(static_cast<size_t>(page)); });
  }
  for (int i = 0; i < GUI_Awards::kChallengeAwards; ++i) {
    const int n = i + 1;
    CardText text;
    text.heading = "CHALLENGE " + std::to_string(n);
    // A challenge without a description in the table gets an empty goal rather than a read past
    // the end of the list.
    text.goal = i < static_cast<int>(challengeTable.descriptions.size())
                    ? challengeTable.descriptions[static_cast<size_t>(i)]
                    : "";
    text.lockedLine = "Win challenge " + std::to_string(n);
    text.gold = table.challengeGold[static_cast<size_t>(i)];
    text.silver = table.challengeSilver[static_cast<size_t>(i)];
    CardState state =
        AwardCard(ui, *pager.pages[static_cast<size_t>(i / kCardsPerPage)], i % kCardsPerPage,
                  "ChallengeAward" + TwoDigits(n), text, "ClaimButton" + TwoDigits(n),
                  [&awards, n] { awards.ClaimButton(n); });
    awards.challengesCompletedButtons[static_cast<size_t>(i)] = state.claim;
    awards.awardTaken[static_cast<size_t>(i)] = state.taken;
    awards.incompleteTag[static_cast<size_t>(i)] = state.locked;
    // The bar position that belongs to n completed challenges, as a share of the whole: the last
    // entry is exactly 1.
    awards.challengesValues[static_cast<size_t>(i)] =
        static_cast<float>(n) / static_cast<float>(GUI_Awards::kChallengeAwards);
    awards.challengeGold[static_cast<size_t>(i)] = text.gold;
    awards.challengeSilver[static_cast<size_t>(i)] = text.silver;
  }
  awards.challengesSlider =
      &ProgressBar(ui, challenges, "AwardsChallengesBar", awards.challengesCompleted01, 340.0f);

  // Race awards: one page of ten.
  for (int j = 0; j < GUI_Awards::kRaceAwards; ++j) {
    const int n = j + 1;
    CardText text;
    text.heading = "RACE " + std::to_string(n);
    // Race takes the number counted from 1, while the size test uses j. A race missing from the
    // settings is named by its number instead of its title.
    text.goal = j < static_cast<int>(raceSettings.races.size())
                    ? "Win \"" + raceSettings.Race(n).title + "\""
                    : "Win race " + std::to_string(n);
    text.lockedLine = "Win race " + std::to_string(n);
    text.gold = table.raceGold[static_cast<size_t>(j)];
    CardState state = AwardCard(ui, races, j, "RaceAward" + TwoDigits(n), text,
                                "RaceClaim" + TwoDigits(n), [&awards, n] { awards.RaceClaim(n); });
    awards.racesWonButtons[static_cast<size_t>(j)] = state.claim;
    awards.awardTakenRaces[static_cast<size_t>(j)] = state.taken;
    awards.incompleteRaces[static_cast<size_t>(j)] = state.locked;
    awards.racesValue[static_cast<size_t>(j)] =
        static_cast<float>(n) / static_cast<float>(GUI_Awards::kRaceAwards);
    awards.raceGold[static_cast<size_t>(j)] = text.gold;
  }
  // Longer than the challenges bar because this tab has no page buttons at the foot: it runs from
  // 470 to 1110, where the other ends at 810.
  awards.racesSlider = &ProgressBar(ui, races, "AwardsRacesBar", awards.racesWon01, 640.0f);
  return screen;
}

}  // namespace content
