// The mode board: six cards (price tags, notices, the free-mode wait), the purchase question and
// the not-enough-coins pop-up, and the summary notice on the hub's PLAY button.
#include "content/menu/board_settings.h"
#include "content/menu/board_widgets.h"
#include "content/menu/menu_screens.h"
#include "content/widgets/ui_style.h"
#include "engine/core/scene.h"
#include "engine/platform/culture.h"
#include "engine/ui/tween_alpha.h"
#include "game/core/coins_manager.h"
#include "game/core/coins_manager_silver.h"
#include "game/frontend/gui_mode_selection.h"
#include "game/meta/gui_back_button.h"

namespace content {
namespace {

using engine::Vec2;
using engine::ui::Icon;

// A row's index in the table is its mode number minus one, and the build loop relies on this when
// it reads settings.modes[i] and passes i + 1 to Wire. The paid flag decides whether a card gets a
// price tag with a lock and hands its notice icon to the rules.
struct ModeCard {
  const char* handler;  // the card's object is named after its button handler
  Icon icon;
  bool paid;
};

// In "GameMode" order.
constexpr ModeCard kCards[] = {
    {"SelectEndless", Icon::Arrow, false},    {"SelectChallenges", Icon::Star, true},
    {"SelectPoliceChase", Icon::Pedal, true}, {"SelectRacing", Icon::Arrow, true},
    {"SelectTimeTrail", Icon::Gear, true},    {"SelectFreeMode", Icon::FuelCan, false},
};
// Cards sit 400 apart across and 212 apart down, so this size leaves gaps of 20 and 12; a larger
// card needs wider steps in the build loop too.
constexpr Vec2 kCardSize{380.0f, 200.0f};

// Copies the gold and silver price of each paid mode into the rules component. It has to run
// before the cards are built, because the challenges' tag is written from these fields.
void FillPrices(game::GUI_ModeSelection& rules) {
  const BoardSettings& settings = BoardSettings::Instance();
  rules.challengesPrice = settings.challenges.gold;
  rules.challengesPriceSilver = settings.challenges.silver;
  rules.policeChasePrice = settings.policeChase.gold;
  rules.policeChasePriceSilver = settings.policeChase.silver;
  rules.racingPrice = settings.racing.gold;
  rules.racingPriceSilver = settings.racing.silver;
  rules.timeTrailPrice = settings.timeTrial.gold;
  rules.timeTrailPriceSilver = settings.timeTrial.silver;
}

// Takes the mode number counted from 1, not the card index. Mode 6, free mode, has no case of its
// own and lands in the default, as would a number outside 1 to 6. The handlers copy the pointer,
// so the rules component must live as long as the card's button can be pressed.
void Wire(boards::CardWidgets& card, int mode, game::GUI_ModeSelection* r) {
  switch (mode) {
    case 1:
      card.button->onClick.Add([r] { r->SelectEndless(); });
      break;
    case 2:
      card.button->onClick.Add([r] { r->SelectChallenges(); });
      break;
    case 3:
      card.button->onClick.Add([r] { r->SelectPoliceChase(); });
      break;
    case 4:
      card.button->onClick.Add([r] { r->SelectRacing(); });
      break;
    case 5:
      card.button->onClick.Add([r] { r->SelectTimeTrail(); });
      break;
    default:
      card.button->onClick.Add([r] { r->SelectFreeMode(); });
      break;
  }
}

// Free mode's wait, over the card's PLAY caption while it runs.
void FreeModeWait(ui::UiBuilder& ui, engine::GameObject& card, game::GUI_ModeSelection& rules) {
  // The plate is 344 wide (380 less 36) and opaque, and sits at the same height of 30 as the PLAY
  // caption, so the caption can't show through it.
  auto& wait = ui.Plate("FreeModeTimerContainer", card, {0.5f, 0.0f}, {0, 30},
                        {kCardSize.x - 36.0f, 40.0f}, {0.11f, 0.14f, 0.2f, 1.0f});
  wait.shadow.enabled = false;
  auto& caption = ui.Text("FreeModeTimerCaption", wait.gameObject(), {0.0f, 0.5f}, {90, 0},
                          {170, 36}, "AGAIN IN", style::kBody, "bold");
  caption.color = style::kTextDim;
  rules.freeModeTimer = &ui.Text("FreeModeTimer", wait.gameObject(), {1.0f, 0.5f}, {-80, 0},
                                 {150, 40}, "09 : 59", 34.0f, "display");
  rules.freeModeTimer->color = style::kAccent;
  rules.freeModeTimerContainer = &wait.gameObject();
}

}  // namespace

// Puts the rules component on the screen's own panel and fills its fields as the widgets are made:
// prices first, then cards, then the two pop-ups. Links to other screens wait for the AfterBuild
// step.
MenuPanel BuildModeSelection(HubContext& hub) {
  const BoardSettings& settings = BoardSettings::Instance();
  ui::UiBuilder& ui = hub.ui;
  MenuPanel screen = ScreenPanel(hub, "ModeSelection");
  ScreenTitle(hub, screen, "SELECT MODE");
  ScreenBackButton(hub, screen);
  engine::GameObject& root = screen.panel->gameObject();
  auto& rules = root.AddComponent<game::GUI_ModeSelection>();
  rules.thisPanel = screen.fade;
  rules.goldCoinsManager = hub.gold;
  rules.silverCoinsManager = hub.silver;
  FillPrices(rules);

  // Price tags and notices in the board's own order: challenges, police chase, racing, time trial.
  rules.prices.assign(4, nullptr);
  rules.priceLabels.assign(4, nullptr);
  rules.priceLabelsSilver.assign(4, nullptr);
  rules.notificationIcons.assign(4, nullptr);
  // Both tables are indexed by card. Racing is card 3, so its tag goes to slot 2 and its notice to
  // slot 1; police chase is card 2, with tag slot 1 and notice slot 3. The free cards hold -1,
  // which must never be used as an index.
  const int tagOfMode[] = {-1, 0, 1, 2, 3, -1};
  const int noticeOfMode[] = {-1, 0, 3, 1, 2, -1};  // icon 1 racing, 2 time trial, 3 police
  engine::GameObject& cards = ScreenBody(hub, screen, "ModeCards");
  for (int i = 0; i < BoardSettings::kModes; ++i) {
    const ModeCard& m = kCards[i];
    // Three columns at x -400, 0 and 400, in two rows. Card 4, for example, has 4 % 3 = 1, so x is
    // 0, and it falls in the lower row at y -112.
    Vec2 at{(static_cast<float>(i % 3) - 1.0f) * 400.0f, i < 3 ? 100.0f : -112.0f};
    boards::CardLook look;
    look.icon = m.icon;
    look.title = settings.modes[static_cast<size_t>(i)].title;
    look.goal = settings.modes[static_cast<size_t>(i)].goal;
    look.coins = m.paid;
    boards::CardWidgets card = boards::Card(ui, m.handler, cards, at, kCardSize, look);
    // Bought or free, the card reads PLAY where a price tag would sit.
    auto& play = ui.Text(std::string(m.handler) + "Play", *card.root, {1.0f, 0.0f}, {-70, 30},
                         {120, 36}, "PLAY", 30.0f, "display");
    play.color = style::kAccent;
    // The lower depth keeps the caption beneath the price tag and the free-mode wait, which share
    // its corner of the card.
    play.gameObject().GetComponent<engine::ui::Widget>()->depth = -1;
    // Pushed for paid and free cards alike, so the highlight of mode n is at index n - 1.
    rules.selections.push_back(card.highlight);
    if (m.paid) {
      // The tag covers the PLAY caption until the mode is bought.
      auto& tagFace = card.coins->AddComponent<engine::ui::Sprite>();
      tagFace.color = {0.11f, 0.14f, 0.2f, 1.0f};
      auto& lock = ui.Plate(std::string(m.handler) + "TagLock", *card.coins, {1.0f, 0.5f}, {-16, 0},
                            {30, 30}, style::kText);
      lock.icon = Icon::Lock;
      lock.shadow.enabled = false;
      lock.cornerRadius = 0.0f;
      lock.preserveAspect = true;
      // Only paid cards get here, so the value is 0 to 3. A card newly marked paid needs an entry
      // in both tables, or its -1 would become a huge index in this cast.
      size_t tag = static_cast<size_t>(tagOfMode[i]);
      rules.prices[tag] = card.coins;
      rules.priceLabels[tag] = card.gold;
      rules.priceLabelsSilver[tag] = card.silver;
      rules.notificationIcons[static_cast<size_t>(noticeOfMode[i])] = card.notice;
      // The board refreshes the other three tags every frame; the challenges' tag (rarely seen
      // locked, since the first launch opens it) carries its price from the start.
      if (tag == 0) {
        // "N0" gives a whole number with the culture's group separators, so 12500 reads 12,500 in
        // an English culture.
        const engine::Culture& culture = engine::Culture::Current();
        card.gold->text = culture.Format(rules.challengesPrice, "N0");
        card.silver->text = culture.Format(rules.challengesPriceSilver, "N0");
      }
    }
    Wire(card, i + 1, &rules);
    if (i == 5) FreeModeWait(ui, *card.root, rules);
  }

  boards::ConfirmPopup confirm = boards::Confirm(ui, "ConfirmPurchasePanel", root, "UNLOCK MODE?");
  rules.confirmPurchasePanel = confirm.panel;
  rules.costLabel = confirm.gold;
  rules.costLabelSilver = confirm.silver;
  // The local name is itself a reference, so the capture reaches the component on the panel and
  // stays usable after this function returns, for as long as that component exists.
  confirm.confirm->onClick.Add([&rules] { rules.ConfirmButton(); });
  confirm.cancel->onClick.Add([&rules] { rules.CancelButton(); });
  boards::ResourcesPopup resources = boards::NotEnoughCoins(ui, "ModeResourcesPanel", root);
  rules.resourcesPanel = resources.panel;
  resources.ok->onClick.Add([&rules] { rules.Resources(); });
  resources.cancel->onClick.Add([&rules] { rules.CancelResources(); });
  // The board can be built without a back-button router; when there is one, it is given both
  // pop-up panels.
  if (hub.backButton) {
    hub.backButton->modeSelectionPurchasePanel = confirm.panel;
    hub.backButton->modeSelectionResourcesPanel = resources.panel;
  }

  // These panels and the PLAY button come from other builders, so they are looked up by name only
  // once building is done, whatever order the screens are made in. The hub must still exist when
  // this runs.
  hub.AfterBuild([&hub, &rules] {
    rules.envSelectionPanel = hub.Panel("EnvSelection").fade;
    rules.racingPanel = hub.Panel("RacingMode").fade;
    rules.challengesPanel = hub.Panel("Challenges").fade;
    rules.purchasePanel = hub.Panel("PurchasePanel").fade;
    // The hub's PLAY button carries a notice while a locked mode is affordable.
    if (engine::GameObject* play = hub.scene.Find("PlayButton")) {
      auto& dot =
          hub.ui.Plate("QuickStartNotice", *play, {1.0f, 1.0f}, {-8, -8}, {34, 34}, style::kDanger);
      // Half of the 34 side, which rounds the plate into a circle.
      dot.cornerRadius = 17.0f;
      auto& bang = hub.ui.Text("QuickStartNoticeMark", dot.gameObject(), {0.5f, 0.5f}, {0, 0},
                               {34, 34}, "!", 26.0f, "display");
      bang.effect = engine::ui::TextEffect::None;
      // Starts hidden, and the rules component receives the object so that it can switch the
      // notice on.
      dot.gameObject().SetActive(false);
      rules.notificationIconQuickStart = &dot.gameObject();
    }
  });
  return screen;
}

}  // namespace content
