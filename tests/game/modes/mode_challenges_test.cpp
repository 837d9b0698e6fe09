#include "game/modes/mode_challenges.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/game_object.h"
#include "engine/ui/label.h"
#include "game/core/run_state.h"
#include "tests/game/modes/challenge_run_fixture.h"

using challenge_tests::ChallengeRun;
using challenge_tests::Outcome;
using game::Mode_Challenges;
using game::PlayerHandler;
using game::ProfileStore;
using game::TheRun;

namespace {

using Script = std::function<bool(ChallengeRun&)>;

struct Case {
  int number;
  const char* what;
  Script script;  // false: the script could not play what it says
  Outcome expected;
  int car = 2;  // garage order; 2 reaches 340 km/h at its top upgrade, 0 tops out near 209
};

// Full gas until the run is decided.
bool Flat(ChallengeRun& r) { return r.RunUntilDecided(400.0); }

// Full gas on a hold task: completes once the clock has run the whole goal above the speed.
Script HoldsFor(float speed, float seconds) {
  return [speed, seconds](ChallengeRun& r) {
    // The clock only runs at or above the speed (the car is frozen once decided).
    if (!r.RunUntilDecided(400.0) || r.tracker->distance <= 0.0f) return false;
    EXPECT_GE(r.mode->timer, seconds) << speed;
    EXPECT_LT(r.mode->timer, seconds + 0.05f);
    return true;
  };
}

using Setter = void (*)(PlayerHandler&, int);
void NearMisses(PlayerHandler& t, int n) { t.nearMisses = n; }
void Score(PlayerHandler& t, int n) { t.score = static_cast<float>(n); }
void Stars(PlayerHandler&, int n) { TheRun().challenges.starsCollected = n; }

// One short of the goal keeps the run open; the goal itself decides it within a frame or two.
// The gap leaves room for what the tracker adds by itself meanwhile (score from speed).
Script Counts(Setter set, int goal, int gap = 1) {
  return [set, goal, gap](ChallengeRun& r) {
    set(*r.tracker, goal - gap);
    r.Run(1.0);
    if (r.mode->once) return false;
    set(*r.tracker, goal);
    return r.RunUntilDecided(0.06);
  };
}

// Past the distance limit without the goal: fails as soon as the distance is past it.
Script RunsOutOfRoad(Setter set, int justShort, float km) {
  return [=](ChallengeRun& r) {
    set(*r.tracker, justShort);
    if (!r.RunUntilDecided(400.0)) return false;
    EXPECT_GE(r.tracker->distance, km);
    EXPECT_LT(r.tracker->distance, km + 0.02f);
    return true;
  };
}

// The goal met just before the distance limit: completes.
Script MeetsBefore(Setter set, int goal, float km) {
  return [=](ChallengeRun& r) {
    if (!r.DriveTo(km - 0.02f) || r.mode->once) return false;
    set(*r.tracker, goal);
    return r.RunUntilDecided(0.06) && r.tracker->distance <= km;
  };
}

// On a countdown: the goal met with time left completes.
Script InTime(Setter set, int goal, float leftSeconds) {
  return [=](ChallengeRun& r) {
    if (!r.RunUntil([&] { return r.mode->timer <= leftSeconds; }, 200.0) || r.mode->once)
      return false;
    set(*r.tracker, goal);
    return r.RunUntilDecided(0.06) && r.mode->timer > 0.0f;
  };
}

// On a countdown: the clock runs out with the goal one short.
Script OutOfTime(Setter set, int justShort) {
  return [=](ChallengeRun& r) {
    set(*r.tracker, justShort);
    if (!r.RunUntilDecided(200.0)) return false;
    EXPECT_LE(r.mode->timer, 0.0f);
    EXPECT_GT(r.mode->timer, -0.05f);
    return true;
  };
}

// One touch of the brake at some distance.
Script TouchesBrakeAt(float km) {
  return [km](ChallengeRun& r) {
    if (!r.DriveTo(km) || r.mode->once) return false;
    r.Brake(1);
    return r.RunUntilDecided(0.06);
  };
}

bool DipResetsTheHold(ChallengeRun& r) {
  // 39 s at about 209 km/h (the car's top), a dip under 200, then 39 s more: not yet done.
  if (!r.RunUntil([&] { return r.mode->timer >= 39.0f; }, 120.0)) return false;
  r.Gas(false);
  for (int i = 0; i < 100 && r.tracker->speed >= 200.0f && !r.mode->once; ++i) r.Brake(1);
  EXPECT_FLOAT_EQ(r.mode->timer, 0.0f);
  r.Gas(true);
  if (!r.RunUntil([&] { return r.tracker->speed >= 208.0f; }, 30.0)) return false;
  r.Run(39.0);
  EXPECT_FALSE(r.mode->once) << "the clock restarted at the dip";
  return r.RunUntilDecided(1.5);
}

bool LeftTimeAddsUp(ChallengeRun& r) {
  // 20 s on the left, 10 s on the right, then completed at the 40th second on the left.
  r.ToHalf(true);
  r.Run(20.0);
  r.ToHalf(false);
  r.Run(10.0);
  EXPECT_NEAR(r.mode->timer, 20.0f, 0.05f) << "time on the right does not count or reset";
  if (r.mode->once) return false;
  r.ToHalf(true);
  const double start = engine::Time::time;
  if (!r.RunUntilDecided(30.0)) return false;
  EXPECT_NEAR(engine::Time::time - start, 20.0f, 0.1f);
  return true;
}

bool LeftSecondsOnlyOnTheRight(ChallengeRun& r) {
  r.ToHalf(false);
  r.Run(70.0);
  return true;
}

bool StretchBrokenByOneFrame(ChallengeRun& r) {
  // 2.9 km on the left, one frame on the right, 2.9 km on the left: not completed.
  r.ToHalf(true);
  r.h.Step(1);
  float entered = r.tracker->distance;
  if (!r.DriveTo(entered + 2.9f)) return false;
  r.ToHalf(false);
  r.h.Step(1);
  r.ToHalf(true);
  r.h.Step(1);
  entered = r.tracker->distance;
  if (!r.DriveTo(entered + 2.9f)) return false;
  if (r.mode->once) return false;
  // The new stretch goes on to 3 km.
  if (!r.RunUntilDecided(60.0)) return false;
  EXPECT_GE(r.tracker->distance - entered, 2.95f);
  return true;
}

bool StretchOnTheRight(ChallengeRun& r) { return r.DriveTo(4.0f) && !r.mode->once; }

bool ExactlyFortyOverShot(ChallengeRun& r) {
  // 39 then 41 at once: 40 is never seen, and the run fails at 15 km.
  r.tracker->nearMisses = 39;
  r.Run(1.0);
  r.tracker->nearMisses = 41;
  return RunsOutOfRoad(NearMisses, 41, 15.0f)(r);
}

bool TimeRunsOutInTheGoalsFrame(ChallengeRun& r) {
  // The clock is under one frame from zero when the distance is reached in that frame.
  if (!r.DriveTo(1.0f) || r.mode->once) return false;
  r.mode->timer = 0.01f;
  r.tracker->distance = 3.0f;
  return r.RunUntilDecided(0.02);
}

bool HalfASecondLeft(ChallengeRun& r) {
  if (!r.DriveTo(1.0f) || r.mode->once) return false;
  r.mode->timer = 0.5f;
  r.tracker->distance = 3.0f;
  return r.RunUntilDecided(0.02);
}

bool Coasting(ChallengeRun& r) {
  r.Gas(false);
  if (!r.RunUntilDecided(60.0)) return false;
  EXPECT_LT(r.tracker->distance, 3.0f);
  EXPECT_LE(r.mode->timer, 0.0f);
  EXPECT_GT(r.mode->timer, -0.05f);
  return true;
}

bool BrakeAfterTheGoal(ChallengeRun& r) {
  if (!r.DriveTo(3.0f) || !r.RunUntilDecided(0.06)) return false;
  r.Brake(1);
  return r.RunUntilDecided(0.06);
}

const Case kCases[] = {
    {1, "3 km at full gas", Flat, Outcome::Completed},
    {2, "5 near misses", Counts(NearMisses, 5), Outcome::Completed},
    {3, "5 stars", Counts(Stars, 5), Outcome::Completed},
    {4, "208 km/h held 40 s", HoldsFor(208, 40), Outcome::Completed},
    {4, "a dip under the speed restarts the clock", DipResetsTheHold, Outcome::Completed, 0},
    {5, "10 near misses", Counts(NearMisses, 10), Outcome::Completed},
    {6, "score 1500", Counts(Score, 1500, 200), Outcome::Completed},
    {7, "218 km/h held 40 s", HoldsFor(218, 40), Outcome::Completed},
    {8, "left-half time adds up over two visits", LeftTimeAddsUp, Outcome::Completed},
    {8, "never on the left: never decided", LeftSecondsOnlyOnTheRight, Outcome::Open},
    {9, "one touch of the brake fails at once", TouchesBrakeAt(1.0f), Outcome::Failed},
    {9, "3 km without braking", Flat, Outcome::Completed},
    {9, "a brake after the goal changes nothing", BrakeAfterTheGoal, Outcome::Completed},
    {10, "228 km/h held 50 s", HoldsFor(228, 50), Outcome::Completed},
    {11, "3 km with 0.5 s left", HalfASecondLeft, Outcome::Completed},
    {11, "short of 3 km when the clock runs out", Coasting, Outcome::Failed},
    {11, "the goal met in the frame the time runs out", TimeRunsOutInTheGoalsFrame,
     Outcome::Failed},
    {12, "10 near misses with time left", InTime(NearMisses, 10, 1.0f), Outcome::Completed},
    {12, "9 near misses when the clock runs out", OutOfTime(NearMisses, 9), Outcome::Failed},
    {13, "238 km/h held 60 s", HoldsFor(238, 60), Outcome::Completed},
    {14, "10 stars with time left", InTime(Stars, 10, 30.0f), Outcome::Completed},
    {14, "9 stars when the clock runs out", OutOfTime(Stars, 9), Outcome::Failed},
    {15, "15 near misses at 5.0 km", MeetsBefore(NearMisses, 15, 5.0f), Outcome::Completed},
    {15, "14 near misses past 5 km", RunsOutOfRoad(NearMisses, 14, 5.0f), Outcome::Failed},
    {16, "258 km/h held 70 s", HoldsFor(258, 70), Outcome::Completed},
    {17, "score 2500 within 4 km", MeetsBefore(Score, 2500, 4.0f), Outcome::Completed},
    {17, "short of 2500 past 4 km", RunsOutOfRoad(Score, 0, 4.0f), Outcome::Failed},
    {18, "one frame on the right restarts the stretch", StretchBrokenByOneFrame,
     Outcome::Completed},
    {18, "distance on the right never counts", StretchOnTheRight, Outcome::Open},
    {19, "273 km/h held 70 s", HoldsFor(273, 70), Outcome::Completed},
    {20, "score 5000 with time left", InTime(Score, 5000, 1.0f), Outcome::Completed},
    {20, "short of 5000 when the clock runs out", OutOfTime(Score, 0), Outcome::Failed},
    {21, "one touch of the brake fails at once", TouchesBrakeAt(0.5f), Outcome::Failed},
    {21, "4 km in 45 s without braking", Flat, Outcome::Completed},
    {21, "short of 4 km when the clock runs out", Coasting, Outcome::Failed},
    {22, "288 km/h held 50 s", HoldsFor(288, 50), Outcome::Completed},
    {23, "15 stars within 15 km", MeetsBefore(Stars, 15, 15.0f), Outcome::Completed},
    {23, "14 stars past 15 km", RunsOutOfRoad(Stars, 14, 15.0f), Outcome::Failed},
    {24, "10 km at full gas", Flat, Outcome::Completed},
    {25, "60 s on the left",
     [](ChallengeRun& r) {
       r.ToHalf(true);
       return r.RunUntilDecided(61.0);
     },
     Outcome::Completed},
    {26, "308 km/h held 40 s", HoldsFor(308, 40), Outcome::Completed},
    {27, "5 km without braking", Flat, Outcome::Completed},
    {27, "one touch of the brake at 4.9 km", TouchesBrakeAt(4.9f), Outcome::Failed},
    {28, "exactly 40 near misses before 15 km", MeetsBefore(NearMisses, 40, 15.0f),
     Outcome::Completed},
    {28, "39 then 41: never exactly 40", ExactlyFortyOverShot, Outcome::Failed},
    {29, "328 km/h held 60 s", HoldsFor(328, 60), Outcome::Completed},
    {30, "25 km at full gas", Flat, Outcome::Completed},
};

}  // namespace

TEST_F(ChallengeRun, EveryChallengeIsDecidedByItsOwnRule) {
  for (const Case& c : kCases) {
    SCOPED_TRACE("challenge " + std::to_string(c.number) + ": " + c.what);
    ProfileStore::Close();
    ProfileStore::OpenInMemory();
    // Stars of the table's rows are counted by hand; the real ones are tested on their own.
    starsByHand = true;
    Start(c.number, 2, c.car);
    ASSERT_FALSE(mode->once) << "nothing is decided at the start";
    EXPECT_TRUE(c.script(*this)) << "the script could not be played";
    Outcome got = outcome();
    EXPECT_EQ(got, c.expected) << "got " << challenge_tests::Name(got);
    EXPECT_EQ(TheRun().challenges.complete, c.expected == Outcome::Completed);
    EXPECT_EQ(ProfileStore::ReadInt("Challenge" + std::to_string(c.number)),
              c.expected == Outcome::Completed ? 1 : 0);
    EXPECT_EQ(ProfileStore::ReadInt("AWARDSCOMPLETED"), c.expected == Outcome::Completed ? 1 : 0);
    if (c.expected != Outcome::Open) {
      // The decision ends the run a tenth of a second later.
      h.StepSeconds(0.2);
      EXPECT_TRUE(tracker->gameOver);
      EXPECT_TRUE(game::TheRun().gameplay.gameOver);
    }
  }
}
