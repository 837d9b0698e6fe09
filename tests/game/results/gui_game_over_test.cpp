/*
 * Plays whole runs to their end and checks the results screen: headings, experience and level,
 * coins and rewards, the double offer, the rating request and the notices. StartRun sets up a
 * mode, EndRun ends it with given statistics, and StepToPaid or StepToEnd lets the screen play on
 * to a known point. Most checks read the profile afterwards, since that is where the pay ends up.
 * The tests at the end leave the screen early and compare the stored pay with that of a run left
 * to finish.
 */
#include "game/results/gui_game_over.h"

#include <cmath>
#include <functional>
#include <map>
#include <string>

#include "content/results/reward_table.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/render_settings.h"
#include "engine/ui/event_system.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/widget.h"
#include "game/core/analytics.h"
#include "game/core/coins_manager.h"
#include "game/core/run_state.h"
#include "game/modes/mode_challenges.h"
#include "game/modes/mode_racing.h"
#include "game/results/double_money.h"
#include "game/results/game_over_panel.h"
#include "tests/game/results/results_fixture.h"

using game::ProfileStore;
using results_test::ResultsTest;
using results_test::RunStats;

namespace {

// A missing label gives a readable mismatch in the test output instead of a null access.
std::string Text(engine::ui::Label* label) { return label ? label->text : "<none>"; }

TEST_F(ResultsTest, EveryModeAndOutcomeHasItsHeadingAndCaption) {
  struct Case {
    int mode;
    // A crash decides the heading in modes 1 and 5, complete in mode 2 and raceWon in mode 4; mode
    // 5 without a crash means the time ran out.
    bool crashed, complete, raceWon;
    const char *heading, *caption;
  } cases[] = {
      {1, true, false, false, "Crashed", "Play Again"},
      {2, false, true, false, "Completed", "Next Challenge"},
      {2, true, false, false, "Failed", "Play Again"},
      {3, false, false, false, "Busted", "Play Again"},
      {4, false, false, true, "Race Won", "Next Race"},
      {4, false, false, false, "Race Lost", "Play Again"},
      {5, true, false, false, "Crashed", "Play Again"},
      {5, false, false, false, "Time Over", "Play Again"},
      {6, false, false, false, "Time Up", "Play Again"},  // free mode keeps the built heading
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.heading);
    StartRun(c.mode, [&] {
      game::TheRun().challenges.complete = c.complete;
      game::TheRun().racing.raceWon = c.raceWon;
    });
    EndRun({.score = 500, .crashed = c.crashed});
    h.StepSeconds(2.6);  // the game-over delay
    EXPECT_EQ(Text(results->headingText), c.heading);
    EXPECT_EQ(Text(results->playAgain), c.caption);
    EXPECT_TRUE(results->finishedScreen->activeSelf());
    EXPECT_TRUE(engine::AudioListener::pause()) << "the run is paused under the results";
    // The crash look follows the crash alone.
    auto* grade = h.Find("Main Camera")->GetComponent<engine::ColorLookupEffect>();
    EXPECT_EQ(results->collisionImage->activeSelf(), c.crashed);
    // Three things have to hold together for the crash look: the effect is on, it has a lookup,
    // and it is at full strength.
    EXPECT_EQ(grade->enabled() && grade->lookup && grade->strength == 1.0f, c.crashed);
    // Only the police chase ends at its marker and scenery.
    EXPECT_EQ(results->endScene->activeSelf(), c.mode == 3);
    if (c.mode == 3) {
      // The car has to stand on the marker, to within 0.01, once the chase has ended.
      engine::Vec3 car = results->gamePlayHandler->player->transform().position();
      EXPECT_LT(glm::length(car - results->playerPosition->position()), 0.01f);
      EXPECT_FLOAT_EQ(results->carCamera->farClipPlane, 5.0f);
    }
    const game::Analytics::Event* stats = game::Analytics::Last("Gameover_Stats");
    // The statistics event goes out for modes 1, 3 and 5 only.
    EXPECT_EQ(stats != nullptr, c.mode == 1 || c.mode == 3 || c.mode == 5);
    // Without this the event of one row would still be found in the next and break the check for
    // modes that send none.
    game::Analytics::ClearRecent();
  }
}

// Two roundings follow each other. 99 halves to 49.5 and 101 to 50.5, and both go to the even 50;
// 1 gives 0.5 and so nothing. The result then goes up to the next multiple of 50: 3 gives 1.5,
// then 2, then a grant of 50, and 1234 gives 617, then 650.
TEST_F(ResultsTest, ExperienceIsHalfTheScoreRoundedToEvenIn50PointSteps) {
  struct Case {
    float score;
    int tempScore, xp;
  } cases[] = {{0, 0, 0}, {99, 50, 50}, {101, 50, 50}, {1, 0, 0}, {3, 2, 50}, {1234, 617, 650}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.score);
    // The profile carries over from row to row, so the keys checked below are put back first.
    ProfileStore::WriteInt("XP", 0);
    ProfileStore::WriteInt("PLAYERLEVEL", 3);
    ProfileStore::WriteInt("TotalScore", 10);
    ProfileStore::WriteInt("Stats_Tovertakes", 4);
    StartRun(1);
    EndRun({.score = c.score, .distance = 1.5f, .nearMisses = 2});
    StepToEnd();
    EXPECT_EQ(ProfileStore::ReadInt("TEMPSCORE"), c.tempScore);
    EXPECT_EQ(ProfileStore::ReadInt("XP"), c.xp);
    EXPECT_EQ(ProfileStore::ReadInt("PLAYERLEVEL"), 3);
    // The total takes the whole score, not the halved one: 10 + 1234 = 1244 in the last row.
    EXPECT_EQ(ProfileStore::ReadInt("TotalScore"), 10 + static_cast<int>(c.score));
    // The label shows twice the grant, 1300 for 650.
    EXPECT_EQ(Text(results->experiencePoints), c.xp ? std::to_string(2 * c.xp) : "0");
    // The lifetime statistics are added once, whatever the grant.
    EXPECT_EQ(ProfileStore::ReadInt("Stats_Tovertakes"), 6);
    // Lifetime score is a thousand for each level plus the current experience: level 3 with 650
    // gives 3650.
    EXPECT_FLOAT_EQ(ProfileStore::ReadFloat("Stats_Tscore"), static_cast<float>(c.xp + 3000));
    ProfileStore::WriteFloat("Stats_Tdistance", 0.0f);
  }
}

// 950 + 100 = 1050 passes 1000, so the level goes from 4 to 5 and 50 are left over. The bar shows
// 50 of 1000, which is 0.05, and the lifetime score is 5 × 1000 + 50.
TEST_F(ResultsTest, ReachingAThousandRaisesTheLevelAndStartsTheBarAgain) {
  ProfileStore::WriteInt("XP", 950);
  ProfileStore::WriteInt("PLAYERLEVEL", 4);
  StartRun(1);
  EndRun({.score = 200});  // 100 experience points
  StepToEnd();
  EXPECT_EQ(ProfileStore::ReadInt("PLAYERLEVEL"), 5);
  EXPECT_EQ(ProfileStore::ReadInt("XP"), 50);
  EXPECT_FLOAT_EQ(ProfileStore::ReadFloat("Stats_Tscore"), 5050.0f);
  EXPECT_FLOAT_EQ(results->xpFillBar->fillAmount, 0.05f);
  EXPECT_EQ(Text(results->playerLevel), "5");
}

TEST_F(ResultsTest, TheWalletsGetTheStatisticsCoinsTheFirstTimeRewardAndThePickedUpCoins) {
  const content::RewardTable& table = content::RewardTable::Instance();
  struct Case {
    int mode;
    // The number key counts from 1 while the paid key and the reward table count from 0: challenge
    // 3 is paid under Awards2 from entry 2, race 2 under RaceRewards1 from entry 1.
    const char *numberKey, *paidKey;
    int number;
    int gold, silver;  // the first-time reward
  } cases[] = {
      {2, "ChallengeNumber", "Awards2", 3, table.challengeRewardsGold[2],
       table.challengeRewardsSilver[2]},
      {4, "RaceSelected", "RaceRewards1", 2, table.racingRewardsGold[1],
       table.racingRewardsSilver[1]},
  };
  // 2.5 km × 100 + 7 × 10 + ⌊12.9 × 5⌋ + ⌊3.75 × 10⌋ = 250 + 70 + 64 + 37
  const RunStats run{.score = 800,
                     .distance = 2.5f,
                     .nearMisses = 7,
                     .highSpeedTotal = 12.9f,
                     .oppositeDirectionTotal = 3.75f,
                     .bonusCoins = 6,
                     .crashed = false};
  const int statsCoins = 421;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.paidKey);
    ProfileStore::WriteInt(c.numberKey, c.number);
    ProfileStore::WriteInt("Currency", 1000);
    ProfileStore::WriteInt("AWARDPOINTS", 50);
    // The same challenge or race is completed twice on one profile. The paid key left by the first
    // completion holds back the reward of the second, while the statistics coins and picked-up
    // coins are paid both times.
    for (int completion = 1; completion <= 2; ++completion) {
      SCOPED_TRACE(completion);
      // Read before the run, so the checks compare what this run added and not an absolute
      // balance.
      int gold = ProfileStore::ReadInt("Currency"), silver = ProfileStore::ReadInt("AWARDPOINTS");
      int lifetimeGold = ProfileStore::ReadInt("Stats_Tgold");
      StartRun(c.mode,
               [] { game::TheRun().challenges.complete = game::TheRun().racing.raceWon = true; });
      EndRun(run);
      StepToPaid();
      int rewardGold = completion == 1 ? c.gold : 0, rewardSilver = completion == 1 ? c.silver : 0;
      EXPECT_TRUE(results->rewards->activeSelf());
      EXPECT_EQ(Text(results->rewards_gold), engine::Culture::Current().Format(rewardGold, "N0"));
      EXPECT_EQ(Text(results->rewards_silver), std::to_string(rewardSilver));
      EXPECT_EQ(Text(results->totalMoneyBonus), std::to_string(statsCoins));
      EXPECT_EQ(Text(results->distanceCovered), "2.50 Kms");
      EXPECT_EQ(Text(results->overspeedTime), "12.9 Sec");
      // The screen rounds 3.75 to one decimal, but the coins are worked out from the exact value:
      // 37.5, cut to 37.
      EXPECT_EQ(Text(results->wrongwayTime), "3.8 Sec");
      EXPECT_EQ(ProfileStore::ReadInt("Currency"), gold + rewardGold + statsCoins);
      // Picked-up coins go to the silver wallet, the statistics coins to the gold one.
      EXPECT_EQ(ProfileStore::ReadInt("AWARDPOINTS"), silver + rewardSilver + 6);
      EXPECT_EQ(ProfileStore::ReadInt(c.paidKey), 1);
      EXPECT_EQ(h.Find("TotalMoneyBonusCopy"), nullptr) << "the flying coins are gone once paid";
      // A late player-died notice does not open (or pay) the results again.
      h.Find("ResultsPanel")->GetComponent<game::GameOverPanel>()->PlayerDied();
      // Gives a second payment time to happen, and the gold counter time to finish counting up.
      h.StepSeconds(2.5);
      EXPECT_EQ(ProfileStore::ReadInt("Currency"), gold + rewardGold + statsCoins);
      // The lifetime count takes in reward and statistics coins alike, but not the balance the
      // profile began with.
      EXPECT_EQ(ProfileStore::ReadInt("Stats_Tgold"), lifetimeGold + rewardGold + statsCoins);
      EXPECT_EQ(results->coinsManager->shownText(),
                engine::Culture::Current().Format(gold + rewardGold + statsCoins, "N0"))
          << "the gold counter has counted up to the balance";
    }
  }
}

// A hand-edited or long-played profile near the top of the range once wrapped to negative.
TEST_F(ResultsTest, BalancesAndLifetimeCountersStopAtTheLargestNumber) {
  // Each counter starts 5 below the limit and gains more than 5. Gold gets 20 × 100 + 40 × 10 =
  // 2400, silver gets 9, the total score 5000 and the overtakes 40.
  const int top = std::numeric_limits<int>::max();
  const char* counters[] = {"Currency", "AWARDPOINTS", "TotalScore", "Stats_Tovertakes",
                            "Stats_Tgold"};
  for (const char* key : counters) ProfileStore::WriteInt(key, top - 5);
  ProfileStore::WriteInt("PLAYERLEVEL", top);
  // 950 + 2500 experience points would raise the level several times, but it is already at the
  // top.
  ProfileStore::WriteInt("XP", 950);
  StartRun(1);
  EndRun({.score = 5000, .distance = 20.0f, .nearMisses = 40, .bonusCoins = 9});
  StepToEnd();
  for (const char* key : counters) EXPECT_EQ(ProfileStore::ReadInt(key), top) << key;
  EXPECT_EQ(ProfileStore::ReadInt("PLAYERLEVEL"), top);
  // The largest level times 1000 is about 2.1e12, far beyond an int, so the lifetime score has to
  // be worked out in a wider type.
  EXPECT_GT(ProfileStore::ReadFloat("Stats_Tscore"), 2.0e12f);
}

// The second grant repeats the first: 150 more experience points, the score and the distance once
// more, but no second payment of coins. DoubleCheck02 is what remains in the profile, and in the
// next run the button stays hidden.
TEST_F(ResultsTest, TheDoubleOfferGrantsTheExperienceTwiceAndIsNeverOfferedAgain) {
  StartRun(1);
  EndRun({.score = 300, .distance = 1.0f});  // 150 experience points
  StepToPaid();
  h.StepSeconds(0.2);
  ASSERT_TRUE(results->doubleScoreButton->activeSelf());
  EXPECT_EQ(Text(results->doubledScore02), "600");
  h.StepSeconds(0.5);
  ASSERT_TRUE(engine::ui::EventSystem::Tap("DoubleScoreButton"));
  h.StepSeconds(0.5);
  EXPECT_FALSE(results->doubleScoreButton->activeSelf());
  EXPECT_FALSE(results->totalScore->gameObject().activeSelf());
  EXPECT_TRUE(results->doubledScore->gameObject().activeSelf());
  EXPECT_EQ(Text(results->doubledScore), "600");
  EXPECT_EQ(ProfileStore::ReadInt("XP"), 300);
  EXPECT_EQ(ProfileStore::ReadInt("TotalScore"), 600);
  EXPECT_FLOAT_EQ(ProfileStore::ReadFloat("Stats_Tdistance"), 2.0f)
      << "the statistics are added twice";
  EXPECT_EQ(ProfileStore::ReadInt("DoubleCheck"), 0) << "cleared as the second grant began";
  EXPECT_EQ(ProfileStore::ReadInt("DoubleCheck02"), 1);
  int gold = ProfileStore::ReadInt("Currency");

  StartRun(1);
  // This run has a score and no distance, so it adds 150 experience points, 300 to 450, and no
  // coins.
  EndRun({.score = 300});
  StepToEnd();
  EXPECT_FALSE(results->doubleScoreButton->activeSelf());
  EXPECT_EQ(ProfileStore::ReadInt("XP"), 450);
  EXPECT_EQ(ProfileStore::ReadInt("Currency"), gold) << "the coins were paid once";
}

TEST_F(ResultsTest, TheTopBarsFuelButtonOpensTheFuelPanel) {
  ProfileStore::WriteInt("FUEL", 7);
  StartRun(1);
  EndRun({.score = 100});
  StepToPaid();
  // The panel is present from the start and is shown or hidden by its alpha, so alpha is what gets
  // checked, not activeSelf.
  auto* fuel = h.FindComponent<engine::ui::Widget>("FuelPanel");
  ASSERT_NE(fuel, nullptr);
  EXPECT_FLOAT_EQ(fuel->alpha, 0.0f);
  ASSERT_TRUE(engine::ui::EventSystem::Tap("FuelButton"));
  EXPECT_FLOAT_EQ(fuel->alpha, 1.0f) << "a tank that is not empty can be topped up too";
  EXPECT_EQ(h.FindComponent<game::CoinsManager>("FuelPanel")->shownText(),
            engine::Culture::Current().Format(ProfileStore::ReadInt("Currency"), "N0"))
      << "the panel shows the balance the run has just paid into";
  ASSERT_TRUE(engine::ui::EventSystem::Tap("FuelCloseButton"));
  EXPECT_FLOAT_EQ(fuel->alpha, 0.0f);
}

TEST_F(ResultsTest, AVideoClosedEarlyGrantsNothingAndSaysSo) {
  // The video ends without its reward. The button then stays, the experience remains at the single
  // grant of 150, and DoubleCheck02 is not written, so the offer is not used up.
  ads.rewardEarned = false;
  StartRun(1);
  EndRun({.score = 300});
  StepToEnd();
  ASSERT_TRUE(engine::ui::EventSystem::Tap("DoubleScoreButton"));
  h.StepSeconds(0.5);
  EXPECT_EQ(ads.toasts, std::vector<std::string>{"Reward ads not Completed!!"});
  EXPECT_TRUE(results->doubleScoreButton->activeSelf());
  EXPECT_EQ(ProfileStore::ReadInt("XP"), 150);
  EXPECT_FALSE(ProfileStore::Contains("DoubleCheck02"));
}

TEST_F(ResultsTest, AGoodRunAsksForARatingAndALaterAnswerRaisesTheBar) {
  struct Case {
    float score;
    // With no earlier answer 2500 is enough and 1999 is not; after a "later" 2500 no longer is,
    // but 3000 is.
    bool later, asked;
  } cases[] = {{2500, true, false}, {2500, false, true}, {3000, true, true}, {1999, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.score);
    if (c.later) {
      ProfileStore::WriteInt("RateUsLater", 1);
    } else {
      // Drops the RateUsLater written by the first row, which would otherwise raise the bar for
      // the second.
      ProfileStore::OpenInMemory();
    }
    int opened = 0;
    StartRun(1);
    // Set after StartRun, on the results object of this run, and before the run ends and the
    // question can come up.
    results->rateUsPanel = [&] { ++opened; };
    EndRun({.score = c.score});
    StepToEnd();
    EXPECT_EQ(results->rateUsStarted, c.asked);
    EXPECT_EQ(opened, c.asked ? 1 : 0);
  }
}

// Mode 4 without raceWon is a lost race. Notice 2 is the one for cars and notice 4 the one for the
// loss; notice 3 has to stay hidden.
TEST_F(ResultsTest, ALostRaceShowsTheLostNoticeAfterTheCarNotice) {
  StartRun(4);
  std::vector<engine::ui::Widget*> notices;
  for (int i = 0; i < 5; ++i) {
    auto& o = engine::GameObject::Create("Notice" + std::to_string(i));
    auto& w = o.AddComponent<engine::ui::Widget>();
    // Hidden at first, so that an alpha of 1 later proves the screen showed it.
    w.alpha = 0.0f;
    notices.push_back(&w);
  }
  results->notificationChildrens = notices;
  // Makes the car notice due, so that the loss has something to wait for.
  results->checkForCars = [] { return true; };
  EndRun({.score = 100, .crashed = false});
  StepToPaid();
  h.StepSeconds(0.62);
  EXPECT_FLOAT_EQ(notices[2]->alpha, 1.0f);
  EXPECT_FLOAT_EQ(notices[4]->alpha, 0.0f) << "half a second after the car notice";
  h.StepSeconds(0.5);
  EXPECT_FLOAT_EQ(notices[4]->alpha, 1.0f);
  EXPECT_FLOAT_EQ(notices[3]->alpha, 0.0f);
}

// The keys a run's pay writes, as the profile holds them.
std::map<std::string, double> Pay() {
  std::map<std::string, double> keys;
  for (const char* k : {"Currency", "AWARDPOINTS", "XP", "PLAYERLEVEL", "TotalScore", "TEMPSCORE",
                        "Stats_Tovertakes", "Stats_Tgold", "RaceRewards0"})
    keys[k] = ProfileStore::ReadInt(k);
  for (const char* k :
       {"Stats_Tdistance", "Stats_Thighspeed", "Stats_Twrongdirection", "Stats_Tscore"})
    keys[k] = ProfileStore::ReadFloat(k);
  return keys;
}

class ResultsLeaveTest : public ResultsTest {
 protected:
  // A won first race on a fresh profile: the race reward, coins for every statistic, and an
  // experience grant of six steps that raises the level at the second.
  void WinRace() {
    // Starting from an empty profile makes each call pay the same, which the comparisons between
    // runs rely on.
    ProfileStore::OpenInMemory();
    ProfileStore::WriteInt("RaceSelected", 1);
    ProfileStore::WriteInt("XP", 900);
    ProfileStore::WriteInt("PLAYERLEVEL", 2);
    ProfileStore::WriteInt("Currency", 40);
    StartRun(4, [] { game::TheRun().racing.raceWon = true; });
    // Score 600 gives 300 experience points, six steps of 50. From 900 the second step reaches
    // 1000 and raises the level from 2 to 3, and the other four leave 200.
    EndRun({.score = 600,
            .distance = 3.2f,
            .nearMisses = 5,
            .highSpeedTotal = 20.5f,
            .oppositeDirectionTotal = 4.2f,
            .bonusCoins = 3,
            .crashed = false});
    StepUntil([this] { return results->finishedScreen->activeSelf(); }, 5.0);
  }
  // Next Race, from wherever the results stand: the scene is left at once.
  void Leave() {
    ASSERT_TRUE(engine::ui::EventSystem::Tap("PlayAgainButton"));
    h.Step(3);
    ASSERT_EQ(h.Find("ResultsPanel"), nullptr) << "the run's scene is gone";
  }
};

TEST_F(ResultsLeaveTest, LeavingAtAnyMomentKeepsTheWholePay) {
  // The reference: the same run left to play to its end. The three checks below make sure it
  // really raised the level and paid, since two empty pays would compare equal too.
  WinRace();
  StepToEnd();
  const std::map<std::string, double> full = Pay();
  ASSERT_EQ(full.at("PLAYERLEVEL"), 3);
  ASSERT_EQ(full.at("XP"), 200);
  // 40 is the starting balance. The statistics alone bring more than 500: 320 for distance, 50 for
  // near misses, 102 for overspeed and about 40 for the wrong way.
  ASSERT_GT(full.at("Currency"), 40 + 500);

  struct Stage {
    const char* name;
    std::function<void()> reach;
  } stages[] = {
      {"heading", [this] { h.StepSeconds(0.4); }},
      {"statistics",
       [this] { StepUntil([this] { return results->statsScreen->activeSelf(); }, 3); }},
      {"coin flight", [this] { StepUntil([this] { return results->moveCoins; }, 5); }},
      {"coins landed", [this] { StepToPaid(); }},
  };
  for (const Stage& stage : stages) {
    SCOPED_TRACE(stage.name);
    WinRace();
    stage.reach();
    Leave();
    EXPECT_EQ(Pay(), full);
  }
  // Each of the six level steps, one frame apart from the statistics page on.
  for (int step = 0; step < 6; ++step) {
    SCOPED_TRACE("level step " + std::to_string(step));
    WinRace();
    StepUntil([this] { return results->statsScreen->activeSelf(); }, 3);
    h.Step(step);
    // The read-out takes one step of 50 a frame: after one frame it stands at 950 and level 2,
    // after two at 1000 and level 3. The stored pay has to be whole all the same once the scene is
    // left.
    EXPECT_EQ(Text(results->playerLevel), step < 2 ? "2" : "3") << "the read-out steps along";
    Leave();
    EXPECT_EQ(Pay(), full);
  }
}

// The results' MAIN MENU is pressed by its own name, as a session script or a replay presses it:
// the pause menu in the same scene has a MAIN MENU of its own under another name.
TEST_F(ResultsLeaveTest, MainMenuIsPressedByItsName) {
  WinRace();
  StepToEnd();
  ASSERT_TRUE(engine::ui::EventSystem::Tap("MainMenuButton"));
  h.StepSeconds(3.0);
  EXPECT_EQ(h.Find("ResultsPanel"), nullptr) << "the run's scene is gone";
}

TEST_F(ResultsLeaveTest, LeavingRightAfterTheDoubleKeepsTheDouble) {
  WinRace();
  StepToPaid();
  h.StepSeconds(0.3);
  ASSERT_TRUE(engine::ui::EventSystem::Tap("DoubleScoreButton"));
  h.StepSeconds(1.0);
  // The reference again: the same tap, with a second for the screen to play the double out. 2 ×
  // 600 = 1200.
  const std::map<std::string, double> doubled = Pay();
  EXPECT_EQ(doubled.at("TotalScore"), 1200);

  WinRace();
  StepToPaid();
  h.StepSeconds(0.3);
  ASSERT_TRUE(engine::ui::EventSystem::Tap("DoubleScoreButton"));
  // The whole second grant has to be in the profile although the scene goes right after the tap.
  Leave();  // before the screen has had a frame to react
  EXPECT_EQ(Pay(), doubled);
}

}  // namespace
