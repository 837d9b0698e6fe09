// The daily bonus screen ("DailyBonus"): the thirty-day calendar as a grid of day cards (the
// day that is due ringed in amber, claimed days ticked, car days with their car), the claim
// button or the time to the next day under it, and the lucky wheel: a free-gift sheet that
// slides in from the right with the wheel's timer, and the wheel itself on a motorised hinge.
#include <cmath>
#include <cstdio>
#include <string>

#include "content/game_content.h"
#include "content/menu/menu_screens.h"
#include "content/menu/ready_badge.h"
#include "content/meta/daily_bonus_table.h"
#include "content/widgets/ui_style.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/culture.h"
#include "engine/sound/audio_source.h"
#include "engine/ui/label.h"
#include "engine/ui/tween_alpha.h"
#include "engine/ui/tween_position.h"
#include "game/core/profile_store.h"
#include "game/frontend/gui_car_selection.h"
#include "game/meta/gui_back_button.h"
#include "game/meta/gui_daily_bonus.h"
#include "game/meta/spinning_wheel.h"
#include "game/meta/stored_moment.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec4;
using engine::ui::HorizontalAlign;
using engine::ui::Icon;
using engine::ui::Sprite;
using game::GUI_DailyBonus;
using game::SpinningWheel;

constexpr int kColumns = 10;
constexpr Vec2 kCardSize{108.0f, 124.0f};
constexpr Vec2 kCardPitch{119.0f, 134.0f};
constexpr float kGridTop = -168.0f;  // centre of the first row, from the screen's top
constexpr Vec4 kClaimed{0.45f, 0.9f, 0.5f, 1.0f};
constexpr Vec4 kCarDay{0.2f, 0.24f, 0.38f, 0.96f};
constexpr Vec4 kInk{0.1f, 0.08f, 0.05f, 1.0f};
constexpr float kWheelRadius = 220.0f;
constexpr float kSheetWidth = 440.0f;

// The sectors' paint, in the order of the sector table.
constexpr Vec4 kSectorColours[SpinningWheel::kSectors] = {
    {0.98f, 0.66f, 0.12f, 1.0f}, {0.16f, 0.5f, 0.95f, 1.0f},  {0.93f, 0.3f, 0.28f, 1.0f},
    {0.24f, 0.27f, 0.34f, 1.0f}, {0.2f, 0.72f, 0.45f, 1.0f},  {0.62f, 0.32f, 0.9f, 1.0f},
    {0.1f, 0.72f, 0.78f, 1.0f},  {0.24f, 0.27f, 0.34f, 1.0f},
};

std::string Money(int value) { return engine::Culture::Current().Format(value, "N0"); }

std::string TwoDigits(int n) {
  char text[8];
  std::snprintf(text, sizeof text, "%02d", n);
  return text;
}

Sprite& IconSprite(ui::UiBuilder& ui, const std::string& name, GameObject& parent, Vec2 anchor,
                   Vec2 at, float size, Icon icon, Vec4 colour) {
  auto& s = ui.Node(name, parent, anchor, at, {size, size}).gameObject().AddComponent<Sprite>();
  s.icon = icon;
  s.color = colour;
  s.preserveAspect = true;
  return s;
}

engine::ui::Label& LeftText(ui::UiBuilder& ui, const std::string& name, GameObject& parent,
                            Vec2 anchor, Vec2 at, Vec2 size, const std::string& text,
                            float fontSize, const std::string& font = "body") {
  auto& l = ui.Text(name, parent, anchor, at, size, text, fontSize, font);
  l.horizontalAlign = HorizontalAlign::Left;
  return l;
}

// The car a car day gives, as the garage names it.
std::string CarTitle(const char* key) {
  for (const PlayerCarRecord& car : GameContent::playerCars()) {
    if (car.key == key) return car.maker + " " + car.displayName;
  }
  return key;
}

std::string CarModel(const char* key) {
  for (const PlayerCarRecord& car : GameContent::playerCars()) {
    if (car.key == key) return car.displayName;
  }
  return key;
}

// One day of the calendar: its highlight (behind), the card, and its claimed cover (in front).
void DayCard(ui::UiBuilder& ui, GameObject& grid, int index, const GUI_DailyBonus::Reward& reward,
             GUI_DailyBonus& bonus) {
  const int n = index + 1;
  const float x = kCardPitch.x * (static_cast<float>(index % kColumns) - 4.5f);
  const float y = kGridTop - kCardPitch.y * static_cast<float>(index / kColumns);
  const std::string name = "BonusDay" + TwoDigits(n);
  const char* car = GUI_DailyBonus::CarOfDay(index);

  auto& ring =
      ui.Plate(name + "Due", grid, {0.5f, 1.0f}, {x, y}, kCardSize + Vec2(12.0f), style::kAccent);
  ring.cornerRadius = 18.0f;
  ring.shadow.color = {1.0f, 0.68f, 0.1f, 0.55f};
  ring.shadow.softness = 18.0f;
  ring.shadow.offset = {0.0f, 0.0f};
  ring.gameObject().SetActive(false);
  bonus.selections[static_cast<size_t>(index)] = &ring.gameObject();

  auto& plate =
      ui.Plate(name, grid, {0.5f, 1.0f}, {x, y}, kCardSize, car ? kCarDay : style::kPlateLight);
  plate.cornerRadius = 14.0f;
  GameObject& card = plate.gameObject();
  auto& day = ui.Text(name + "Title", card, {0.5f, 1.0f}, {0, -18}, {100, 28},
                      "DAY " + std::to_string(n), style::kSmall, "bold");
  day.color = style::kTextDim;
  if (car) {
    IconSprite(ui, name + "CarIcon", card, {0.5f, 0.5f}, {0, 0}, 40.0f, Icon::Star, style::kGold);
    auto& model = ui.Text(name + "Car", card, {0.5f, 0.0f}, {0, 22}, {104, 28}, CarModel(car),
                          style::kSmall, "display");
    model.color = style::kGold;
  } else {
    IconSprite(ui, name + "GoldIcon", card, {0.5f, 0.5f}, {-38, 2}, 24.0f, Icon::Coin,
               style::kGold);
    auto& gold = LeftText(ui, name + "Gold", card, {0.5f, 0.5f}, {19, 2}, {76, 28},
                          Money(reward.gold), style::kSmall, "bold");
    gold.color = style::kGold;
    IconSprite(ui, name + "SilverIcon", card, {0.5f, 0.5f}, {-38, -32}, 24.0f, Icon::Coin,
               style::kSilver);
    auto& silver = LeftText(ui, name + "Silver", card, {0.5f, 0.5f}, {19, -32}, {76, 28},
                            Money(reward.silver), style::kSmall, "bold");
    silver.color = style::kSilver;
  }

  auto& cover = ui.Plate(name + "Claimed", card, {0.5f, 0.5f}, {0, 0}, kCardSize,
                         Vec4(0.03f, 0.05f, 0.08f, 0.88f));
  cover.cornerRadius = 14.0f;
  cover.shadow.enabled = false;
  IconSprite(ui, name + "Tick", cover.gameObject(), {0.5f, 0.5f}, {0, 8}, 44.0f, Icon::Star,
             kClaimed);
  auto& line = ui.Text(name + "ClaimedLine", cover.gameObject(), {0.5f, 0.0f}, {0, 20}, {104, 26},
                       "CLAIMED", style::kSmall, "bold");
  line.color = kClaimed;
  cover.gameObject().SetActive(false);
  bonus.claimed[static_cast<size_t>(index)] = &cover.gameObject();
}

// Under the calendar: the claim button while a day is due, otherwise how long until the next
// one (or that the calendar is done).
class DailyBonusStatus : public engine::Component {
 public:
  GUI_DailyBonus* bonus = nullptr;
  GameObject* claim = nullptr;
  engine::ui::Label* claimCaption = nullptr;
  engine::ui::Label* line = nullptr;

  void Update() override {
    const bool due = bonus->rewardTime;
    claim->SetActive(due);
    if (due) {
      claimCaption->text = "CLAIM DAY " + std::to_string(GUI_DailyBonus::BonusDay() + 1);
      line->text.clear();
      return;
    }
    if (GUI_DailyBonus::Complete()) {
      line->text = "ALL 30 DAYS COLLECTED";
      return;
    }
    const long long since =
        game::StoredMoment::SecondsSince(GUI_DailyBonus::kStampKey, "daily bonus").value_or(0);
    if (since >= GUI_DailyBonus::kSecondsPerDay) {
      // The menu stayed open into the next day: it is due now, shown from the next frame.
      bonus->CheckWhileOpen();
      return;
    }
    const long long left = GUI_DailyBonus::kSecondsPerDay - since;
    char text[64];
    std::snprintf(text, sizeof text, "NEXT BONUS IN %02lld : %02lld : %02lld", left / 3600,
                  left / 60 % 60, left % 60);
    line->text = text;
  }
};

// A tick each time a sector boundary passes the pointer, so the slow-down is heard.
class WheelTicks : public engine::Component {
 public:
  engine::Transform* art = nullptr;
  engine::AudioSource* tick = nullptr;
  void LateUpdate() override {
    const int sector =
        static_cast<int>(std::floor(art->localEulerAngles().z / SpinningWheel::kSectorDegrees));
    if (sector != last_ && last_ >= 0) tick->PlayOneShot("tick");
    last_ = sector;
  }

 private:
  int last_ = -1;
};

// The pop-up that tells what the claim gave; its OK closes the bonus.
struct RewardNotice {
  engine::ui::Widget* cover = nullptr;
  engine::ui::Label *title = nullptr, *line = nullptr;
};

RewardNotice BuildRewardNotice(ui::UiBuilder& ui, GameObject& panel, GUI_DailyBonus& bonus) {
  RewardNotice notice;
  auto& cover = ui.Fill("DailyBonusNotice", panel);
  ui.ModalCover(cover, {0.02f, 0.03f, 0.06f, 0.7f});
  cover.alpha = 0.0f;
  cover.depth = 50;
  auto& card = ui.Plate("DailyBonusNoticeCard", cover.gameObject(), {0.5f, 0.5f}, {0, 0},
                        {640, 340}, style::kPlateLight);
  auto& star = ui.Plate("DailyBonusNoticeStar", card.gameObject(), {0.5f, 1.0f}, {0, -64}, {76, 76},
                        style::kGold);
  star.icon = Icon::Star;
  star.shadow.enabled = false;
  notice.title = &ui.Text("DailyBonusNoticeTitle", card.gameObject(), {0.5f, 1.0f}, {0, -136},
                          {600, 56}, "", style::kTitle, "display");
  notice.line = &ui.Text("DailyBonusNoticeLine", card.gameObject(), {0.5f, 0.5f}, {0, -34},
                         {580, 70}, "", style::kBody);
  notice.line->wrap = true;
  notice.line->color = style::kTextDim;
  auto& ok = ui.Button("DailyBonusNoticeOK", card.gameObject(), {0.5f, 0.0f}, {0, 52}, {220, 60},
                       "GREAT!");
  ok.onClick.Add([&bonus] { bonus.CloseNotification(); });
  notice.cover = &cover;
  bonus.rewardNotification = &cover;
  return notice;
}

// What the notice says for the day about to be claimed.
void FillNotice(const RewardNotice& notice, const GUI_DailyBonus& bonus) {
  const int k = GUI_DailyBonus::BonusDay();
  notice.title->text = "DAY " + std::to_string(k + 1) + " BONUS!";
  if (const char* car = GUI_DailyBonus::CarOfDay(k)) {
    notice.line->text =
        "The " + CarTitle(car) + " is yours. It waits in your garage, ready to drive.";
  } else {
    const GUI_DailyBonus::Reward& r = bonus.rewards[static_cast<size_t>(k)];
    std::string line = "+";
    line.append(Money(r.gold)).append(" gold and +").append(Money(r.silver)).append(" silver");
    notice.line->text = line;
  }
}

// The wheel's face: eight wedges painted from the sector table, each with its prize, turning
// as one. Sector s holds the wheel angles 45·s < z ≤ 45·(s + 1); turned by z
// (counter-clockwise), the wheel shows under the pointer at its top the point it carries at
// 90 − z, so sector s is drawn from 45 − 45·s to 90 − 45·s.
engine::ui::Widget& WheelArt(ui::UiBuilder& ui, GameObject& parent, Vec2 at) {
  const float d = 2.0f * kWheelRadius;
  auto& rim = ui.Plate("LuckyWheelRim", parent, {0.5f, 0.5f}, at, Vec2(d + 28.0f),
                       Vec4(0.9f, 0.92f, 0.96f, 1.0f));
  rim.cornerRadius = kWheelRadius + 14.0f;
  auto& art = ui.Node("LuckyWheel", parent, {0.5f, 0.5f}, at, Vec2(d));
  for (int s = 0; s < SpinningWheel::kSectors; ++s) {
    const int gold = SpinningWheel::kSectorGold[static_cast<size_t>(s)];
    const float start = 45.0f - SpinningWheel::kSectorDegrees * static_cast<float>(s);
    auto& wedge = ui.Node("LuckyWheelSector" + std::to_string(s), art.gameObject(), {0.5f, 0.5f},
                          {0, 0}, Vec2(d))
                      .gameObject()
                      .AddComponent<Sprite>();
    wedge.color = kSectorColours[s];
    wedge.cornerRadius = kWheelRadius;
    wedge.fillMethod = engine::ui::FillMethod::Radial360;
    wedge.fillOrigin = static_cast<int>(engine::ui::RadialOrigin::Right);
    wedge.fillClockwise = false;
    wedge.fillAmount = 1.0f / SpinningWheel::kSectors;
    wedge.transform().SetLocalEulerAngles({0.0f, 0.0f, start});
    // The prize along the wedge's middle, reading outwards.
    const float middle = (start + 0.5f * SpinningWheel::kSectorDegrees) * engine::Mathf::Deg2Rad;
    const float r = 0.6f * kWheelRadius;
    auto& prize = ui.Text("LuckyWheelPrize" + std::to_string(s), art.gameObject(), {0.5f, 0.5f},
                          {r * std::cos(middle), r * std::sin(middle)}, {150, 40},
                          gold > 0 ? std::string("$").append(std::to_string(gold)) : "NO REWARD",
                          gold > 0 ? style::kTitle : style::kBody, "display");
    prize.color = gold > 0 ? style::kText : style::kTextDim;
    // Along the radius, turned over on the left half so that no prize reads upside down.
    const float along = middle * engine::Mathf::Rad2Deg;
    prize.transform().SetLocalEulerAngles(
        {0.0f, 0.0f, std::cos(middle) < 0.0f ? along + 180.0f : along});
  }
  auto& hub = ui.Plate("LuckyWheelHub", art.gameObject(), {0.5f, 0.5f}, {0, 0}, {70, 70},
                       Vec4(0.95f, 0.96f, 1.0f, 1.0f));
  hub.cornerRadius = 35.0f;
  IconSprite(ui, "LuckyWheelHubStar", hub.gameObject(), {0.5f, 0.5f}, {0, 0}, 40.0f, Icon::Star,
             style::kAccent);
  // The pointer over the top, pointing down at the sector that pays.
  auto& pointer =
      IconSprite(ui, "LuckyWheelPointer", parent, {0.5f, 0.5f},
                 at + Vec2(0.0f, kWheelRadius + 14.0f), 64.0f, Icon::Play, style::kDanger);
  pointer.transform().SetLocalEulerAngles({0.0f, 0.0f, -90.0f});
  return art;
}

// The free-gift sheet: the lucky wheel's offer with its timer, sliding in from the right.
engine::ui::TweenPosition& FreeGiftSheet(ui::UiBuilder& ui, GameObject& panel,
                                         SpinningWheel& wheel) {
  const Vec2 shown{-0.5f * kSheetWidth - 12.0f, -40.0f};
  const Vec2 hidden{0.5f * kSheetWidth + 40.0f, -40.0f};
  auto& sheet = ui.Plate("FreeGiftPanel", panel, {1.0f, 0.5f}, hidden, {kSheetWidth, 470},
                         Vec4(0.1f, 0.12f, 0.18f, 0.98f));
  sheet.GetComponent<engine::ui::Widget>()->raycastTarget = true;
  sheet.GetComponent<engine::ui::Widget>()->depth = 20;
  GameObject& s = sheet.gameObject();
  ui.Text("FreeGiftTitle", s, {0.5f, 1.0f}, {0, -44}, {380, 56}, "FREE GIFTS", style::kTitle,
          "display");
  auto& card =
      ui.Plate("FreeGiftWheelCard", s, {0.5f, 1.0f}, {0, -214}, {396, 250}, style::kPlateLight);
  card.cornerRadius = 16.0f;
  IconSprite(ui, "FreeGiftWheelIcon", card.gameObject(), {0.0f, 1.0f}, {48, -48}, 52.0f, Icon::Gear,
             style::kAccent);
  LeftText(ui, "FreeGiftWheelTitle", card.gameObject(), {0.0f, 1.0f}, {225, -48}, {250, 40},
           "LUCKY WHEEL", style::kTitle, "display");
  auto& timer = ui.Text("FreeGiftWheelTimer", card.gameObject(), {0.5f, 0.5f}, {0, 10}, {360, 60},
                        SpinningWheel::kSpinOffer, style::kSmall, "bold");
  timer.wrap = true;
  wheel.timerLabel = &timer;
  auto& spin =
      ui.Button("FreeGiftButton", card.gameObject(), {0.5f, 0.0f}, {0, 42}, {200, 54}, "SPIN");
  spin.onClick.Add([&wheel] { wheel.SpinPanelShowButton(); });
  wheel.freeGiftButton = &spin;
  auto& close = ui.Button("FreeGiftCloseButton", s, {0.5f, 0.0f}, {0, 50}, {200, 56}, "CLOSE");
  close.GetComponent<Sprite>()->color = style::kPlateLight;
  close.gameObject().GetComponentInChildren<engine::ui::Label>()->color = style::kText;
  close.onClick.Add([&wheel] { wheel.FreeGiftCloseButton(); });

  auto& slide = s.AddComponent<engine::ui::TweenPosition>();
  slide.from = {hidden, 0.0f};
  slide.to = {shown, 0.0f};
  slide.duration = kFadeSeconds;
  slide.ease = engine::ui::Ease::EaseOut;
  slide.ignoreTimeScale = true;
  slide.Sample(0.0f);
  slide.SetEnabled(false);
  wheel.freeGiftPanel = &slide;
  return slide;
}

// The wheel's panel over the calendar, and the hinged body that turns it. The body sits far
// from anything else of the scene and has no collider: only its hinge and motor move it.
MenuPanel WheelPanel(HubContext& hub, GameObject& panel, SpinningWheel& wheel) {
  ui::UiBuilder& ui = hub.ui;
  auto& cover = ui.Fill("SpinWheelPanel", panel);
  cover.raycastTarget = true;
  cover.alpha = 0.0f;
  cover.depth = 30;
  cover.gameObject().AddComponent<Sprite>().color = {0.03f, 0.04f, 0.08f, 0.96f};
  MenuPanel shown{&cover, &ui.Fade(cover.gameObject(), kFadeSeconds)};
  wheel.spinWheelPanel = shown.fade;
  GameObject& p = cover.gameObject();

  engine::ui::Widget& art = WheelArt(ui, p, {-250.0f, -20.0f});
  wheel.wheelArt = &art.transform();

  ui.Text("SpinWheelTitle", p, {0.5f, 0.5f}, {330, 170}, {460, 64}, "LUCKY WHEEL", style::kHeading,
          "display");
  auto& prize = ui.Text("SpinWheelReward", p, {0.5f, 0.5f}, {330, 70}, {460, 60},
                        "SPIN TO WIN UP TO $100", style::kTitle, "display");
  prize.color = style::kGold;
  wheel.rewardLabel = &prize;
  auto& spin = ui.Button("SpinButton", p, {0.5f, 0.5f}, {330, -60}, {260, 84}, "SPIN");
  spin.onClick.Add([&wheel] { wheel.SpinButton(); });
  wheel.spinButton = &spin.gameObject();
  // A way back before the spin; it goes with the spin button.
  auto& later =
      ui.Button("SpinWheelClose", spin.gameObject(), {0.5f, 0.5f}, {0, -100}, {200, 56}, "LATER");
  later.GetComponent<Sprite>()->color = style::kPlateLight;
  later.gameObject().GetComponentInChildren<engine::ui::Label>()->color = style::kText;
  later.onClick.Add([&wheel] { wheel.spinWheelPanel->PlayReverse(); });
  auto& claim = ui.Button("ClaimRewardButton", p, {0.5f, 0.5f}, {330, -60}, {260, 84}, "CLAIM");
  claim.onClick.Add([&wheel] { wheel.ClaimReward(); });
  claim.gameObject().SetActive(false);
  wheel.claimRewardButton = &claim.gameObject();

  GameObject& body = hub.scene.CreateObject("LuckyWheelBody");
  body.transform().SetPosition({0.0f, -500.0f, 0.0f});
  auto& rb = body.AddComponent<engine::Rigidbody>();
  rb.SetMass(5.0f);
  rb.SetUseGravity(false);
  rb.SetAngularDrag(0.0f);
  rb.SetMaxAngularVelocity(20.0f);  // rad/s: above the fastest spin
  auto& ticks = body.AddComponent<WheelTicks>();
  ticks.art = &art.transform();
  ticks.tick = &body.AddComponent<engine::AudioSource>("tick", false, 0.7f);
  ticks.tick->ignoreListenerPause = true;
  auto& hinge = body.AddComponent<engine::HingeJoint>();
  wheel.pivotPoint = &hinge;
  wheel.wheel = &body;
  return shown;
}

}  // namespace

MenuPanel BuildDailyBonus(HubContext& hub) {
  MenuPanel screen = ScreenPanel(hub, "DailyBonus");
  // Opaque: the hub's buttons stay under it and must not read through.
  screen.panel->GetComponent<Sprite>()->color.a = 1.0f;
  ScreenTitle(hub, screen, "DAILY BONUS");
  ui::UiBuilder& ui = hub.ui;
  GameObject& panel = screen.panel->gameObject();
  auto& line = LeftText(ui, "DailyBonusLine", panel, {0.0f, 1.0f}, {720, -48}, {520, 36},
                        "Come back every day: miss one and it starts again.", style::kSmall);
  line.color = style::kTextDim;

  auto& bonus = panel.AddComponent<GUI_DailyBonus>();
  bonus.goldCoinsManager = hub.gold;
  bonus.silverCoinsManager = hub.silver;
  bonus.thispanel = screen.fade;
  bonus.topbarScript = hub.topBar;
  const DailyBonusTable& table = DailyBonusTable::Current();
  for (int i = 0; i < GUI_DailyBonus::kDays; ++i) {
    bonus.rewards[static_cast<size_t>(i)] = {table.gold[static_cast<size_t>(i)],
                                             table.silver[static_cast<size_t>(i)]};
  }
  GameObject& grid = ui.Fill("DailyBonusCalendar", panel).gameObject();
  for (int i = 0; i < GUI_DailyBonus::kDays; ++i)
    DayCard(ui, grid, i, bonus.rewards[static_cast<size_t>(i)], bonus);

  // The foot: back, the claim or the wait, the lucky wheel.
  ScreenBackButton(hub, screen);
  RewardNotice notice = BuildRewardNotice(ui, panel, bonus);
  auto& claim = ui.Button("DailyBonusClaim", panel, {0.5f, 0.0f}, {0, 50}, {300, 66}, "CLAIM");
  claim.onClick.Add([&bonus, notice] {
    if (!bonus.rewardTime) return;
    FillNotice(notice, bonus);
    bonus.ClaimButton();
  });
  auto& wait =
      ui.Text("DailyBonusWait", panel, {0.5f, 0.0f}, {0, 50}, {560, 44}, "", style::kBody, "bold");
  wait.color = style::kTextDim;
  auto& status = panel.AddComponent<DailyBonusStatus>();
  status.bonus = &bonus;
  status.claim = &claim.gameObject();
  status.claimCaption = claim.gameObject().GetComponentInChildren<engine::ui::Label>();
  status.line = &wait;

  auto& wheel = panel.AddComponent<SpinningWheel>();
  wheel.goldCoinsManager = hub.gold;
  auto& gift =
      ui.Button("FreeGiftOpenButton", panel, {1.0f, 0.0f}, {-130, 50}, {220, 66}, "LUCKY WHEEL");
  gift.GetComponent<Sprite>()->color = style::kPlateLight;
  gift.gameObject().GetComponentInChildren<engine::ui::Label>()->color = style::kText;
  gift.onClick.Add([&wheel] { wheel.FreeGiftButton(); });
  ReadyBadge(ui, gift.gameObject(), {-6, -6}, [] { return SpinningWheel::WaitOver(); });
  engine::ui::TweenPosition* sheet = &FreeGiftSheet(ui, panel, wheel);
  MenuPanel wheelPanel = WheelPanel(hub, panel, wheel);

  // Every way out ends in CloseNotification; the back key first closes the wheel or the sheet
  // when one is open over the calendar.
  engine::ui::Widget* wheelCover = wheelPanel.panel;
  if (hub.backButton) {
    hub.backButton->dailyBonusClose = [&bonus, &wheel, wheelCover, sheet] {
      if (wheelCover->alpha > 0.0f && wheel.spinWheelPanel->playingForward()) {
        wheel.spinWheelPanel->PlayReverse();
      } else if (sheet->factor() > 0.0f && sheet->playingForward()) {
        wheel.FreeGiftCloseButton();
      } else {
        bonus.CloseNotification();
      }
    };
  }
  // Leaving the screen puts the sheet and the wheel away; a spin goes on and its prize waits.
  screen.fade->onFinished.Add([fade = screen.fade, &wheel] {
    if (fade->playingForward()) return;
    wheel.FreeGiftCloseButton();
    wheel.spinWheelPanel->PlayReverse();
  });

  // A car won shows in the garage as the player's at once; the hub's button carries a badge
  // while the day's bonus or the wheel is there to take.
  hub.AfterBuild([&hub, &bonus] {
    MenuPanel garage = hub.Panel("CarSelectionPanel");
    game::GUI_CarSelection* cars =
        garage.panel ? garage.panel->gameObject().GetComponentInChildren<game::GUI_CarSelection>()
                     : nullptr;
    bonus.onCarWon = [cars](const std::string&) {
      if (cars) cars->UpdateCars();
    };
    if (MenuPanel hubPanel = hub.Panel("MainMenu"); hubPanel.panel) {
      HubBadge(hub.ui, hubPanel.panel->gameObject(), "DailyBonusButton",
               [&bonus] { return bonus.rewardTime || SpinningWheel::WaitOver(); });
    }
  });
  return screen;
}

}  // namespace content
