/*
 * Checks the two wallet counters, which change a balance in the profile at once and then let the
 * shown number count towards it over several frames. The gold counter works on Currency and the
 * silver one on AWARDPOINTS. The fixture writes both balances to an in-memory profile, loads a
 * scene with both counters and steps it once, so they start out showing the stored amounts. Tests
 * then compare the profile, which must be right straight after a call, with the text, which is
 * right only when the count ends.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/time.h"
#include "engine/platform/culture.h"
#include "engine/sound/audio_source.h"
#include "engine/ui/label.h"
#include "game/core/coins_manager.h"
#include "game/core/coins_manager_silver.h"
#include "game/core/profile_store.h"
#include "tests/support/scene_harness.h"

using namespace engine;
using game::CoinsManager;
using game::CoinsManagerSilver;
using game::ProfileStore;

namespace {

class WalletCounterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Culture::SetCurrent("en-US");
    ProfileStore::OpenInMemory();
    // The balances must be stored before the scene starts, because the counters take their first
    // number from the profile.
    ProfileStore::WriteInt("Currency", 1000);
    ProfileStore::WriteInt("AWARDPOINTS", 40);
    h.Load([&](Scene& s) {
      GameObject& wallets = s.CreateObject("Wallets");
      gold = &wallets.AddComponent<CoinsManager>();
      silver = &wallets.AddComponent<CoinsManagerSilver>();
      tick = &wallets.AddComponent<AudioSource>("tick");
      // Only the gold counter gets a sound and a label; the silver one has to work without them.
      gold->countingAudioSource = tick;
      gold->coinsLabel = &wallets.AddComponent<ui::Label>();
    });
    h.Step();
  }
  void TearDown() override { ProfileStore::Close(); }

  testing_support::SceneHarness h{0.02f};
  CoinsManager* gold = nullptr;
  CoinsManagerSilver* silver = nullptr;
  AudioSource* tick = nullptr;
};

TEST_F(WalletCounterTest, StartShowsTheStoredBalance) {
  EXPECT_EQ(gold->shownText(), "1,000");
  EXPECT_EQ(gold->coinsLabel->text, "1,000");
  EXPECT_EQ(silver->shownText(), "40");
}

TEST_F(WalletCounterTest, TheBalanceChangesAtOnceWhileTheNumberCounts) {
  gold->DecreaseCoins(300);
  EXPECT_EQ(ProfileStore::ReadInt("Currency"), 700);
  EXPECT_TRUE(tick->isPlaying()) << "the counting sound runs while the number counts";
  EXPECT_TRUE(tick->ignoreListenerPause && tick->ignoreListenerVolume);
  h.Step();
  EXPECT_NE(gold->shownText(), "700");
  // originalValue is the running number: it leaves 1000 on the first frame and moves towards 700.
  EXPECT_LT(gold->originalValue, 1000.0f);
  h.StepSeconds(1.4);
  EXPECT_EQ(gold->shownText(), "700");
  EXPECT_EQ(gold->coinsLabel->text, "700");
  EXPECT_TRUE(gold->endedAnimation);
  EXPECT_FALSE(tick->isPlaying());
}

// The second gold call comes before any frame has run, so it must subtract from the stored 700,
// not from the 1000 still shown.
TEST_F(WalletCounterTest, TwoCallsInARowBothReachTheProfile) {
  gold->DecreaseCoins(300);
  silver->IncreaseCoins(25);
  gold->DecreaseCoins(200);
  EXPECT_EQ(ProfileStore::ReadInt("Currency"), 500);
  EXPECT_EQ(ProfileStore::ReadInt("AWARDPOINTS"), 65);
}

// Sums stop at the largest int and at 0. A negative stored balance counts as it is: -40 plus 50
// gives 10, while -40 less 1 gives 0.
TEST_F(WalletCounterTest, BalancesNeitherWrapNorGoBelowZero) {
  const int top = std::numeric_limits<int>::max();
  struct Case {
    int balance;
    int increase, decrease;
    int after;
  } cases[] = {{top - 10, 100, 0, top}, {top, top, 0, top},    {100, 0, 300, 0},
               {5, 0, top, 0},          {-40, 50, 0, 10},      {-40, 0, 1, 0},
               {0, top, 1, top - 1},    {1000, 250, 250, 1000}};
  for (const Case& c : cases) {
    ProfileStore::WriteInt("Currency", c.balance);
    gold->IncreaseCoins(c.increase);
    gold->DecreaseCoins(c.decrease);
    EXPECT_EQ(ProfileStore::ReadInt("Currency"), c.after) << c.balance;
  }
  ProfileStore::WriteInt("AWARDPOINTS", top - 1);
  silver->IncreaseCoins(2);
  EXPECT_EQ(ProfileStore::ReadInt("AWARDPOINTS"), top);
}

TEST_F(WalletCounterTest, EveryCountLastsTheSameRealTimeEvenWhilePaused) {
  struct Case {
    game::WalletCounter* counter;
    int value;
    double seconds;
  };
  // With game time stopped, the counts can only advance on real time.
  Time::timeScale = 0.0f;
  for (Case c : {Case{gold, 900, 4.0 / 3.0}, Case{gold, 30, 4.0 / 3.0}, Case{silver, 500, 2.0}}) {
    c.counter->IncreaseCoins(c.value);
    // The length doesn't depend on the amount: 900 and 30 both take 4/3 s. Each count must still
    // run at 85 percent and be over 0.05 s past its full time.
    h.StepSeconds(c.seconds * 0.85);
    EXPECT_FALSE(c.counter->endedAnimation) << c.value;
    h.StepSeconds(c.seconds * 0.15 + 0.05);
    EXPECT_TRUE(c.counter->endedAnimation) << c.value;
  }
  EXPECT_EQ(gold->shownText(), "1,930");
  EXPECT_EQ(silver->shownText(), "540");
}

TEST_F(WalletCounterTest, IncreaseByZeroEndsOnTheNextFrame) {
  // The shown number is still 1,000, so a zero increase also brings the display in line with the
  // profile.
  ProfileStore::WriteInt("Currency", 1234);  // changed behind the counter's back
  gold->IncreaseCoins(0);
  h.Step();
  EXPECT_TRUE(gold->endedAnimation);
  EXPECT_EQ(gold->shownText(), "1,234");
}

TEST_F(WalletCounterTest, ASecondIncreaseCountsOnFromTheValueShownThenSnapsToTheBalance) {
  gold->IncreaseCoins(100);
  h.Step(20);  // part way: 0.4 s of 1.33 s
  float shownAtSecondCall = gold->originalValue;
  EXPECT_GT(shownAtSecondCall, 1000.0f);
  EXPECT_LT(shownAtSecondCall, 1100.0f);
  gold->IncreaseCoins(100);
  EXPECT_EQ(ProfileStore::ReadInt("Currency"), 1200);
  // The new target builds on the shown number, so it falls short of the balance: from 1040 it
  // would be 1140, not 1200. The end of the count must therefore show the stored balance instead
  // of the target.
  EXPECT_FLOAT_EQ(gold->targetValue, shownAtSecondCall + 100.0f);
  h.StepSeconds(1.5);
  EXPECT_EQ(gold->shownText(), "1,200");
}

}  // namespace
