// A run's distance, its distance coins and the lifetime distance against the way the car
// really drove, in every mode.
#include <cmath>

#include "engine/ui/label.h"
#include "game/core/game_tuning.h"
#include "game/core/run_state.h"
#include "tests/game/results/results_fixture.h"

using game::ProfileStore;
using results_test::ResultsTest;

namespace {

TEST_F(ResultsTest, EveryModeCountsTheDistanceFromWhereTheRunStarts) {
  ProfileStore::WriteInt("ChallengeNumber", 1);
  ProfileStore::WriteInt("RaceSelected", 1);
  for (int mode = 1; mode <= 6; ++mode) {
    SCOPED_TRACE("mode " + std::to_string(mode));
    ProfileStore::WriteFloat("Stats_Tdistance", 0.0f);
    StartRun(mode);
    engine::Transform& car = player->transform();
    // The way the car drives from the hand-over on (the car stands 545 m up the road in a
    // race, and rolls 190 m at its running start in the other modes before it).
    StepUntil([] { return game::TheRun().gameplay.gameStarted; }, 10.0);
    engine::Vec3 last = car.position();
    float driven = 0.0f;
    for (int frame = 0; frame < 150; ++frame) {
      h.Step();
      driven += glm::length(car.position() - last);
      last = car.position();
    }
    ASSERT_GT(driven, 5.0f) << "the car moved";
    player->OnGameOver(0.1f);
    StepUntil([] { return game::TheRun().gameplay.gameOver; }, 1.0);
    const float km = player->distance;
    EXPECT_NEAR(km * 1000.0f, driven, 1.5f);
    StepToPaid();
    const int coins = static_cast<int>(
        std::floor(km * static_cast<float>(game::GameTuning::Instance().totalDistanceMoneyMP)));
    EXPECT_EQ(results->distanceCoveredBonus->text, std::to_string(coins));
    EXPECT_FLOAT_EQ(ProfileStore::ReadFloat("Stats_Tdistance"), km);
  }
}

}  // namespace
