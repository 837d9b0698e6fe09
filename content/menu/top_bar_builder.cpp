/*
 * Lays out the strip across the top of the menu, with level, experience and fuel at its left end
 * and wallets and buttons at its right. BuildTopBar makes the strip first and puts the GUI_TopBar
 * component on it, because the widgets built afterwards are stored in that component's fields and
 * the button clicks call it. Bar hands back its fill and Wallet its counter, the parts that change
 * while the menu runs. Both counters go to the hub as well as to the bar.
 */
#include "content/menu/top_bar_builder.h"

#include "content/widgets/ui_style.h"
#include "engine/core/scene.h"
#include "engine/sound/audio_source.h"
#include "game/core/coins_manager.h"
#include "game/core/coins_manager_silver.h"
#include "game/frontend/gui_top_bar.h"
#include "game/world/fuel_refill.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec4;
using engine::ui::HorizontalAlign;
using engine::ui::Icon;

// The game's video channel, opened by the bar's channel button.
constexpr const char* kVideoChannel = "https://www.youtube.com/@overtake-highway";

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

// A thin bar: a dark track and a fill that grows from the left.
engine::ui::Sprite& Bar(ui::UiBuilder& ui, const std::string& name, GameObject& parent, Vec2 at,
                        float width, Vec4 colour) {
  // The track hangs from the parent's top left corner. The fill is its child, centred and of the
  // same size, so at a fill amount of 1 it covers the track exactly.
  auto& track = ui.Plate(name + "Track", parent, {0.0f, 1.0f}, at, {width, 14.0f},
                         Vec4(0.22f, 0.25f, 0.32f, 1.0f));
  track.cornerRadius = 7.0f;
  track.shadow.enabled = false;
  auto& fill = ui.Plate(name, track.gameObject(), {0.5f, 0.5f}, {0, 0}, {width, 14.0f}, colour);
  fill.cornerRadius = 7.0f;
  fill.shadow.enabled = false;
  fill.fillMethod = engine::ui::FillMethod::Horizontal;
  fill.fillAmount = 0.0f;
  return fill;
}

// The button has no caption; its picture is a child sprite at 62 percent of the size, so a 48
// button carries an icon of about 30. `turn` rotates that child alone, in degrees, and leaves the
// button itself upright.
engine::ui::Button& IconButton(ui::UiBuilder& ui, const std::string& name, GameObject& parent,
                               Vec2 anchor, Vec2 at, float size, Icon icon, float turn = 0.0f,
                               Vec4 iconColour = {0.12f, 0.09f, 0.05f, 1.0f}) {
  auto& b = ui.Button(name, parent, anchor, at, {size, size}, "");
  auto& s = IconSprite(ui, name + "Icon", b.gameObject(), {0.5f, 0.5f}, {0, 0}, size * 0.62f, icon,
                       iconColour);
  if (turn != 0.0f) s.transform().SetLocalEulerAngles({0.0f, 0.0f, turn});
  return b;
}

// Counter must have coinsLabel and countingAudioSource fields. `right` is the label's offset from
// the bar's right edge, and the coin stands 90 further left: -452 for gold puts its coin at -542.
template <class Counter>
Counter& Wallet(HubContext& hub, GameObject& bar, const char* name, float right, Vec4 colour) {
  ui::UiBuilder& ui = hub.ui;
  IconSprite(ui, std::string(name) + "Icon", bar, {1.0f, 1.0f}, {right - 90.0f, -42.0f}, 40.0f,
             Icon::Coin, colour);
  auto& label = ui.Text(std::string(name) + "Label", bar, {1.0f, 1.0f}, {right, -42.0f},
                        {124.0f, 40.0f}, "0", style::kBody, "bold");
  label.color = colour;
  label.horizontalAlign = HorizontalAlign::Left;
  // The counter lives on a scene object of its own and reaches its label in the bar by pointer.
  auto& counter = hub.scene.CreateObject(name).AddComponent<Counter>();
  counter.coinsLabel = &label;
  // `template` is required because the counter's type depends on Counter; without it the `<` would
  // be parsed as less-than.
  auto& tick = counter.gameObject().template AddComponent<engine::AudioSource>("tick", true, 0.6f);
  counter.countingAudioSource = &tick;
  return counter;
}

// One end of the bar: a half of it (a region) and, in it, the items laid out for a bar of the
// reference height, which grow with the UI scale as far as that half holds them; the two ends
// then never meet on a narrow screen.
GameObject& BarEnd(ui::UiBuilder& ui, const std::string& name, GameObject& bar, float side,
                   float width) {
  // Side 0 gives anchors from 0 to 0.5, the left half; side 1 gives 0.5 to 1, the right half.
  auto& half = ui.Fill(name + "Half", bar);
  half.anchorMin = {side * 0.5f, 0.0f};
  half.anchorMax = {0.5f + side * 0.5f, 1.0f};
  auto& items = ui.Node(name, half.gameObject(), {side, 0.5f}, {0, 0}, {width, kTopBarHeight});
  // Pivot and anchor share the outer edge, so the items stay against that edge when they shrink.
  items.pivot = {side, 0.5f};
  items.shrinkToFit = true;
  return items.gameObject();
}

}  // namespace

void BuildTopBar(HubContext& hub) {
  ui::UiBuilder& ui = hub.ui;
  GameObject& canvas = ui.Canvas("TopBarCanvas", 10);
  // A question open on a screen under the bar holds the bar too.
  canvas.GetComponent<engine::ui::Canvas>()->heldByModalsBelow = true;
  auto& strip = ui.Plate("TopBar", canvas, {0.5f, 1.0f}, {0, 0}, {100, kTopBarHeight},
                         Vec4(0.04f, 0.05f, 0.08f, 0.86f));
  strip.cornerRadius = 0.0f;
  auto* w = strip.GetComponent<engine::ui::Widget>();
  // Anchoring to both top corners makes the strip as wide as the canvas. With stretched anchors
  // the x of sizeDelta is added to that width, so it must be 0; this replaces the width of 100
  // given to Plate.
  w->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
  w->pivot = {0.5f, 1.0f};
  w->sizeDelta = {0.0f, kTopBarHeight};
  w->SetAnchoredPosition({0.0f, 0.0f});
  w->raycastTarget = true;
  auto& topBar = strip.gameObject().AddComponent<game::GUI_TopBar>();
  hub.topBar = &topBar;
  topBar.videoChannelUrl = kVideoChannel;

  GameObject& bar = BarEnd(ui, "TopBarLeft", strip.gameObject(), 0.0f, 540.0f);
  // Level badge and experience.
  auto& badge = ui.Plate("LevelBadge", bar, {0.0f, 1.0f}, {50, -42}, {64, 64}, style::kAccent);
  badge.cornerRadius = 16.0f;
  auto& level = ui.Text("PlayerLevel", badge.gameObject(), {0.5f, 0.5f}, {0, 0}, {64, 64}, "01",
                        36.0f, "display");
  level.color = {0.12f, 0.09f, 0.05f, 1.0f};
  level.effect = engine::ui::TextEffect::None;
  topBar.playerLevel = &level;
  ui.Text("XpCaption", bar, {0.0f, 1.0f}, {165, -24}, {130, 24}, "EXPERIENCE", style::kSmall)
      .color = style::kTextDim;
  topBar.xpFillBar = &Bar(ui, "XpFillBar", bar, {165, -52}, 130.0f, Vec4(0.35f, 0.75f, 1.0f, 1.0f));

  // Fuel: can, N/10, gauge, the shop shortcut and the time to the next unit.
  IconSprite(ui, "FuelIcon", bar, {0.0f, 1.0f}, {270, -42}, 42.0f, Icon::FuelCan, style::kAccent);
  auto& fuel =
      ui.Text("FuelText", bar, {0.0f, 1.0f}, {328, -30}, {76, 32}, "10/10", style::kBody, "bold");
  topBar.fuelText = &fuel;
  topBar.fuelFillBar = &Bar(ui, "FuelFillBar", bar, {328, -56}, 70.0f, style::kAccent);
  auto& addFuel = IconButton(ui, "AddFuelButton", bar, {0.0f, 1.0f}, {400, -42}, 48.0f, Icon::Plus);
  // topBar is itself a reference, so the capture refers to the component on the strip and stays
  // valid after this function returns, for as long as that component lives.
  addFuel.onClick.Add([&topBar] { topBar.ShowFuelPanel(); });
  auto& refill =
      ui.Text("FuelRefillTimer", bar, {0.0f, 1.0f}, {478, -42}, {96, 30}, "", style::kSmall);
  refill.color = style::kTextDim;
  strip.gameObject().AddComponent<game::Fuel_Refill>().refillTimer = &refill;

  // Wallets, the channel reward and settings/back on the right.
  GameObject& right = BarEnd(ui, "TopBarRight", strip.gameObject(), 1.0f, 560.0f);
  hub.gold = &Wallet<game::CoinsManager>(hub, right, "CoinsManager", -452.0f, style::kGold);
  auto& freeCoins =
      IconButton(ui, "FreeCoinsButton", right, {1.0f, 1.0f}, {-356, -42}, 48.0f, Icon::Plus);
  freeCoins.onClick.Add([&topBar] { topBar.FreeCoinsClick(); });
  hub.silver =
      &Wallet<game::CoinsManagerSilver>(hub, right, "CoinsManagerSilver", -212.0f, style::kSilver);
  // Copied from the hub, so both Wallet calls must come first.
  topBar.goldCounter = hub.gold;
  topBar.silverCounter = hub.silver;
  auto& channel = IconButton(ui, "VideoChannelButton", right, {1.0f, 1.0f}, {-122, -42}, 56.0f,
                             Icon::Play, 0.0f, style::kText);
  // Tints the button's own sprite; the icon sits on a child object and keeps the text colour.
  channel.GetComponent<engine::ui::Sprite>()->color = {0.92f, 0.2f, 0.18f, 1.0f};
  channel.onClick.Add([&topBar] { topBar.YoutubeChannelClick(); });
  auto& settings =
      IconButton(ui, "SettingsButton", right, {1.0f, 1.0f}, {-46, -42}, 60.0f, Icon::Gear);
  settings.onClick.Add([&topBar] { topBar.SettingsButton(); });
  // Back takes the same place and size as settings, so the two must not show together; it starts
  // inactive, and GUI_TopBar receives both objects.
  auto& back = IconButton(ui, "TopBarBackButton", right, {1.0f, 1.0f}, {-46, -42}, 60.0f,
                          Icon::Arrow, 180.0f);
  back.onClick.Add([&topBar] { topBar.BackButtonFunction(); });
  back.gameObject().SetActive(false);
  topBar.settingsButton = &settings.gameObject();
  topBar.backButton = &back.gameObject();
}

}  // namespace content
