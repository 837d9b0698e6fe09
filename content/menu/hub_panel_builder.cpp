#include "content/menu/hub_panel_builder.h"

#include <iterator>

#include "content/game_content.h"
#include "content/widgets/ui_style.h"
#include "engine/ui/tween_alpha.h"
#include "engine/ui/tween_scale.h"
#include "game/core/profile_store.h"
#include "game/frontend/gui_main_menu.h"
#include "game/frontend/gui_top_bar.h"
#include "game/meta/fade_image.h"
#include "game/meta/gui_button_animation.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Vec2;
using engine::ui::HorizontalAlign;
using engine::ui::Icon;

// A destination of the hub: a dark plate with an amber icon and its caption.
engine::ui::Button& Destination(ui::UiBuilder& ui, const std::string& name, GameObject& parent,
                                Vec2 at, const std::string& caption, Icon icon, float turn = 0.0f) {
  auto& b = ui.Button(name, parent, {0.0f, 1.0f}, at, {260, 62}, "");
  auto* face = b.GetComponent<engine::ui::Sprite>();
  face->color = style::kPlateLight;
  face->cornerRadius = 16.0f;
  auto& glyph = ui.Node(name + "Icon", b.gameObject(), {0.0f, 0.5f}, {34, 0}, {38, 38})
                    .gameObject()
                    .AddComponent<engine::ui::Sprite>();
  glyph.icon = icon;
  glyph.color = style::kAccent;
  glyph.preserveAspect = true;
  if (turn != 0.0f) glyph.transform().SetLocalEulerAngles({0.0f, 0.0f, turn});
  auto& l = ui.Text(name + "Caption", b.gameObject(), {0.0f, 0.5f}, {160, 0}, {180, 40}, caption,
                    style::kBody, "display");
  l.horizontalAlign = HorizontalAlign::Left;
  return b;
}

// The car's foot on the showroom's stage, as a part of the screen's height from its foot.
constexpr float kStageFoot = 0.38f;

std::string SelectedCarName() {
  const auto& cars = GameContent::playerCars();
  int index = game::ProfileStore::ReadInt("SELECTEDCAR");
  if (index < 0 || index >= static_cast<int>(cars.size())) index = 0;
  const PlayerCarRecord& car = cars[static_cast<size_t>(index)];
  return car.maker + " " + car.displayName;
}

}  // namespace

MenuPanel BuildHubPanel(HubContext& hub) {
  ui::UiBuilder& ui = hub.ui;
  engine::ui::Widget& w = ui.Fill("MainMenu", hub.canvas);
  MenuPanel panel{&w, &ui.Fade(w.gameObject(), kFadeSeconds)};
  panel.fade->Sample(1.0f);  // the hub is what the menu opens on
  hub.Register(panel);
  GameObject& p = w.gameObject();
  game::GUI_MainMenu* menu = hub.mainMenu;

  struct Entry {
    const char* name;
    const char* caption;
    Icon icon;
    float turn;
    void (game::GUI_MainMenu::*handler)();
  };
  const Entry entries[] = {
      {"GarageButton", "GARAGE", Icon::Gear, 0.0f, &game::GUI_MainMenu::GarageButton},
      {"AwardsButton", "AWARDS", Icon::Star, 0.0f, &game::GUI_MainMenu::ShowAchievements},
      {"DailyBonusButton", "DAILY BONUS", Icon::Coin, 0.0f, &game::GUI_MainMenu::ShowDailyBonus},
      {"LeaderboardButton", "LEADERBOARDS", Icon::Arrow, 90.0f, &game::GUI_MainMenu::ShowLearboard},
      {"ShareButton", "SHARE", Icon::Share, 0.0f, &game::GUI_MainMenu::ShareGameButton},
      {"RateUsButton", "RATE US", Icon::Star, 0.0f, &game::GUI_MainMenu::RateUsButton},
  };
  // The destinations are one block below the bar, laid out for the reference height: a larger
  // UI scale grows it as far as the height under the bar holds it.
  auto& side = ui.Fill("HubSide", p);
  side.sizeDelta = {0.0f, -kTopBarHeight - kScreenMargin};
  side.SetAnchoredPosition({0.0f, -0.5f * (kTopBarHeight - kScreenMargin)});
  auto& column = ui.Node(kHubDestinations, side.gameObject(), {0.0f, 1.0f}, {0, 0},
                         {kScreenMargin + 280.0f, 25.0f + 76.0f * std::size(entries)});
  column.pivot = {0.0f, 1.0f};
  column.shrinkToFit = true;
  GameObject& block = column.gameObject();
  float y = -25.0f - 31.0f;
  for (const Entry& e : entries) {
    auto& b =
        Destination(ui, e.name, block, {kScreenMargin + 140.0f, y}, e.caption, e.icon, e.turn);
    auto handler = e.handler;
    b.onClick.Add([menu, handler] { (menu->*handler)(); });
    y -= 76.0f;
  }

  // Credits, quit and the tour stand in a short stack beside the column's foot, clear of PLAY
  // and the car's name at every UI scale.
  auto& extras =
      ui.Node(kHubExtras, p, {0.0f, 0.0f}, {kScreenMargin + 294.0f, kScreenMargin}, {140, 170});
  extras.pivot = {0.0f, 0.0f};
  GameObject& stack = extras.gameObject();
  auto& credits = ui.Button("CreditsButton", stack, {0.5f, 0.0f}, {0, 145}, {140, 50}, "CREDITS");
  credits.GetComponent<engine::ui::Sprite>()->color = style::kPlateLight;
  credits.gameObject().GetComponentInChildren<engine::ui::Label>()->color = style::kText;
  engine::ui::Button* creditsButton = &credits;
  hub.AfterBuild([&hub, creditsButton] {
    engine::ui::TweenAlpha* panel = hub.Panel("Credits").fade;
    game::GUI_TopBar* topBar = hub.topBar;
    creditsButton->onClick.Add([panel, topBar] {
      if (panel) panel->PlayForward();
      // A screen over the hub: the gear would open settings beneath it.
      if (topBar) topBar->purchaseButtons = true;
    });
  });
  auto& quit = ui.Button("ExitGameButton", stack, {0.5f, 0.0f}, {0, 85}, {140, 50}, "QUIT");
  quit.GetComponent<engine::ui::Sprite>()->color = style::kPlateLight;
  quit.gameObject().GetComponentInChildren<engine::ui::Label>()->color = style::kText;
  quit.onClick.Add([menu] { menu->ExitGameButton(); });

  // The car on the stage, and PLAY under it: one block in the corner under the car. The
  // showroom's camera frames the car's foot at about 40 % of the screen's height above its foot
  // at every screen size; a larger UI scale grows the block as far as it still stands below.
  auto& underStage = ui.Fill("HubUnderStage", p);
  underStage.anchorMax.y = kStageFoot;
  auto& corner = ui.Node(kHubPlayCorner, underStage.gameObject(), {1.0f, 0.0f}, {0, 0}, {460, 248});
  corner.pivot = {1.0f, 0.0f};
  corner.shrinkToFit = true;
  GameObject& stage = corner.gameObject();
  auto& car = ui.Text("SelectedCarName", stage, {1.0f, 0.0f}, {-230, 226}, {420, 44},
                      SelectedCarName(), style::kTitle, "display");
  car.horizontalAlign = HorizontalAlign::Right;
  auto& play = ui.Button("PlayButton", stage, {1.0f, 0.0f}, {-200, 100}, {320, 120}, "PLAY");
  play.onClick.Add([menu] { menu->FreeModeButton(); });
  // The big button swells under the thumb.
  auto& swell = play.gameObject().AddComponent<engine::ui::TweenScale>();
  swell.from = engine::Vec3(1.0f);
  swell.to = engine::Vec3(1.06f);
  swell.duration = 0.12f;
  swell.ignoreTimeScale = true;
  swell.SetEnabled(false);
  auto& press = play.gameObject().AddComponent<game::GUI_ButtonAnimation>();
  press.thisButton = play.widget();
  press.thisTweenScale = &swell;
  press.scaleValue = true;
  play.onPress.Add([&press] { press.Press(); });
  play.onRelease.Add([&press] { press.Release(); });

  // A hint for a first look at the hub: it shows once, a few seconds in, then goes.
  auto& hint = ui.Text("PlayHint", stage, {1.0f, 0.0f}, {-200, 182}, {320, 30}, "READY? HIT PLAY",
                       style::kSmall, "bold");
  hint.color = style::kAccent;
  auto* hintWidget = hint.GetComponent<engine::ui::Widget>();
  hintWidget->alpha = 0.0f;
  auto& hintFade = ui.Fade(hint.gameObject(), 0.6f, false);
  hint.gameObject().AddComponent<game::FadeImage>().fadeImage = &hintFade;
  return panel;
}

}  // namespace content
