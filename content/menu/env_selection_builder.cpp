// The highway board: two cards with a picture of each highway drawn from its own scene, the
// second one's unlock with its price, what the run pays, the start button with its fuel cost,
// and the purchase pop-ups.
#include "content/menu/board_settings.h"
#include "content/menu/board_widgets.h"
#include "content/menu/highway_picture_stage.h"
#include "content/menu/menu_screens.h"
#include "content/widgets/ui_style.h"
#include "engine/animation/animation.h"
#include "engine/platform/culture.h"
#include "engine/ui/tween_alpha.h"
#include "game/core/coins_manager.h"
#include "game/core/coins_manager_silver.h"
#include "game/frontend/gui_env_selection.h"
#include "game/frontend/highway_picture.h"
#include "game/meta/gui_back_button.h"

namespace content {
namespace {

using engine::Vec2;
using engine::Vec4;
using engine::ui::Icon;

// Until the game has drawn a highway's picture (and headless, where nothing is drawn), its card
// shows the highway's sky.
constexpr Vec4 kSkies[] = {{0.45f, 0.68f, 0.92f, 1.0f}, {0.06f, 0.09f, 0.22f, 1.0f}};
// Both cards share this size. Their centres stand 550 apart, at -275 and 275, so two cards 520
// wide leave a gap of 30 between them.
constexpr Vec2 kCardSize{520.0f, 330.0f};

// Turns a plate into a bare icon by switching off its shadow and rounding. The sprite comes back
// by reference so that a caller can add to its object, as the start button does with the fuel
// animation.
engine::ui::Sprite& IconShape(ui::UiBuilder& ui, const std::string& name,
                              engine::GameObject& parent, Vec2 anchor, Vec2 at, float size,
                              Icon icon, Vec4 colour) {
  auto& s = ui.Plate(name, parent, anchor, at, {size, size}, colour);
  s.icon = icon;
  s.shadow.enabled = false;
  s.cornerRadius = 0.0f;
  s.preserveAspect = true;
  return s;
}

// The fuel can on the start button gives a short pulse when the unit is spent.
engine::AnimationClip FuelPulse() {
  engine::AnimationClip clip;
  // The clip takes its name from the constant in GUI_EnvSelection, so a rename there carries over
  // to here.
  clip.name = game::GUI_EnvSelection::kFuelAnimationClip;
  engine::AnimationTrack t;
  // The can swells to 1.45 times its size in 0.12 s and settles over the next 0.18 s. Ending on
  // exactly 1 returns it to its built size, so repeated pulses don't add up.
  t.scale = {{0.0f, glm::vec3(1.0f)}, {0.12f, glm::vec3(1.45f)}, {0.3f, glm::vec3(1.0f)}};
  clip.tracks.push_back(t);
  return clip;
}

// The lock over the second highway is its unlock button, with the price on it.
engine::GameObject& UnlockButton(ui::UiBuilder& ui, engine::GameObject& card,
                                 game::GUI_EnvSelection& rules) {
  const BoardSettings& settings = BoardSettings::Instance();
  auto& unlock = ui.Button("UnlockButton02", card, {0.5f, 0.0f}, {0, 76}, {300, 110}, "");
  // The sprite is used without a null test, so this relies on ui.Button putting one on the
  // button's own object.
  unlock.gameObject().GetComponent<engine::ui::Sprite>()->color = {0.03f, 0.04f, 0.07f, 0.8f};
  IconShape(ui, "UnlockButton02Lock", unlock.gameObject(), {0.5f, 1.0f}, {-70, -34}, 44, Icon::Lock,
            style::kText);
  ui.Text("UnlockButton02Caption", unlock.gameObject(), {0.5f, 1.0f}, {40, -34}, {160, 44},
          "UNLOCK", 36.0f, "display")
      .color = style::kAccent;
  const engine::Culture& culture = engine::Culture::Current();
  boards::CoinAmount(ui, "UnlockButton02Gold", unlock.gameObject(), {0.0f, 0.0f}, {40, 28}, true,
                     26.0f)
      .text = culture.Format(settings.environment2.gold, "N0");
  boards::CoinAmount(ui, "UnlockButton02Silver", unlock.gameObject(), {0.5f, 0.0f}, {30, 28}, false,
                     26.0f)
      .text = culture.Format(settings.environment2.silver, "N0");
  game::GUI_EnvSelection* r = &rules;
  unlock.onClick.Add([r] { r->UnlockButton02(); });
  return unlock.gameObject();
}

// The row names the kinds of reward and gives no amounts, so nothing in it needs refreshing. It
// spans -240 to 280 around the screen's centre line, which leaves 20 before the start button's
// left edge at 300.
void RewardsRow(ui::UiBuilder& ui, engine::GameObject& root, game::GUI_EnvSelection& rules) {
  auto& rewards =
      ui.Plate("RewardsContainer", root, {0.5f, 0.0f}, {20, 50}, {520, 64}, style::kPlateLight);
  rewards.cornerRadius = 16.0f;
  engine::GameObject& row = rewards.gameObject();
  ui.Text("RewardsCaption", row, {0.0f, 0.5f}, {100, 0}, {180, 40}, "THE RUN PAYS", style::kBody,
          "bold")
      .color = style::kTextDim;
  IconShape(ui, "RewardsGoldIcon", row, {0.0f, 0.5f}, {222, 0}, 32, Icon::Coin, style::kGold);
  IconShape(ui, "RewardsSilverIcon", row, {0.0f, 0.5f}, {264, 0}, 32, Icon::Coin, style::kSilver);
  IconShape(ui, "RewardsXpIcon", row, {0.0f, 0.5f}, {306, 0}, 32, Icon::Star, style::kAccent);
  ui.Text("RewardsText", row, {0.0f, 0.5f}, {420, 0}, {190, 40}, "COINS AND XP", style::kBody,
          "bold");
  rules.rewardsContainer = &row;
}

}  // namespace

MenuPanel BuildEnvSelection(HubContext& hub) {
  const BoardSettings& settings = BoardSettings::Instance();
  ui::UiBuilder& ui = hub.ui;
  MenuPanel screen = ScreenPanel(hub, "EnvSelection");
  ScreenTitle(hub, screen, "SELECT HIGHWAY");
  ScreenBackButton(hub, screen);
  engine::GameObject& root = screen.panel->gameObject();
  // The rules live on the screen's root object, and the click handlers below keep a pointer or
  // reference to them. The component must therefore last as long as the buttons do.
  auto& rules = root.AddComponent<game::GUI_EnvSelection>();
  rules.goldCoinsManager = hub.gold;
  rules.silverCoinsManager = hub.silver;
  rules.topBarScript = hub.topBar;
  // The unlock button's labels read these same two settings, so the price on the card and the
  // price the rules hold agree. Both are taken once, at build time; a later change to the settings
  // reaches neither.
  rules.price_Env02_Gold = settings.environment2.gold;
  rules.price_Env02_Silver = settings.environment2.silver;

  engine::GameObject& cards = ScreenBody(hub, screen, "EnvCards");
  // The body is written for two highways: kSkies has two entries, and the names, positions and
  // handlers split on i == 0. Raising kEnvironments means extending all of these.
  for (int i = 0; i < BoardSettings::kEnvironments; ++i) {
    std::string name = i == 0 ? "SelectEnv01" : "SelectEnv02";
    boards::CardLook look;
    look.numberText = std::to_string(i + 1);
    look.title = settings.environments[static_cast<size_t>(i)].title;
    look.goal = settings.environments[static_cast<size_t>(i)].goal;
    look.coins = false;
    Vec2 at{i == 0 ? -275.0f : 275.0f, 36.0f};
    boards::CardWidgets card = boards::Card(ui, name, cards, at, kCardSize, look);
    // The picture fills the lower part of the card.
    auto& picture = ui.Plate(name + "Picture", *card.root, {0.5f, 0.0f}, {0, 112},
                             {kCardSize.x - 28.0f, 198.0f}, kSkies[i]);
    picture.shadow.enabled = false;
    picture.cornerRadius = 12.0f;
    auto& drawn = picture.gameObject().AddComponent<game::HighwayPicture>();
    drawn.picture = &picture;
    // Relies on the highways' build indices being consecutive: the first card takes kEnvironment1
    // and the second the index after it.
    drawn.buildIndex = game::GUI_EnvSelection::kEnvironment1 + i;
    // The drawn picture has nearly the shape of its plate: 640 by 256 is 2.5 to 1, and the plate's
    // 492 by 198 is about 2.48 to 1, so it is hardly stretched.
    drawn.width = 640;
    drawn.height = 256;
    drawn.stage = StageHighwayPicture;
    // Pushed in card order, so index 0 is the first highway's highlight.
    rules.selections.push_back(card.highlight);
    // A local pointer made afresh on each pass; the handlers copy it, because a reference to it
    // would dangle once the pass ends.
    game::GUI_EnvSelection* r = &rules;
    if (i == 0) {
      card.button->onClick.Add([r] { r->SelectEnv01(); });
    } else {
      card.button->onClick.Add([r] { r->SelectEnv02(); });
      rules.notificationLocation02 = card.notice;
      // The first highway has no lock, so entry 0 here belongs to the second highway, unlike in
      // selections, where that one is entry 1.
      rules.unlockButtons.push_back(&UnlockButton(ui, *card.root, rules));
    }
  }
  RewardsRow(ui, root, rules);

  // Start: one fuel unit.
  auto& start = ui.Button("ContinueButtonEnv", root, {0.5f, 0.0f}, {440, 50}, {280, 72}, "START");
  auto& can = IconShape(ui, "ContinueFuelIcon", start.gameObject(), {1.0f, 0.5f}, {-36, 0}, 38,
                        Icon::FuelCan, {0.1f, 0.08f, 0.05f, 1.0f});
  rules.fuelAnimation = &can.gameObject().AddComponent<engine::Animation>();
  rules.fuelAnimation->AddClip(FuelPulse());
  start.onClick.Add([&rules] { rules.ContinueButtonEnvSelect(); });
  rules.continueButtonEnv = &start.gameObject();
  rules.continueButtonEnv->SetActive(false);  // until a highway is chosen
  rules.startControls.push_back(&start);

  // The router closes these two by name, before the screen under them.
  boards::ConfirmPopup confirm = boards::Confirm(ui, "ConfirmPanel", root, "UNLOCK HIGHWAY?");
  rules.confirmPanel = confirm.panel;
  rules.uCCPGold = confirm.gold;
  rules.uCCPSilver = confirm.silver;
  confirm.confirm->onClick.Add([&rules] { rules.ConfirmPanelConfirmButton(); });
  confirm.cancel->onClick.Add([&rules] { rules.ConfirmPanelCancelButton(); });
  boards::ResourcesPopup resources = boards::NotEnoughCoins(ui, "ResourcesPanel", root);
  rules.resourcesPanel = resources.panel;
  resources.ok->onClick.Add([&rules] { rules.ResourcesOkButton(); });
  resources.cancel->onClick.Add([&rules] { rules.ResourcesCancelButton(); });
  hub.Register({confirm.panel, nullptr});
  hub.Register({resources.panel, nullptr});
  // The hub may come without a back button; the pop-ups still work through their own buttons then.
  if (hub.backButton) {
    hub.backButton->confirmPanel = confirm.panel;
    hub.backButton->resourcesPanel = resources.panel;
  }
  // The purchase panel isn't built by this function, so its lookup waits for the hub's after-build
  // step. The callback holds the hub by reference, so the hub must still exist when it runs.
  hub.AfterBuild([&hub, &rules] { rules.purchasePanel = hub.Panel("PurchasePanel").fade; });
  return screen;
}

}  // namespace content
