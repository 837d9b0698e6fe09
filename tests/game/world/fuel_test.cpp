/*
 * Checks how the fuel tank refills with real time and how it is topped up for gold. Tank, stamp
 * and gold all live in the profile store, and the tests write them there, let the refill component
 * or the purchase panel act, and read them back. The tank holds 0 to 10 units and gains one for
 * each five minutes since the stamp. The stamp is text in the current culture's format, so SetUp
 * fixes the culture before a test writes or reads one.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/platform/culture.h"
#include "engine/platform/system_clock.h"
#include "engine/ui/label.h"
#include "game/core/coins_manager.h"
#include "game/core/profile_store.h"
#include "game/world/fuel_refill.h"
#include "game/world/gui_fuel.h"
#include "tests/support/scene_harness.h"

using namespace engine;
using game::ProfileStore;

namespace {

class FuelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Culture::SetCurrent("en-US");
    ProfileStore::OpenInMemory();
  }
  void TearDown() override { ProfileStore::Close(); }
  // The refill screen opened `minutesAgo` after the interval began.
  void OpenScreenAfter(int fuel, long long secondsAgo) {
    // Tank and stamp are written before the scene is loaded, so the clock finds them at its first
    // tick. The age is given in seconds; a negative offset puts the start in the past.
    ProfileStore::WriteInt("FUEL", fuel);
    DateTime start = SystemClock::Now().AddSeconds(-secondsAgo);
    ProfileStore::WriteString("FuelTime", Culture::Current().FormatDateTime(start));
    h.Load([&](Scene& s) {
      GameObject& o = s.CreateObject("Fuel");
      auto& clock = o.AddComponent<game::Fuel_Refill>();
      label = &o.AddComponent<ui::Label>();
      clock.refillTimer = label;
    });
    h.StepSeconds(0.15);  // the first tick comes after 0.1 s
  }
  testing_support::SceneHarness h{0.05f};
  ui::Label* label = nullptr;
};

TEST_F(FuelTest, TheClockShowsTheTimeToTheNextUnit) {
  // A unit takes 300 s, so 107 s gone leave 193, or 3:13. The clock has ticked by the time it is
  // read and shows one second less.
  OpenScreenAfter(4, 60 + 47);
  EXPECT_EQ(label->text, "03 : 12");
  EXPECT_EQ(ProfileStore::ReadInt("FUEL"), 4);
}

TEST_F(FuelTest, WholePeriodsBecomeUnitsAndTheRestIsLost) {
  struct Case {
    int fuel;
    long long seconds;
    // From 7, twelve minutes give two units and the odd two minutes are dropped. From 3, two hours
    // would give 24 and stop at 10. One second short of five minutes gives nothing.
    int expected;
  } cases[] = {{7, 12 * 60, 9},  {3, 2 * 3600, 10}, {0, 49 * 60 + 59, 9},
               {0, 50 * 60, 10}, {9, 5 * 60, 10},   {5, 5 * 60 - 1, 5}};
  for (const Case& c : cases) {
    OpenScreenAfter(c.fuel, c.seconds);
    EXPECT_EQ(ProfileStore::ReadInt("FUEL"), c.expected) << c.fuel << " after " << c.seconds;
    // The new stamp is checked only where units were added. A case without a gain has not finished
    // its interval, so there is no restart to look for.
    if (c.expected != c.fuel) {
      // The interval restarts at the tick.
      auto stamp = Culture::Current().ParseDateTime(ProfileStore::ReadString("FuelTime"));
      ASSERT_TRUE(stamp);
      EXPECT_LE(SystemClock::Now() - *stamp, 1);
    }
  }
}

TEST_F(FuelTest, AFullTankShowsNoClock) {
  OpenScreenAfter(10, 3600);
  EXPECT_EQ(label->text, "");
  EXPECT_EQ(ProfileStore::ReadInt("FUEL"), 10);
}

TEST_F(FuelTest, AnUnreadableStampRestartsTheIntervalWithoutGivingFuel) {
  ProfileStore::WriteInt("FUEL", 2);
  ProfileStore::WriteString("FuelTime", "23.12.2026 16:05:09");  // written under de-DE
  // No label is attached here, so the refill is shown to work without a clock on screen.
  h.Load([&](Scene& s) { s.CreateObject("Fuel").AddComponent<game::Fuel_Refill>(); });
  h.StepSeconds(0.15);
  EXPECT_EQ(ProfileStore::ReadInt("FUEL"), 2);
  auto stamp = Culture::Current().ParseDateTime(ProfileStore::ReadString("FuelTime"));
  ASSERT_TRUE(stamp) << "stamped again in a form this culture reads";
  // Moves the wall clock without stepping the scene; the second of stepping after it gives the
  // component a tick in which to notice.
  h.AdvanceRealTime(5 * 60);
  h.StepSeconds(1.0);
  EXPECT_EQ(ProfileStore::ReadInt("FUEL"), 3) << "and the clock runs from there";
}

// Once, a tank below full without a stamp never refilled, and a stamp ahead of the clock
// refilled nothing for as long as it lay ahead.
TEST_F(FuelTest, AMissingOrFutureStampStartsTheIntervalNow) {
  struct Case {
    const char* label;
    bool stamped;
    long long secondsAhead;
  } cases[] = {
      {"missing", false, 0}, {"an hour ahead", true, 3600}, {"a year ahead", true, 31536000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    ProfileStore::OpenInMemory();
    ProfileStore::WriteInt("FUEL", 3);
    if (c.stamped) {
      ProfileStore::WriteString("FuelTime", Culture::Current().FormatDateTime(
                                                SystemClock::Now().AddSeconds(c.secondsAhead)));
    }
    h.Load([&](Scene& s) { s.CreateObject("Fuel").AddComponent<game::Fuel_Refill>(); });
    h.StepSeconds(0.15);
    auto stamp = Culture::Current().ParseDateTime(ProfileStore::ReadString("FuelTime"));
    ASSERT_TRUE(stamp);
    // The size of the difference is taken because a stamp left in the future would make it
    // negative and slip through a plain upper limit.
    EXPECT_LE(std::abs(SystemClock::Now() - *stamp), 1) << "written back as now";
    EXPECT_EQ(ProfileStore::ReadInt("FUEL"), 3);
    h.AdvanceRealTime(5 * 60);
    h.StepSeconds(1.0);
    EXPECT_EQ(ProfileStore::ReadInt("FUEL"), 4) << "one unit five minutes later";
  }
}

TEST_F(FuelTest, TheTankIsKeptBetweenEmptyAndFull) {
  struct Case {
    // The smallest int is written as a subtraction because 2147483648 does not fit an int as a
    // literal.
    int stored, kept;
  } cases[] = {{-5, 0}, {-2147483647 - 1, 0}, {15, 10}, {2147483647, 10}};
  for (const Case& c : cases) {
    // One minute is less than a refill interval, so a change in the tank can only come from the
    // limits and not from a unit gained.
    OpenScreenAfter(c.stored, 60);
    EXPECT_EQ(ProfileStore::ReadInt("FUEL"), c.kept) << c.stored;
  }
  // A purchase adds to what the tank really holds.
  ProfileStore::WriteInt("FUEL", -5);
  ProfileStore::WriteInt("Currency", 100);
  game::GUI_Fuel* panel = nullptr;
  h.Load([&](Scene& s) { panel = &s.CreateObject("FuelPanel").AddComponent<game::GUI_Fuel>(); });
  panel->fuelPurchasePrice = 10;
  // The tank is first raised from -5 to 0 and then gains the two units bought, giving 2; adding to
  // the stored number would give -3.
  panel->PurchaseFuel();
  EXPECT_EQ(ProfileStore::ReadInt("FUEL"), 2);
  EXPECT_EQ(ProfileStore::ReadInt("Currency"), 90);
}

TEST_F(FuelTest, BuyingFuelNeverOverfillsAndNeedsTheGold) {
  game::GUI_Fuel* panel = nullptr;
  game::CoinsManager* gold = nullptr;
  ProfileStore::WriteInt("Currency", 1200);
  h.Load([&](Scene& s) {
    GameObject& o = s.CreateObject("FuelPanel");
    panel = &o.AddComponent<game::GUI_Fuel>();
    gold = &o.AddComponent<game::CoinsManager>();
    panel->coinsManager = gold;
    panel->fuelPurchasePrice = 500;
  });
  struct Case {
    int fuel, currency, fuelAfter, currencyAfter;
  } cases[] = {{10, 1200, 10, 1200},
               {9, 1200, 9, 1200},
               {8, 1200, 10, 700},
               {0, 499, 0, 499},
               {0, 500, 2, 0}};
  for (const Case& c : cases) {
    // Written after the scene was loaded, so the panel has to read tank and gold from the store at
    // each purchase and not keep the values it started with.
    ProfileStore::WriteInt("FUEL", c.fuel);
    ProfileStore::WriteInt("Currency", c.currency);
    panel->PurchaseFuel();
    EXPECT_EQ(ProfileStore::ReadInt("FUEL"), c.fuelAfter) << c.fuel;
    EXPECT_EQ(ProfileStore::ReadInt("Currency"), c.currencyAfter) << c.fuel;
  }
}

}  // namespace
