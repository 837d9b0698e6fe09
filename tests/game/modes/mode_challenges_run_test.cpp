// A challenge run around its rules: what the HUD shows, the stars, the analytics events, the
// count of challenges completed and the one decision per run.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <variant>

#include "content/modes/challenge_table.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/ui/label.h"
#include "game/core/run_state.h"
#include "game/modes/mode_challenges.h"
#include "tests/game/modes/challenge_run_fixture.h"

using challenge_tests::ChallengeRun;
using challenge_tests::Outcome;
using game::Analytics;
using game::Mode_Challenges;
using game::ProfileStore;
using game::TheRun;

namespace {

int IndexOf(const Analytics::Event* e) {
  if (!e || e->params.size() != 1 || e->params[0].first != "ChallengesIndex") return -1;
  return std::get<int>(e->params[0].second);
}

std::string Text(ChallengeRun& r, const char* label) {
  return r.h.Find(label)->GetComponent<engine::ui::Label>()->text;
}
bool Shown(ChallengeRun& r, const char* name) { return r.h.Find(name)->activeInHierarchy(); }

std::vector<engine::GameObject*> Stars() {
  return engine::SceneManager::GetActiveScene().FindAll("Star");
}

}  // namespace

TEST_F(ChallengeRun, TheTaskIsShownAndTheStartSent) {
  Start(8);
  EXPECT_TRUE(Shown(*this, "ChallengeDescription"));
  EXPECT_EQ(Text(*this, "ChallengeDesText"), content::ChallengeTable::Instance().descriptions[7]);
  EXPECT_EQ(IndexOf(Analytics::Last("ChallengesStart")), 8);
  EXPECT_FALSE(Shown(*this, "ChallengeClock"))
      << "the clock waits for the first second on the left";
  EXPECT_FALSE(Shown(*this, "ChallengeStars"));
  ToHalf(true);
  Run(1.0);
  EXPECT_TRUE(Shown(*this, "ChallengeClock"));
  ToHalf(false);
  Run(1.0);
  EXPECT_TRUE(Shown(*this, "ChallengeClock")) << "once shown the clock stays";
  EXPECT_EQ(Text(*this, "ChallengeProgress"), "0 / 40 S");
}

TEST_F(ChallengeRun, TheCountdownClockShowsWholeMinutesAndSeconds) {
  starsByHand = true;
  Start(14);  // 120 s and stars
  EXPECT_TRUE(Shown(*this, "ChallengeClock"));
  EXPECT_TRUE(Shown(*this, "ChallengeStars"));
  struct Tick {
    float timer;
    const char* shown;
  };
  // Whole minutes, then the seconds left over rounded: 119.7 s reads 01:60, as the time trial's.
  const Tick ticks[] = {{119.7f, "01:60"}, {119.4f, "01:59"}, {60.5f, "01:01"},
                        {59.49f, "00:59"}, {9.0f, "00:09"},   {0.01f, "00:00"}};
  for (const Tick& t : ticks) {
    SCOPED_TRACE(t.shown);
    mode->timer = t.timer;  // the clock is written before the frame takes its time off
    h.Step(1);
    EXPECT_EQ(Text(*this, "ChallengeTimer"), t.shown);
  }
  TheRun().challenges.starsCollected = 3;
  h.Step(1);
  EXPECT_EQ(Text(*this, "ChallengeStarCount"), "3");
  EXPECT_EQ(Text(*this, "ChallengeProgress"), "3 / 10");
  // The clock runs out: failed, and the clock stops at zero rather than below it.
  EXPECT_TRUE(RunUntilDecided(1.0));
  EXPECT_EQ(outcome(), Outcome::Failed);
  EXPECT_EQ(Text(*this, "ChallengeTimer"), "00:00");
}

TEST_F(ChallengeRun, OtherModesLeaveTheTasksAlone) {
  Start(1, 1);
  EXPECT_FALSE(mode->gameObject().activeSelf());
  EXPECT_FALSE(Shown(*this, "ChallengeDescription"));
  EXPECT_FALSE(Shown(*this, "ChallengeClock"));
  EXPECT_EQ(Analytics::Last("ChallengesStart"), nullptr);
  ASSERT_TRUE(DriveTo(3.2f));
  EXPECT_EQ(outcome(), Outcome::Open);
  EXPECT_EQ(ProfileStore::ReadInt("Challenge1"), 0);
}

TEST_F(ChallengeRun, ANumberOutsideTheTableAppliesNoRule) {
  for (int number : {0, 31}) {
    SCOPED_TRACE(number);
    Start(number);
    ASSERT_TRUE(DriveTo(3.2f));
    tracker->nearMisses = 40;
    Run(0.5);
    EXPECT_EQ(outcome(), Outcome::Open);
  }
}

TEST_F(ChallengeRun, StarsComeInPairsEveryEightSecondsOneOnEachHalf) {
  Start(3);
  // A star is new when it was not there the frame before: a destroyed star's memory may hold
  // a later one.
  std::set<engine::GameObject*> seen;
  std::vector<double> pairTimes;
  std::vector<float> lanes = mode->lanes;
  ASSERT_EQ(lanes.size(), 8u);
  while (pairTimes.size() < 3 && engine::Time::time < 60.0) {
    h.Step(1);
    std::vector<engine::GameObject*> now = Stars();
    std::vector<engine::GameObject*> fresh;
    for (engine::GameObject* s : now)
      if (!seen.count(s)) fresh.push_back(s);
    seen = std::set<engine::GameObject*>(now.begin(), now.end());
    if (fresh.empty()) continue;
    SCOPED_TRACE(pairTimes.size());
    ASSERT_EQ(fresh.size(), 2u);
    pairTimes.push_back(engine::Time::time);
    float carZ = tracker->transform().position().z;
    int left = 0;
    for (engine::GameObject* s : fresh) {
      engine::Vec3 p = s->transform().position();
      left += p.x < 0.0f;
      EXPECT_NE(std::find(lanes.begin(), lanes.end(), p.x), lanes.end()) << p.x;
      EXPECT_FLOAT_EQ(p.y, 1.0f);
      // Placed 300 ahead of the car; it has since moved a frame's worth.
      EXPECT_NEAR(p.z - carZ, 300.0f, 3.0f);
    }
    EXPECT_EQ(left, 1);
    // The pair before has gone by now (each star lasts 8 s).
    EXPECT_LE(now.size(), 4u);
  }
  ASSERT_EQ(pairTimes.size(), 3u);
  EXPECT_NEAR(pairTimes[1] - pairTimes[0], 8.0, 0.021);
  EXPECT_NEAR(pairTimes[2] - pairTimes[1], 8.0, 0.021);
  h.Step(2);
  EXPECT_EQ(Stars().size(), 2u) << "the first pair was destroyed 8 s after it came";

  // Driving through the star on our half counts it.
  engine::GameObject* ours = nullptr;
  for (engine::GameObject* s : Stars())
    if (s->transform().position().x > 0.0f) ours = s;
  ASSERT_NE(ours, nullptr);
  engine::Transform& car = tracker->transform();
  car.SetPosition({ours->transform().position().x, car.position().y, car.position().z});
  EXPECT_TRUE(RunUntil([] { return TheRun().challenges.starsCollected == 1; }, 4.0));
  h.Step(1);
  EXPECT_EQ(Text(*this, "ChallengeStarCount"), "1");
}

TEST_F(ChallengeRun, OnlyTheFirstCompletionOfAChallengeRaisesTheCount) {
  // Challenge 1 twice, then 2 and 3: the count goes 1, 1, 2, 3; each completion is sent.
  struct Run {
    int number;
    void (*meet)(ChallengeRun&);
    int count;
  };
  const Run runs[] = {
      {1, [](ChallengeRun& r) { r.tracker->distance = 3.0f; }, 1},
      {1, [](ChallengeRun& r) { r.tracker->distance = 3.0f; }, 1},
      {2, [](ChallengeRun& r) { r.tracker->nearMisses = 5; }, 2},
      {3, [](ChallengeRun&) { TheRun().challenges.starsCollected = 5; }, 3},
  };
  for (const Run& run : runs) {
    SCOPED_TRACE(run.number);
    Start(run.number);
    run.meet(*this);
    ASSERT_TRUE(RunUntilDecided(0.06));
    EXPECT_TRUE(TheRun().challenges.complete);
    EXPECT_EQ(IndexOf(Analytics::Last("ChallengeCompleted")), run.number);
    EXPECT_EQ(ProfileStore::ReadInt("Challenge" + std::to_string(run.number)), 1);
    EXPECT_EQ(ProfileStore::ReadInt("AWARDSCOMPLETED"), run.count);
  }
}

TEST_F(ChallengeRun, AFailureIsSentWithTheChallengesIndex) {
  Start(9);
  Brake(1);
  ASSERT_TRUE(RunUntilDecided(0.06));
  EXPECT_EQ(IndexOf(Analytics::Last("ChallengeFailed")), 9);
  EXPECT_EQ(Analytics::Last("ChallengeCompleted"), nullptr);
}

TEST_F(ChallengeRun, ARunIsDecidedOnce) {
  // Completed at 4.9 km; past 5 km in the tenth of a second before the run ends: still completed.
  Start(15);
  ASSERT_TRUE(DriveTo(4.9f));
  tracker->nearMisses = 15;
  ASSERT_TRUE(RunUntilDecided(0.06));
  tracker->distance = 5.5f;
  h.Step(3);
  EXPECT_EQ(outcome(), Outcome::Completed);
  EXPECT_TRUE(TheRun().challenges.complete);
}

TEST_F(ChallengeRun, ACrashEndsTheRunUndecidedButAGoalInTheLastTenthCounts) {
  // A crash freezes the car; the flags come 0.1 s later and nothing is decided after them.
  Start(11);
  tracker->OnGameOver(0.1f);
  h.StepSeconds(0.2);
  ASSERT_TRUE(tracker->gameOver);
  tracker->distance = 3.0f;
  Run(45.0);
  EXPECT_EQ(outcome(), Outcome::Open);
  EXPECT_FALSE(TheRun().challenges.complete);

  // The goal met between the crash and the flags still completes.
  Start(1);
  tracker->OnGameOver(0.1f);
  tracker->distance = 3.0f;
  ASSERT_TRUE(RunUntilDecided(0.06));
  EXPECT_EQ(outcome(), Outcome::Completed);
}
