/*
 * Builds the first-start screen over the night backdrop: a welcome gift panel, a driving
 * statistics panel, a continue button and a loading note. The layout is made here, while the
 * FirstStartScene component receives pointers to the panels, labels and controls, along with the
 * gift amounts and the name of the first scene. Clicks go back to that component, which knows
 * whether this is a first launch.
 */
#include "content/frontend/first_start_builder.h"

#include "content/frontend/intro_drive_scene.h"
#include "content/frontend/night_backdrop.h"
#include "content/game_content.h"
#include "content/widgets/ui_builder.h"
#include "content/widgets/ui_style.h"
#include "engine/core/scene.h"
#include "engine/graphics/camera.h"
#include "engine/input/focus_navigator.h"
#include "engine/ui/tween_alpha.h"
#include "game/frontend/first_start_scene.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Vec2;
using engine::ui::HorizontalAlign;

constexpr engine::Vec4 kTile{0.18f, 0.21f, 0.29f, 1.0f};

// Makes a centred plate that starts fully transparent and carries a fade. The returned tween is
// what the screen component keeps, and its object is the parent for the panel's contents.
engine::ui::TweenAlpha& Panel(ui::UiBuilder& ui, const char* name, GameObject& canvas, Vec2 size) {
  auto& plate =
      ui.Plate(name, canvas, {0.5f, 0.5f}, {0, 40}, size, engine::Vec4(0.1f, 0.12f, 0.18f, 0.94f));
  auto* w = plate.GetComponent<engine::ui::Widget>();
  w->alpha = 0.0f;
  return ui.Fade(plate.gameObject(), 0.35f);
}

// Returns the amount label, still reading 0, for the caller to store in the screen component.
// Child names grow from the given one: GiftGold gets GiftGoldCoin, GiftGoldAmount and
// GiftGoldCaption.
engine::ui::Label& GiftTile(ui::UiBuilder& ui, const char* name, GameObject& panel, float x,
                            engine::Vec4 colour, const char* caption) {
  auto& tile = ui.Plate(name, panel, {0.5f, 0.5f}, {x, 0}, {250, 150}, kTile);
  auto& coin =
      ui.Node(std::string(name) + "Coin", tile.gameObject(), {0.5f, 1.0f}, {0, -42}, {56, 56})
          .gameObject()
          .AddComponent<engine::ui::Sprite>();
  coin.icon = engine::ui::Icon::Coin;
  coin.color = colour;
  auto& amount = ui.Text(std::string(name) + "Amount", tile.gameObject(), {0.5f, 0.5f}, {0, -16},
                         {230, 50}, "0", style::kTitle, "display");
  amount.color = colour;
  ui.Text(std::string(name) + "Caption", tile.gameObject(), {0.5f, 0.0f}, {0, 24}, {230, 30},
          caption, style::kSmall)
      .color = style::kTextDim;
  return amount;
}

}  // namespace

void BuildFirstStartScene(engine::Scene& scene) {
  BuildNightBackdrop(scene);

  ui::UiBuilder ui(scene);
  GameObject& canvas = ui.Canvas("FirstStartCanvas");
  // Created before the panels because the rest of the function fills in its pointers and its
  // buttons call back into it.
  auto& screen = scene.CreateObject("FirstStartScene").AddComponent<game::FirstStartScene>();
  screen.freeGoldAmount = kWelcomeGold;
  screen.freeSilverAmount = kWelcomeSilver;
  screen.firstLaunchScene = kIntroDriveSceneName;
  // Pairs each car's rim setting name with its stock style: a car with key Alpha and rims 4 gives
  // AlphaRims and 4. The name is built from the key, so it changes if the key does.
  for (const PlayerCarRecord& car : GameContent::playerCars())
    screen.rimDefaults.emplace_back(car.key + "Rims", car.rims);

  // First launch: the welcome gift.
  auto& gift = Panel(ui, "FirstTimePanel", canvas, {760, 470});
  screen.firstTimePanel = &gift;
  GameObject& g = gift.gameObject();
  ui.Text("WelcomeTitle", g, {0.5f, 1.0f}, {0, -56}, {700, 70}, "WELCOME, DRIVER!", style::kHeading,
          "display");
  ui.Text("WelcomeLine", g, {0.5f, 1.0f}, {0, -108}, {700, 36},
          "A welcome gift to get you rolling:", style::kBody)
      .color = style::kTextDim;
  screen.freeGoldLabel = &GiftTile(ui, "GiftGold", g, -140, style::kGold, "GOLD COINS");
  screen.freeSilverLabel = &GiftTile(ui, "GiftSilver", g, 140, style::kSilver, "SILVER COINS");
  ui.Text("WelcomeFuel", g, {0.5f, 0.0f}, {0, 100}, {700, 36}, "...and a full tank of fuel.",
          style::kBody)
      .color = style::kTextDim;
  auto& privacy =
      ui.Button("PrivacyPolicyButton", g, {0.5f, 0.0f}, {0, 42}, {240, 44}, "PRIVACY POLICY");
  privacy.GetComponent<engine::ui::Sprite>()->color = style::kPlateLight;
  privacy.gameObject().GetComponentInChildren<engine::ui::Label>()->color = style::kTextDim;
  // The capture refers to the component itself, not to the local name, so it still holds after
  // this function returns, as long as the component lives.
  privacy.onClick.Add([&screen] { screen.PrivacyPolicyLink(); });

  // Later launches: what the player has driven so far.
  auto& stats = Panel(ui, "StartPanel", canvas, {920, 470});
  screen.startPanel = &stats;
  GameObject& s = stats.gameObject();
  ui.Text("WelcomeBackTitle", s, {0.5f, 1.0f}, {0, -56}, {800, 70}, "WELCOME BACK", style::kHeading,
          "display");
  ui.Text("StatsLine", s, {0.5f, 1.0f}, {0, -108}, {800, 36}, "Your driving so far:", style::kBody)
      .color = style::kTextDim;
  struct Row {
    const char* name;
    const char* caption;
    // The address of one of the screen's own label pointers, so the loop below can store each new
    // label directly in the component.
    engine::ui::Label** label;
  };
  const Row rows[] = {
      {"StatsDistance", "DISTANCE", &screen.stats_totalDistance},
      {"StatsOvertakes", "NEAR MISSES", &screen.stats_totalOvertakes},
      {"StatsScore", "SCORE", &screen.stats_totalScore},
      {"StatsHighSpeed", "AT HIGH SPEED", &screen.stats_totalHighspeedTime},
      {"StatsWrongWay", "AGAINST THE TRAFFIC", &screen.stats_totalWrongDirection},
      {"StatsGold", "GOLD EARNED", &screen.stats_totalGoldGained},
  };
  // The count must match the rows above; a seventh row needs a larger bound and room for a fourth
  // line of tiles.
  for (int i = 0; i < 6; ++i) {
    float x = i % 2 == 0 ? -215.0f : 215.0f;
    // Two columns, filled left to right. For i = 3 the column is the right one and i / 2 is 1, so
    // y is -30 and the tile sits at -50; the three lines lie at 30, -50 and -130.
    float y = 50.0f - 80.0f * static_cast<float>(i / 2);
    auto& tile = ui.Plate(std::string(rows[i].name) + "Tile", s, {0.5f, 0.5f}, {x, y - 20},
                          {410, 68}, kTile);
    tile.shadow.enabled = false;
    auto& caption = ui.Text(std::string(rows[i].name) + "Caption", tile.gameObject(), {0.0f, 0.5f},
                            {100, 0}, {180, 30}, rows[i].caption, style::kSmall);
    caption.color = style::kTextDim;
    caption.horizontalAlign = HorizontalAlign::Left;
    auto& value = ui.Text(rows[i].name, tile.gameObject(), {1.0f, 0.5f}, {-100, 0}, {180, 40}, "",
                          style::kBody, "bold");
    value.horizontalAlign = HorizontalAlign::Right;
    *rows[i].label = &value;
  }

  // The way on, offered once the menu is loading, and the note shown while it comes up.
  auto& go = ui.Node("ContinueControls", canvas, {0.5f, 0.0f}, {0, 70}, {360, 90});
  // The component gets the group around the button, so hiding that one object takes the whole
  // control away.
  screen.continueButtonStart = &go.gameObject();
  auto& cont =
      ui.Button("ContinueButton", go.gameObject(), {0.5f, 0.5f}, {0, 0}, {320, 84}, "CONTINUE");
  game::FirstStartScene* first = &screen;
  cont.onClick.Add([first] {
    // Asked at the click, not while the screen is built, so the choice follows the component's
    // state at that moment.
    if (first->firstLaunch()) {
      first->ContinueButtonDetails();
    } else {
      first->StartGame();
    }
  });
  // Shares the anchor and offset of the continue controls, so both occupy the same spot at the
  // bottom of the screen.
  auto& loading = ui.Text("LoadingText", canvas, {0.5f, 0.0f}, {0, 70}, {400, 60}, "LOADING...",
                          style::kTitle, "display");
  loading.color = style::kAccent;
  screen.loadingText = &loading.gameObject();
  // The note sits over the control it replaces.
  loading.GetComponent<engine::ui::Widget>()->depth = 5;

  // The navigator is given the button by object name, so this string must stay equal to the name
  // passed to ui.Button above.
  scene.CreateObject("MenuFocus").AddComponent<engine::input::FocusNavigator>().defaultControls = {
      "ContinueButton"};
}

}  // namespace content
