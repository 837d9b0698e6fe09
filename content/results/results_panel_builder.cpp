/*
 * Builds the results screen as a tree of widgets and stores their addresses in GUI_GameOver and
 * DoubleMoney, the two components on the panel that drive it. BuildResultsPanel makes the panel
 * and both components first, then passes them by reference to the helpers, each of which fills in
 * its own share of the fields. Clicks come back through small handlers that call methods of these
 * components. The notices, the chase's end scene and the crash badge hang on the canvas instead,
 * so they can show while the panel is transparent. Pages and extras start inactive or at alpha 0.
 */
#include "content/results/results_panel_builder.h"

#include <memory>

#include "content/results/reward_table.h"
#include "content/widgets/ui_builder.h"
#include "content/widgets/ui_style.h"
#include "engine/animation/animation.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/render_settings.h"
#include "engine/render/color_lookup.h"
#include "engine/sound/audio_source.h"
#include "engine/ui/tween_alpha.h"
#include "engine/ui/tween_scale.h"
#include "game/core/coins_manager.h"
#include "game/core/coins_manager_silver.h"
#include "game/core/game_tuning.h"
#include "game/core/gameplay_handler.h"
#include "game/hud/gui_top_bar_gameplay.h"
#include "game/meta/slide_animation.h"
#include "game/results/count_animation.h"
#include "game/results/double_money.h"
#include "game/results/game_over_panel.h"
#include "game/results/gui_game_over.h"
#include "game/world/gui_fuel.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec4;
using engine::ui::HorizontalAlign;
using engine::ui::Label;

// The results sit over the run and its pause menu, under the fuel panel that play again may open.
constexpr int kPanelDepth = 60;
// Serves both as the height of a table cell and as the step from one row to the next, so a change
// also moves the total line.
constexpr float kRowHeight = 46.0f;

// Makes one table cell. x and y count from the middle of the parent's top edge, so y is negative
// and falls row by row. The returned label lets the caller set a colour or keep the address.
Label& Cell(ui::UiBuilder& ui, const std::string& name, GameObject& parent, float x, float y,
            float width, const std::string& text, float size, HorizontalAlign align,
            const char* font = "body") {
  Label& l = ui.Text(name, parent, {0.5f, 1.0f}, {x, y}, {width, kRowHeight}, text, size, font);
  l.horizontalAlign = align;
  return l;
}

// Draws a symbol by reusing a plate: the shadow and the round corners are switched off so that
// just the tinted icon remains. The box is square, and preserveAspect keeps an icon of other
// proportions from being stretched.
engine::ui::Sprite& Icon(ui::UiBuilder& ui, const std::string& name, GameObject& parent,
                         Vec2 anchor, Vec2 at, float size, engine::ui::Icon icon, Vec4 colour) {
  auto& s = ui.Plate(name, parent, anchor, at, {size, size}, colour);
  s.icon = icon;
  s.shadow.enabled = false;
  s.cornerRadius = 0.0f;
  s.preserveAspect = true;
  return s;
}

// Makes a progress bar from two plates of equal place and size: a grey track and a coloured fill.
// Only the fill is returned, since its fillAmount is what changes; it starts at 0, so the bar
// looks empty until a value is set. The radius is half the height, which gives round ends: a 14
// high bar gets 7.
engine::ui::Sprite& Bar(ui::UiBuilder& ui, const std::string& name, GameObject& parent, Vec2 anchor,
                        Vec2 at, Vec2 size, Vec4 colour) {
  auto& track = ui.Plate(name + "Track", parent, anchor, at, size, Vec4(0.25f, 0.28f, 0.36f, 1.0f));
  track.cornerRadius = size.y * 0.5f;
  track.shadow.enabled = false;
  auto& fill = ui.Plate(name, parent, anchor, at, size, colour);
  fill.cornerRadius = size.y * 0.5f;
  fill.shadow.enabled = false;
  fill.fillMethod = engine::ui::FillMethod::Horizontal;
  fill.fillAmount = 0.0f;
  return fill;
}

// Level, experience and fuel on the left, the two wallets on the right.
void BuildTopArea(ui::UiBuilder& ui, engine::Scene& scene, GameObject& panel,
                  game::GUI_GameOver& results, game::GUI_Fuel* fuelPanel) {
  auto& bar =
      ui.Plate("ResultsTopBar", panel, {0.5f, 1.0f}, {0, -46}, {1240, 76}, style::kPlateLight);
  bar.cornerRadius = 20.0f;
  GameObject& top = bar.gameObject();

  auto& star =
      Icon(ui, "LevelStar", top, {0.0f, 0.5f}, {44, 0}, 52, engine::ui::Icon::Star, style::kAccent);
  // The level number is a child of the star, so it moves with the icon.
  results.playerLevel = &ui.Text("PlayerLevel", star.gameObject(), {0.5f, 0.5f}, {0, -2}, {52, 40},
                                 "0", 26, "display");
  results.playerLevel->color = {0.1f, 0.08f, 0.05f, 1.0f};
  results.playerLevel->effect = engine::ui::TextEffect::None;
  ui.Text("LevelCaption", top, {0.0f, 0.5f}, {150, 14}, {130, 30}, "LEVEL", style::kSmall, "bold")
      .horizontalAlign = HorizontalAlign::Left;
  results.xpFillBar =
      &Bar(ui, "XpFillBar", top, {0.0f, 0.5f}, {200, -14}, {230, 14}, style::kAccent);
  results.experiencePoints = &ui.Text("ExperiencePoints", top, {0.0f, 0.5f}, {386, -12}, {110, 30},
                                      "0", style::kSmall, "bold");
  results.experiencePoints->horizontalAlign = HorizontalAlign::Left;
  ui.Text("XpCaption", top, {0.0f, 0.5f}, {386, 14}, {110, 30}, "XP", style::kSmall, "bold")
      .horizontalAlign = HorizontalAlign::Left;

  Icon(ui, "FuelIcon", top, {0.0f, 0.5f}, {500, 0}, 44, engine::ui::Icon::FuelCan, style::kDanger);
  results.fuelFillBar = &Bar(ui, "FuelFillBar", top, {0.0f, 0.5f}, {615, -14}, {150, 14},
                             Vec4(0.3f, 0.85f, 0.45f, 1.0f));
  results.fuelText = &ui.Text("FuelText", top, {0.0f, 0.5f}, {600, 12}, {110, 30}, "0/10",
                              style::kBody, "display");
  results.fuelText->horizontalAlign = HorizontalAlign::Left;
  // The fuel shortcut: the panel to top the tank up, before play again finds it empty.
  auto& topBar = top.AddComponent<game::GUI_TopBarGameplay>();
  // The pointer is taken as it is at this moment, from the gameplay handler's fuelScript. That
  // field must be set before the results panel is built, because a later change would not reach
  // this button.
  topBar.fuelPanel = fuelPanel;
  auto& addFuel = ui.Button("FuelButton", top, {0.0f, 0.5f}, {722, 0}, {48, 48}, "+");
  addFuel.onClick.Add([&topBar] { topBar.ShowFuelPanel(); });
  // The plus sign is found by the button's name with "Label" added. If the name does not match,
  // the sign just keeps its default size.
  if (engine::Transform* plus = addFuel.transform().Find("FuelButtonLabel"))
    plus->gameObject().GetComponent<Label>()->fontSize = style::kTitle;

  // The wallets: the flying coins land on these labels.
  auto wallet = [&](const char* name, float x, Vec4 colour, auto& manager) -> Label& {
    // x places the coin from the bar's right edge, and the balance goes 96 further right: gold's
    // coin at -390 puts its label at -294, silver's at -160 puts it at -64. The manager is a
    // generic parameter because the two wallets have different types; each must offer coinsLabel
    // and countingAudioSource.
    Icon(ui, std::string(name) + "Icon", top, {1.0f, 0.5f}, {x, 0}, 44, engine::ui::Icon::Coin,
         colour);
    // A little air between the coin and its balance, whose box ends inside the screen's edge.
    Label& l = ui.Text(std::string(name) + "Coins", top, {1.0f, 0.5f}, {x + 96, 0}, {128, 44}, "0",
                       style::kTitle, "display");
    l.horizontalAlign = HorizontalAlign::Left;
    l.color = colour;
    manager.coinsLabel = &l;
    manager.countingAudioSource =
        &l.gameObject().AddComponent<engine::AudioSource>("tick", true, 0.6f);
    return l;
  };
  // Both managers must exist before the wallet calls below, which write the label and the sound
  // into them. The returned label then doubles as the target position that the results keep for
  // that currency.
  GameObject& wallets = scene.CreateObject("ResultsWallets", &top.transform());
  auto& gold = wallets.AddComponent<game::CoinsManager>();
  auto& silver = wallets.AddComponent<game::CoinsManagerSilver>();
  results.goldCoinsPosition = &wallet("Gold", -390, style::kGold, gold);
  results.silverCoinsPosition = &wallet("Silver", -160, style::kSilver, silver);
  results.coinsManager = &gold;
  results.coinsManagerSilver = &silver;
}

// The table: each statistic with its value and the coins it earned.
void BuildStatsPage(ui::UiBuilder& ui, GameObject& panel, game::GUI_GameOver& results,
                    game::DoubleMoney& offer) {
  // Nearly opaque: the mode's task plate and clock sit right behind the table's top rows.
  const Vec4 kSolidPlate(style::kPlate.x, style::kPlate.y, style::kPlate.z, 0.96f);
  auto& plate = ui.Plate("StatsScreen", panel, {0.5f, 0.5f}, {-170, -10}, {760, 470}, kSolidPlate);
  GameObject& page = plate.gameObject();
  results.statsScreen = &page;

  ui.Text("ScoreCaption", page, {0.5f, 1.0f}, {-250, -44}, {200, 40}, "SCORE", style::kTitle,
          "display")
      .color = style::kTextDim;
  results.totalScore = &ui.Text("TotalScore", page, {0.5f, 1.0f}, {60, -46}, {420, 70}, "0",
                                style::kHeading, "display");
  // Lies exactly over TotalScore with the same box, and starts inactive. Both objects go to
  // DoubleMoney below, so showing the doubled score means swapping which of the two is active;
  // with both active the figures would overprint. Move or resize them together.
  results.doubledScore = &ui.Text("DoubledScore", page, {0.5f, 1.0f}, {60, -46}, {420, 70}, "0",
                                  style::kHeading, "display");
  results.doubledScore->color = style::kAccent;
  results.doubledScore->gameObject().SetActive(false);
  offer.score = &results.totalScore->gameObject();
  offer.doubledScore = &results.doubledScore->gameObject();

  // Column positions, shared by the header, the rows and the total so that they line up. y is the
  // running height: the header is at -112, the five rows run from -164 to -348 in steps of 46, and
  // the loop leaves y at -394. That puts the total's rule at -374 and the total at -402, within
  // the 470 high plate. Another row would push the total 46 lower.
  const float cStat = -220, cValue = 90, cCoins = 285;
  float y = -112;
  Cell(ui, "HeaderStatistic", page, cStat, y, 300, "STATISTIC", style::kSmall,
       HorizontalAlign::Left, "bold")
      .color = style::kTextDim;
  Cell(ui, "HeaderValue", page, cValue, y, 180, "VALUE", style::kSmall, HorizontalAlign::Right,
       "bold")
      .color = style::kTextDim;
  Cell(ui, "HeaderCoins", page, cCoins, y, 150, "COINS", style::kSmall, HorizontalAlign::Right,
       "bold")
      .color = style::kTextDim;
  auto& rule = ui.Plate("HeaderRule", page, {0.5f, 1.0f}, {0, y - 24}, {700, 2},
                        Vec4(1.0f, 1.0f, 1.0f, 0.25f));
  rule.shadow.enabled = false;
  rule.cornerRadius = 0.0f;

  // Describes one table row. value and coins hold the addresses of label pointers inside results,
  // so the loop can fill those fields without naming them. A null value means that the row has no
  // figure in the middle column, as for the bonus coins.
  struct Row {
    // Start of the row's object names: "Distance" gives DistanceCaption, DistanceValue,
    // DistanceCoins and DistanceCoinIcon.
    const char* name;
    const char* caption;
    Label** value;
    Label** coins;
    Vec4 coinColour;
  } rows[] = {
      {"Distance", "Distance", &results.distanceCovered, &results.distanceCoveredBonus,
       style::kGold},
      {"NearMisses", "Near misses", &results.nearMisses, &results.nearMissesBonus, style::kGold},
      {"Overspeed", "High speed", &results.overspeedTime, &results.overspeedTimeBonus,
       style::kGold},
      {"Wrongway", "Wrong way", &results.wrongwayTime, &results.wrongwayTimeBonus, style::kGold},
      {"MagicCard", "Bonus coins", nullptr, &results.magicCardBonus, style::kSilver},
  };
  // Leaves a larger step than a normal row, 52 instead of 46, to make room for the rule under the
  // header.
  y -= 52;
  // The coins of each row fly in from the right one after another; the total then counts up.
  game::SlideAnimation* previous = nullptr;
  // Links the slides into a chain: each new one stores the slide made before it in
  // playWhenThisEnds, and the first stores null. The order of the calls is therefore the order of
  // play. previous is captured by reference because it has to carry over from one call to the
  // next.
  auto slideIn = [&previous](Label& label) {
    auto& slide = label.gameObject().AddComponent<game::SlideAnimation>();
    slide.slideFrom = game::SlideFrom::Right;
    slide.actWhenEnabled = true;
    slide.playWhenThisEnds = previous;
    previous = &slide;
  };
  for (const Row& r : rows) {
    std::string n = r.name;
    Cell(ui, n + "Caption", page, cStat, y, 300, r.caption, style::kBody, HorizontalAlign::Left);
    // The bonus coins pass null here; without the test the assignment would write through a null
    // pointer.
    if (r.value)
      *r.value = &Cell(ui, n + "Value", page, cValue, y, 180, "0", style::kBody,
                       HorizontalAlign::Right, "bold");
    Label& coins = Cell(ui, n + "Coins", page, cCoins, y, 150, "0", style::kTitle * 0.8f,
                        HorizontalAlign::Right, "display");
    coins.color = r.coinColour;
    *r.coins = &coins;
    slideIn(coins);
    Icon(ui, n + "CoinIcon", page, {0.5f, 1.0f}, {cCoins + 95, y}, 26, engine::ui::Icon::Coin,
         r.coinColour);
    y -= kRowHeight;
  }
  auto& totalRule = ui.Plate("TotalRule", page, {0.5f, 1.0f}, {0, y + 20}, {700, 2},
                             Vec4(1.0f, 1.0f, 1.0f, 0.25f));
  totalRule.shadow.enabled = false;
  totalRule.cornerRadius = 0.0f;
  Cell(ui, "TotalCaption", page, cStat, y - 8, 300, "TOTAL", style::kTitle, HorizontalAlign::Left,
       "display");
  results.totalMoneyBonus = &Cell(ui, "TotalMoneyBonus", page, cCoins, y - 8, 150, "0",
                                  style::kHeading * 0.8f, HorizontalAlign::Right, "display");
  results.totalMoneyBonus->color = style::kGold;
  // The total carries two animations, this count and the slide added next.
  results.totalMoneyBonus->gameObject().AddComponent<game::CountAnimation>();
  // Has to come after the loop, so that the total waits for the last row, the bonus coins. Called
  // earlier, it would slide in before the rows it sums up.
  slideIn(*results.totalMoneyBonus);
  Icon(ui, "TotalCoinIcon", page, {0.5f, 1.0f}, {cCoins + 95, y - 8}, 32, engine::ui::Icon::Coin,
       style::kGold);

  // The page rises into place as it appears.
  auto& animation = page.AddComponent<engine::Animation>();
  engine::AnimationClip clip;
  clip.name = "GameoverPanelAnimation";
  engine::AnimationTrack track;
  // The resting position is read from the page as laid out, so moving the plate needs no change
  // here. The clip starts 50 units lower at 94 percent size and reaches rest and full size after
  // 0.3 s.
  engine::Vec3 rest = page.transform().localPosition();
  track.position = {{0.0f, rest + engine::Vec3(0, -50, 0)}, {0.3f, rest}};
  track.scale = {{0.0f, engine::Vec3(0.94f, 0.94f, 1.0f)}, {0.3f, engine::Vec3(1.0f)}};
  clip.tracks.push_back(track);
  animation.AddClip(clip);
  results.thisPanelAnimation = &animation;
  page.SetActive(false);
}

// The right-hand column: the reward box and the double-score offer with its notices.
void BuildOfferColumn(ui::UiBuilder& ui, GameObject& panel, game::GUI_GameOver& results,
                      game::DoubleMoney& offer) {
  auto& box = ui.Plate("RewardBox", panel, {0.5f, 0.5f}, {400, 120}, {320, 190},
                       Vec4(style::kPlate.x, style::kPlate.y, style::kPlate.z, 0.96f));
  GameObject& rewards = box.gameObject();
  ui.Text("RewardCaption", rewards, {0.5f, 1.0f}, {0, -34}, {300, 44}, "REWARD", style::kTitle,
          "display")
      .color = style::kAccent;
  Icon(ui, "RewardGoldIcon", rewards, {0.5f, 1.0f}, {-110, -90}, 36, engine::ui::Icon::Coin,
       style::kGold);
  results.rewards_gold = &ui.Text("RewardsGold", rewards, {0.5f, 1.0f}, {20, -90}, {200, 44}, "0",
                                  style::kTitle, "display");
  results.rewards_gold->color = style::kGold;
  Icon(ui, "RewardSilverIcon", rewards, {0.5f, 1.0f}, {-110, -142}, 36, engine::ui::Icon::Coin,
       style::kSilver);
  results.rewards_silver = &ui.Text("RewardsSilver", rewards, {0.5f, 1.0f}, {20, -142}, {200, 44},
                                    "0", style::kTitle, "display");
  results.rewards_silver->color = style::kSilver;
  results.rewards = &rewards;
  // Stays inactive here; results.rewards gives the results the object to switch on when there is a
  // reward to show.
  rewards.SetActive(false);

  // The button's own caption is empty because three separate labels fill its face: what is
  // offered, the figure and how to get it.
  auto& button = ui.Button("DoubleScoreButton", panel, {0.5f, 0.5f}, {400, -60}, {320, 110}, "");
  GameObject& b = button.gameObject();
  // Dark ink on the amber face: a drop shadow under it would only smear the letters.
  // It says what is doubled: the run's score, to the figure under the caption.
  auto& offerCaption = ui.Text("DoubleScoreCaption", b, {0.5f, 0.5f}, {0, 32}, {300, 30},
                               "DOUBLE YOUR SCORE TO", style::kSmall, "bold");
  offerCaption.color = {0.1f, 0.08f, 0.05f, 1.0f};
  offerCaption.effect = engine::ui::TextEffect::None;
  // A second read-out of the doubled score, apart from the one in the table: this one belongs to
  // the offer and disappears with the button.
  results.doubledScore02 = &ui.Text("DoubledScore02", b, {0.5f, 0.5f}, {0, -2}, {300, 44}, "0",
                                    style::kHeading * 0.7f, "display");
  results.doubledScore02->color = {0.1f, 0.08f, 0.05f, 1.0f};
  results.doubledScore02->effect = engine::ui::TextEffect::None;
  auto& how = ui.Text("DoubleScoreHow", b, {0.5f, 0.5f}, {0, -36}, {300, 26}, "WATCH A VIDEO",
                      style::kSmall, "display");
  how.color = {0.1f, 0.08f, 0.05f, 0.8f};
  how.effect = engine::ui::TextEffect::None;
  button.onClick.Add([&offer] { offer.WatchVideoAD(); });
  results.doubleScoreButton = &b;
  b.SetActive(false);
}

// Builds one box for both messages of the double-score offer. The box fades as a whole, while each
// text has its own alpha that decides which message is seen. They share one place, so at most one
// may be visible at a time.
void BuildNotices(ui::UiBuilder& ui, GameObject& canvas, game::DoubleMoney& offer) {
  auto& plate = ui.Plate("DoubleNotificationPanel", canvas, {0.5f, 0.5f}, {0, 0}, {560, 240},
                         style::kPlateSolid);
  auto& widget = *plate.gameObject().GetComponent<engine::ui::Widget>();
  // Puts the notices at 65: above the panel at 60 and just below the purchase hints, which use 66.
  // Raising kPanelDepth means checking that order again.
  widget.depth = kPanelDepth + 5;
  widget.raycastTarget = true;
  widget.alpha = 0.0f;
  GameObject& notices = plate.gameObject();
  offer.notificationPanel = &ui.Fade(notices);
  auto notice = [&](const char* name, const char* text) {
    Label& l =
        ui.Text(name, notices, {0.5f, 1.0f}, {0, -80}, {500, 110}, text, style::kBody, "bold");
    l.wrap = true;
    auto* w = l.gameObject().GetComponent<engine::ui::Widget>();
    w->alpha = 0.0f;
    // Returns the widget and not the label, because showing or hiding a message is done through
    // the widget's alpha.
    return w;
  };
  offer.adNotAvailable =
      notice("AdNotAvailable", "No video is ready right now. Please try again in a moment.");
  offer.doubleScoreNotification =
      notice("DoubleScoreNotification", "Score doubled! Your experience is granted again.");
  ui.Button("NoticeOkButton", notices, {0.5f, 0.0f}, {0, 50}, {180, 56}, "OK")
      .onClick.Add([&offer] {
        // One button closes either message, so it resets both. A text left visible would lie under
        // the next message when the box opens again.
        offer.notificationPanel->PlayReverse();
        offer.adNotAvailable->alpha = 0.0f;
        offer.doubleScoreNotification->alpha = 0.0f;
      });
}

// At the end of a police chase the road gives way to flashing lights.
GameObject& BuildEndScene(ui::UiBuilder& ui, GameObject& canvas) {
  auto& back = ui.Fill("PoliceChaseEndScene", canvas);
  // One step below the panel, so the lights flash behind the results and shine through their
  // shade.
  back.depth = kPanelDepth - 1;
  auto& night = back.gameObject().AddComponent<engine::ui::Sprite>();
  night.color = {0.03f, 0.04f, 0.12f, 1.0f};
  // Adds one round light, centred on an anchor at the screen's edge: the radius of 450 is half the
  // 900 side. The alpha swings between 0.15 and 0.55, and since game time is ignored, the flashing
  // goes on while the game is slowed or paused.
  auto light = [&](const char* name, Vec2 anchor, Vec4 colour, float delay) {
    auto& glow = ui.Plate(name, back.gameObject(), anchor, {0, 0}, {900, 900}, colour);
    glow.cornerRadius = 450.0f;
    glow.shadow.enabled = true;
    glow.shadow.color = colour;
    glow.shadow.softness = 220.0f;
    glow.shadow.offset = {0, 0};
    auto& flash = glow.gameObject().AddComponent<engine::ui::TweenAlpha>();
    flash.from = 0.15f;
    flash.to = 0.55f;
    flash.duration = 0.45f;
    flash.delay = delay;
    flash.style = engine::ui::TweenStyle::PingPong;
    flash.ignoreTimeScale = true;
  };
  light("RedLight", {0.0f, 0.5f}, Vec4(0.9f, 0.1f, 0.12f, 0.4f), 0.0f);
  // The delay equals one swing of 0.45 s, so the lights alternate: blue starts to brighten just as
  // red reaches its peak and turns back.
  light("BlueLight", {1.0f, 0.5f}, Vec4(0.15f, 0.3f, 1.0f, 0.4f), 0.45f);
  back.gameObject().SetActive(false);
  return back.gameObject();
}

}  // namespace

// Builds the whole screen and returns the component in charge of it, which the builders for the
// badge and the purchase hints take as a parameter to attach their own parts. The panel object
// stays active and is hidden by alpha alone, while the pages inside it are inactive.
game::GUI_GameOver& BuildResultsPanel(engine::Scene& scene, const ResultsSceneParts& parts) {
  ui::UiBuilder ui(scene);
  auto& cover = ui.Fill("ResultsPanel", parts.canvas);
  cover.depth = kPanelDepth;
  cover.raycastTarget = true;
  // The results fill the reference screen: a larger UI scale grows them only where the screen
  // offers more room than that.
  cover.minimumSize = {1280.0f, 720.0f};
  cover.alpha = 0.0f;
  auto& shade = cover.gameObject().AddComponent<engine::ui::Sprite>();
  // Dark enough that the run's read-outs under the top bar fall back, light enough that the
  // police lights of a chase's end still flash through.
  shade.color = {0.02f, 0.03f, 0.06f, 0.8f};
  GameObject& panel = cover.gameObject();

  // Both components have to exist before the helpers run, since these write widget addresses into
  // them and bind click handlers to them.
  auto& results = panel.AddComponent<game::GUI_GameOver>();
  auto& offer = panel.AddComponent<game::DoubleMoney>();
  // Joins the two components: once the video's reward is granted, the results commit the doubled
  // score. DoubleMoney itself needs no knowledge of GUI_GameOver.
  offer.onRewardGranted = [&results] { results.CommitDouble(); };
  const RewardTable& table = RewardTable::Instance();
  results.challengeRewardsGold = table.challengeRewardsGold;
  results.challengeRewardsSilver = table.challengeRewardsSilver;
  results.racingRewardsGold = table.racingRewardsGold;
  results.racingRewardsSilver = table.racingRewardsSilver;
  results.thisPanelTween = &ui.Fade(panel, 0.35f, true);
  results.mainControlsPanel = parts.controlsFade;
  results.gamePlayHandler = &parts.gameplay;
  results.gameplayMusic = parts.music;
  results.carCamera = parts.cameraLens.GetComponent<engine::Camera>();
  // playerPosition takes a transform, so the chase's end gets an object of its own to hold the
  // point. Despite the field's name, it receives the place where the chase ends and not the car.
  GameObject& end = scene.CreateObject("PoliceChaseEndPoint");
  end.transform().SetPosition(parts.policeChaseEnd);
  results.playerPosition = &end.transform();
  results.endScene = &BuildEndScene(ui, parts.canvas);
  results.levelUpSound = &panel.AddComponent<engine::AudioSource>("level_up", false, 0.9f);
  // The counting labels look for their sound on the object named after the clip.
  const std::string& countingClip = game::GameTuning::Instance().countingPointsAudioClip;
  // The tuning value is used as the object's name and as its clip, so a new clip name changes both
  // at once and the lookup by name still works.
  GameObject& counting = scene.CreateObject(countingClip, &panel.transform());
  counting.AddComponent<engine::AudioSource>(countingClip, true, 0.6f);

  BuildTopArea(ui, scene, panel, results, parts.gameplay.fuelScript);

  // The first page: the heading alone, growing in.
  auto& first = ui.Node("FinishedScreen", panel, {0.5f, 0.5f}, {0, 20}, {1000, 200});
  results.headingText = &ui.Text("HeadingText", first.gameObject(), {0.5f, 0.5f}, {0, 0},
                                 {1000, 200}, "Time Up", 150.0f, "display");
  results.headingText->effect = engine::ui::TextEffect::Outline;
  results.headingText->effectColor = {0.0f, 0.0f, 0.0f, 0.6f};
  results.headingText->effectDistance = {3.0f, 3.0f};
  // Grows the heading from 40 percent to full size in 0.35 s and ignores game time, so it also
  // runs when the game is stopped. It is left disabled, and headingScale lets the results start it
  // together with the page.
  auto& grow = first.gameObject().AddComponent<engine::ui::TweenScale>();
  grow.from = engine::Vec3(0.4f, 0.4f, 1.0f);
  grow.to = engine::Vec3(1.0f);
  grow.duration = 0.35f;
  grow.ease = engine::ui::Ease::EaseOut;
  grow.ignoreTimeScale = true;
  grow.SetEnabled(false);
  results.headingScale = &grow;
  results.finishedScreen = &first.gameObject();
  first.gameObject().SetActive(false);

  BuildStatsPage(ui, panel, results, offer);
  BuildOfferColumn(ui, panel, results, offer);
  BuildNotices(ui, parts.canvas, offer);

  auto& again =
      ui.Button("PlayAgainButton", panel, {0.5f, 0.0f}, {-340, 56}, {300, 68}, "Play Again");
  again.onClick.Add([&results] { results.PlayAgainButton(); });
  // The lookup depends on the button's name with "Label" added, so rename the button and this
  // string together. The results keep the label in order to change the caption.
  results.playAgain = again.gameObject()
                          .transform()
                          .Find("PlayAgainButtonLabel")
                          ->gameObject()
                          .GetComponent<Label>();
  ui.Button("MainMenuButton", panel, {0.5f, 0.0f}, {0, 56}, {300, 68}, "Main Menu")
      .onClick.Add([&results] { results.MainMenuButton(); });

  // The crash picture shows as soon as the car is wrecked, above the still hidden results.
  // It takes the reward box's place, which a crashed run never shows.
  auto& badge = ui.Plate("CollisionImage", parts.canvas, {0.5f, 0.5f}, {400, 130}, {220, 150},
                         style::kDanger);
  // At 61 the badge lies above the panel, and as a child of the canvas it does not take on the
  // panel's alpha of 0.
  badge.gameObject().GetComponent<engine::ui::Widget>()->depth = kPanelDepth + 1;
  ui.Text("CollisionMark", badge.gameObject(), {0.5f, 0.5f}, {0, 18}, {200, 90}, "!", 84.0f,
          "display");
  ui.Text("CollisionCaption", badge.gameObject(), {0.5f, 0.0f}, {0, 30}, {200, 40}, "CRASH",
          style::kTitle, "display");
  results.collisionImage = &badge.gameObject();
  badge.gameObject().SetActive(false);

  // The colour effect sits on the camera's object, not on the panel, because it changes the
  // picture of the world. It starts disabled, so the run keeps its normal colours until the crash
  // look turns it on.
  auto& grade = parts.cameraLens.AddComponent<engine::ColorLookupEffect>();
  grade.SetEnabled(false);
  auto& crashLook = panel.AddComponent<game::GameOverPanel>();
  crashLook.gameOverPanel = &results;
  // Reads the field set a few lines above, so the badge must be built before this point; otherwise
  // the crash look would have no picture to show.
  crashLook.collisionImage = results.collisionImage;
  crashLook.lookupTextureBW =
      std::make_shared<const engine::render::ColorLookup>(engine::render::ColorLookup::Grayscale());
  crashLook.black_WhiteEffect = &grade;
  return results;
}

}  // namespace content
