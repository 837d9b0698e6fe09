// The lucky wheel on the daily bonus screen: the sector table at its edges, the twelve-hour
// wait across menu starts and broken stamps, and seeded spins on the real motorised hinge
// whose prize is always the one drawn under the pointer where the wheel stopped.
#include "game/meta/spinning_wheel.h"

#include <cmath>
#include <set>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/platform/culture.h"
#include "engine/platform/system_clock.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/selectable.h"
#include "game/core/profile_store.h"
#include "tests/game/meta/menu_screen_test.h"

using game::ProfileStore;
using game::SpinningWheel;

namespace {

// Checks the wheel in layers: the pure mapping from angle to sector, a wheel turned by hand to a
// known angle, and full spins driven by physics from fixed random seeds. Waits are tested by
// writing time stamps into the profile before the scene loads, since the wheel works out its
// remaining time from them. The prize is also read from the labels on screen, which gives a second
// answer independent of the wheel's own reward.
constexpr long long kHour = 3600;

class SpinningWheelTest : public meta_test::MenuScreenTest {
 protected:
  // The culture is set first because Stamp formats through it, and the stamps are parsed through
  // the current culture too.
  void SetUp() override {
    engine::Culture::SetCurrent("en-US");
    MenuScreenTest::SetUp();
    // No daily bonus due over the wheel.
    ProfileStore::WriteString("DailyBonus", Stamp(0));
  }
  // Negative offsets lie in the past, so Stamp(-7 * kHour) is a claim made seven hours ago.
  static std::string Stamp(long long secondsFromNow) {
    return engine::Culture::Current().FormatDateTime(
        engine::SystemClock::Now().AddSeconds(secondsFromNow));
  }
  SpinningWheel& OpenWheel() {
    Open();
    // Two more frames after the load, so that buttons and timer are up to date before a test reads
    // them.
    h.Step(2);
    wheel = h.FindComponent<SpinningWheel>("DailyBonus");
    EXPECT_NE(wheel, nullptr);
    return *wheel;
  }
  bool GiftClickable() { return wheel->freeGiftButton->interactable; }
  std::string TimerText() { return wheel->timerLabel->text; }
  // The prize drawn nearest the pointer, read off the screen: "$80" is 80, "NO REWARD" 0.
  int PrizeUnderThePointer() {
    // Works from screen positions and label text only, never from the wheel's angle or reward, so
    // it can catch artwork that disagrees with the sector table.
    engine::Vec2 pointer = h.FindComponent<engine::ui::Widget>("LuckyWheelPointer")->screenCenter();
    float nearest = 1e9f;
    int prize = -1;
    for (int s = 0; s < SpinningWheel::kSectors; ++s) {
      const std::string name = "LuckyWheelPrize" + std::to_string(s);
      auto* w = h.FindComponent<engine::ui::Widget>(name);
      const float d = glm::length(w->screenCenter() - pointer);
      // On a tie the lower sector number wins, because only a strictly smaller distance replaces
      // the nearest.
      if (d >= nearest) continue;
      nearest = d;
      const std::string& text = h.FindComponent<engine::ui::Label>(name)->text;
      prize = text == "NO REWARD" ? 0 : std::stoi(text.substr(1));
    }
    return prize;
  }

  // Set by OpenWheel and pointing into the loaded scene, so it must be fetched again after every
  // reload. GiftClickable and TimerText dereference it unchecked.
  SpinningWheel* wheel = nullptr;
};

// Sectors are 45 degrees wide and own their upper edge: 45.0 is still sector 0 and 45.5 is sector
// 1, just as 180.0 is sector 3 and 180.5 is sector 4.
TEST_F(SpinningWheelTest, TheSectorTableAtItsEdges) {
  struct Case {
    float z;
    int sector, gold;
  } cases[] = {{0.5f, 0, 10},   {45.0f, 0, 10},  {45.5f, 1, 80},  {134.9f, 2, 20},
               {180.0f, 3, 0},  {180.5f, 4, 50}, {225.0f, 4, 50}, {269.0f, 5, 100},
               {300.0f, 6, 30}, {315.5f, 7, 0},  {359.9f, 7, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.z);
    const int s = SpinningWheel::SectorAt(c.z);
    EXPECT_EQ(s, c.sector);
    EXPECT_EQ(SpinningWheel::kSectorGold[static_cast<size_t>(s)], c.gold);
  }
  // Zero belongs to no sector. The -1 must be tested for before it is used as an index into
  // kSectorGold.
  EXPECT_EQ(SpinningWheel::SectorAt(0.0f), -1) << "exactly 0 keeps the last prize";
  EXPECT_EQ(SpinningWheel::PrizeText(50), "Earned $ 50");
  EXPECT_EQ(SpinningWheel::PrizeText(0), "NO REWARD");
}

TEST_F(SpinningWheelTest, AWheelStandingAtAnAnglePaysThatSector) {
  SpinningWheel& w = OpenWheel();
  struct Case {
    float z;
    int reward;
    const char* label;
  } cases[] = {
      {179.5f, 0, "NO REWARD"}, {180.5f, 50, "Earned $ 50"}, {250.0f, 100, "Earned $ 100"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.z);
    // No sector pays 77, so a reward left over from before cannot pass for a new one.
    w.reward = 77;
    w.wheel->transform().SetLocalEulerAngles({0.0f, 0.0f, c.z});
    // Raising this flag by hand makes the next step pay for the angle as it stands, without a
    // spin. At 250 degrees that is sector 5, since 250 / 45 is about 5.6, which pays 100.
    w.giveinaam = true;
    h.Step();
    EXPECT_EQ(w.reward, c.reward);
    EXPECT_EQ(w.rewardLabel->text, c.label);
    EXPECT_TRUE(w.claimRewardButton->activeSelf());
    EXPECT_EQ(PrizeUnderThePointer(), c.reward) << "the art agrees";
    // No claim is made between the cases, so the pending prize is cleared by hand before the same
    // wheel is used again.
    w.prizeReady = false;
  }
}

TEST_F(SpinningWheelTest, TheTwelveHourWaitHoldsAcrossStartsAndBrokenStamps) {
  // The timer shows one second less than the time left: seven hours after a claim five hours
  // remain, shown as 4 : 59 : 59. At exactly twelve hours the gift is already open.
  struct Case {
    const char* what;
    std::string stamp;  // empty: none
    bool clickable;
    const char* timer;
  } cases[] = {
      {"never claimed", "", true, SpinningWheel::kSpinOffer},
      {"11 h 59 min ago", Stamp(-(11 * kHour + 59 * 60)), false, "0 : 0 : 59"},
      {"7 h ago", Stamp(-7 * kHour), false, "4 : 59 : 59"},
      {"exactly 12 h ago", Stamp(-12 * kHour), true, SpinningWheel::kSpinOffer},
      {"30 h ago", Stamp(-30 * kHour), true, SpinningWheel::kSpinOffer},
      {"unreadable: counts as now", "13/45/2026 9:00:00 XM", false, "11 : 59 : 59"},
      {"ahead of the clock: counts as now", Stamp(5 * kHour), false, "11 : 59 : 59"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ProfileStore::OpenInMemory();
    // The new store is empty, so the daily bonus stamp from SetUp has to be written again.
    ProfileStore::WriteString("DailyBonus", Stamp(0));
    // HELLO holds the time of the last claim. With an empty stamp the key stays absent, which
    // stands for a player who never claimed.
    if (!c.stamp.empty()) ProfileStore::WriteString("HELLO", c.stamp);
    ProfileStore::WriteInt("Currency", 0);
    OpenWheel();
    EXPECT_EQ(GiftClickable(), c.clickable);
    EXPECT_EQ(TimerText(), c.timer);
    if (c.clickable) continue;
    // The wheel cannot be spun around its button either.
    wheel->SpinButton();
    // SpinButton was called directly, past the disabled gift button, so the refusal has to come
    // from the wheel itself.
    h.StepSeconds(1.0);
    EXPECT_FALSE(wheel->spin);
    EXPECT_TRUE(wheel->spinButton->activeSelf());
    // Holds for the unreadable stamp as well: it has been replaced, so the wait can count down
    // from a fixed time.
    EXPECT_TRUE(engine::Culture::Current().ParseDateTime(ProfileStore::ReadString("HELLO")))
        << "a readable stamp is left";
  }
}

TEST_F(SpinningWheelTest, TheAdGiftsCountTheirOwnShorterWaits) {
  // The static gift waits 120 s and the video gift 300 s. After 30 s the first has 90 s left,
  // shown as 1 : 29; after 250 s the second has 50 s left, shown as 0 : 49.
  struct Case {
    const char* key;
    long long secondsAgo;  // < 0: no stamp
    bool clickable;
    const char* label;
  } cases[] = {
      {"STATICTIME", 30, false, "00 : 1 : 29"},
      {"STATICTIME", 120, true, SpinningWheel::kStaticOffer},
      {"STATICTIME", -1, true, ""},
      {"VIDEOTIME", 250, false, "00 : 0 : 49"},
      {"VIDEOTIME", 300, true, SpinningWheel::kVideoOffer},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.key << " " << c.secondsAgo);
    ProfileStore::OpenInMemory();
    // With no stamp the button opens but the label stays empty; the offer text appears only when a
    // stamp has run out.
    if (c.secondsAgo >= 0) ProfileStore::WriteString(c.key, Stamp(-c.secondsAgo));
    // A bare scene with just the labels and buttons of these two gifts; the wheel's other
    // references stay unset, and it has to cope with that.
    h.Load([](engine::Scene& scene) {
      auto& w = scene.CreateObject("Gifts").AddComponent<SpinningWheel>();
      w.StaticTimerLabel = &scene.CreateObject("StaticLabel").AddComponent<engine::ui::Label>();
      w.VideoTimerLabel = &scene.CreateObject("VideoLabel").AddComponent<engine::ui::Label>();
      w.staticButton = &scene.CreateObject("Static").AddComponent<engine::ui::Button>();
      w.videoButton = &scene.CreateObject("Video").AddComponent<engine::ui::Button>();
      // Both buttons start closed, so a clickable one was opened by the wheel and not by its
      // default.
      w.staticButton->interactable = w.videoButton->interactable = false;
    });
    h.Step();
    auto& w = *h.FindComponent<SpinningWheel>("Gifts");
    const bool isStatic = std::string(c.key) == "STATICTIME";
    EXPECT_EQ((isStatic ? w.staticButton : w.videoButton)->interactable, c.clickable);
    EXPECT_EQ((isStatic ? w.StaticTimerLabel : w.VideoTimerLabel)->text, c.label);
  }
}

TEST_F(SpinningWheelTest, SeededSpinsPayTheSectorUnderThePointerOnceAndStartTheWait) {
  int claims = 0;
  std::set<int> prizes;
  for (uint64_t seed = 1; seed <= 20; ++seed) {
    SCOPED_TRACE(seed);
    ProfileStore::OpenInMemory();
    ProfileStore::WriteString("DailyBonus", Stamp(0));
    ProfileStore::WriteInt("Currency", 1000);
    // Seeded before the scene loads, so random numbers drawn from here on repeat for a given seed.
    engine::Random::InitState(seed);
    OpenWheel();
    TapAndSettle("DailyBonusButton");
    TapAndSettle("FreeGiftOpenButton");
    TapAndSettle("FreeGiftButton");
    ASSERT_TRUE(Shown("SpinWheelPanel"));
    // One pass through the closing path is enough, so only the first seed takes it.
    if (seed == 1) {
      // Not now: the panel closes without a spin, and opens again.
      TapAndSettle("SpinWheelClose");
      EXPECT_TRUE(Hidden("SpinWheelPanel"));
      EXPECT_TRUE(GiftClickable());
      TapAndSettle("FreeGiftOpenButton");
      TapAndSettle("FreeGiftButton");
      ASSERT_TRUE(Shown("SpinWheelPanel"));
    }
    Tap("SpinButton");
    EXPECT_FALSE(wheel->spinButton->activeSelf());
    EXPECT_FALSE(h.Find("SpinWheelClose")->activeInHierarchy()) << "LATER goes with SPIN";
    // Full power for three seconds, then the slow-down: the wheel keeps turning meanwhile.
    h.StepSeconds(2.0);
    EXPECT_TRUE(wheel->spin);
    // Read two seconds into the three of full power, so the hinge must be near top speed and not
    // yet slowing.
    EXPECT_GE(wheel->pivotPoint->jointSpeed(), 290.0f);
    // Stopping time differs by seed, so this waits for the claim button. The frame cap turns a
    // wheel that never stops into a failed assertion.
    for (int frame = 0; frame < 3000 && !wheel->claimRewardButton->activeSelf(); ++frame) h.Step();
    ASSERT_TRUE(wheel->claimRewardButton->activeSelf()) << "the wheel stops";
    EXPECT_NEAR(wheel->pivotPoint->jointSpeed(), 0.0f, 0.01f);
    const int reward = wheel->reward;
    EXPECT_EQ(PrizeUnderThePointer(), reward);
    EXPECT_EQ(wheel->rewardLabel->text, SpinningWheel::PrizeText(reward));
    prizes.insert(reward);
    // Standing still: what shows is what stays.
    const float z = wheel->wheel->transform().localEulerAngles().z;
    // The prize is already fixed, so any drift in this extra second would put another sector under
    // the pointer than the one paid.
    h.StepSeconds(1.0);
    EXPECT_NEAR(wheel->wheel->transform().localEulerAngles().z, z, 1e-3f);
    TapAndSettle("ClaimRewardButton");
    EXPECT_EQ(ProfileStore::ReadInt("Currency"), 1000 + reward);
    EXPECT_TRUE(Hidden("SpinWheelPanel"));
    EXPECT_EQ(ProfileStore::ReadString("HELLO"), Stamp(0));
    EXPECT_FALSE(GiftClickable());
    EXPECT_TRUE(wheel->spinButton->activeSelf()) << "ready for the spin after the wait";
    // A second claim, made directly because the panel is closed, must leave the balance unchanged.
    wheel->ClaimReward();
    EXPECT_EQ(ProfileStore::ReadInt("Currency"), 1000 + reward) << "paid once";
    ++claims;
    // Back in the menu later the same day: still waiting.
    OpenWheel();
    EXPECT_FALSE(GiftClickable());
  }
  EXPECT_EQ(claims, 20);
  // The set holds distinct amounts, and both NO REWARD sectors count as one 0, so the eight
  // sectors give at most seven.
  EXPECT_GE(prizes.size(), 3u) << "the stops spread over the wheel";
}

}  // namespace
