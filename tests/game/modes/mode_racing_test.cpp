/*
 * Plays races of game mode 4 in a small built scene and checks who wins, what the profile stores
 * and which analytics events go out. StartRace writes mode and race to the profile, loads the
 * scene and fills the pointers, so it has to run before MoveEnemy or Driver. A test then decides
 * the order of arrival by putting the player's or the opponent's car on the finish line. The last
 * two tests check that another mode leaves the rules off and that the traffic count stays in its
 * range.
 */
#include "game/modes/mode_racing.h"

#include <gtest/gtest.h>

#include "content/modes/race_settings.h"
#include "content/modes/racing_builder.h"
#include "content/widgets/ui_builder.h"
#include "game/core/run_state.h"
#include "game/world/eenemy_car_script.h"
#include "tests/game/modes/mode_fixture.h"

namespace {

using game::Analytics;
using game::Mode_Racing;
using game::ProfileStore;
using game::TheRun;

// Looks only at the first parameter of the latest event of that name; -1 means no event, no
// parameters, or a first parameter other than RaceIndex. std::get throws if the value is not held
// as an int.
int RaceIndexOf(const char* event) {
  const Analytics::Event* e = Analytics::Last(event);
  if (!e || e->params.empty() || e->params[0].first != "RaceIndex") return -1;
  return std::get<int>(e->params[0].second);
}

class RacingTest : public modes_test::ModeFixture {
 protected:
  // Both profile keys are written before the scene loads, so the mode finds them when it starts.
  // The return type has to stay void for gtest's ASSERT macros.
  void StartRace(int race) {
    ProfileStore::WriteInt("GameMode", 4);
    ProfileStore::WriteInt("RaceSelected", race);
    // Empty scenes, so that leaving the race has somewhere to go.
    h.Register(1, "MainMenu", [](engine::Scene&) {});
    h.Register(2, "Loading", [](engine::Scene&) {});
    h.Load([this](engine::Scene& s) {
      content::ui::UiBuilder ui(s);
      engine::GameObject& canvas = ui.Canvas("GameplayCanvas");
      engine::GameObject& spawn = s.CreateObject("RacingSpawn");
      handler = &s.CreateObject("GameplayHandler").AddComponent<game::GameplayHandler>();
      handler->racingSpawn = &spawn.transform();
      content::BuildRacing(s, canvas, *handler);
      PlayerCar(s, Mode_Racing::kStartZ);
    });
    racing = h.FindComponent<Mode_Racing>("Racing");
    ASSERT_NE(racing, nullptr);
    ASSERT_NE(racing->enemyCarObject, nullptr);
    h.Step();
  }
  // Changes z alone, so the opponent keeps its lane, then steps the scene so that the mode can
  // notice the crossing.
  void MoveEnemy(float z) {
    engine::Vec3 p = racing->enemyCarObject->transform().position();
    racing->enemyCarObject->transform().SetPosition({p.x, p.y, z});
    h.Step(2);
  }
  game::EenemyCarScript& Driver() {
    return *racing->enemyCarObject->GetComponent<game::EenemyCarScript>();
  }

  game::GameplayHandler* handler = nullptr;
  Mode_Racing* racing = nullptr;
};

TEST_F(RacingTest, StartCountsTheRaceAndPlacesBothCarsOnTheStartLine) {
  StartRace(3);
  EXPECT_EQ(ProfileStore::ReadInt("Race3Total"), 1);
  EXPECT_EQ(RaceIndexOf("RaceStart"), 3);
  EXPECT_FLOAT_EQ(handler->racingSpawn->position().z, Mode_Racing::kStartZ);
  EXPECT_FLOAT_EQ(racing->enemyCarObject->transform().position().z, Mode_Racing::kStartZ);
  EXPECT_TRUE(racing->enemyCarObject->CompareTag("Enemy"));
  ASSERT_NE(h.Find("FinishLine"), nullptr);
  EXPECT_FLOAT_EQ(h.Find("FinishLine")->transform().position().z, Mode_Racing::kFinishZ);
  EXPECT_TRUE(racing->distanceBar->activeSelf());
  EXPECT_FALSE(TheRun().racing.raceWon);
}

TEST_F(RacingTest, OpponentFirstLosesTheRace) {
  StartRace(3);
  MoveEnemy(Mode_Racing::kFinishZ);
  EXPECT_EQ(racing->winner, "Enemy");
  EXPECT_FLOAT_EQ(Driver()._speed, 0.0f);
  EXPECT_FLOAT_EQ(Driver().tempTime, 2.0f);
  EXPECT_EQ(Analytics::Last("RaceFailed"), nullptr);  // decided only when the player arrives

  // The winner is already fixed, so the player reaching the same line now brings out the loss.
  MoveCar(Mode_Racing::kFinishZ);
  EXPECT_FALSE(TheRun().racing.raceWon);
  EXPECT_EQ(RaceIndexOf("RaceFailed"), 3);
  EXPECT_EQ(Analytics::Last("RaceComplete"), nullptr);
  EXPECT_EQ(ProfileStore::ReadInt("Race3Win"), 0);
  h.Step(10);
  EXPECT_TRUE(game::TheRun().gameplay.gameOver);
}

TEST_F(RacingTest, PlayerFirstWinsAndTheOpponentStillStopsAtTheLine) {
  StartRace(3);
  MoveCar(Mode_Racing::kFinishZ);
  EXPECT_TRUE(TheRun().racing.raceWon);
  EXPECT_EQ(ProfileStore::ReadInt("Race3Win"), 1);
  EXPECT_EQ(RaceIndexOf("RaceComplete"), 3);

  MoveEnemy(Mode_Racing::kFinishZ);
  EXPECT_FLOAT_EQ(Driver()._speed, 0.0f);
  EXPECT_EQ(racing->winner, "Player");
  EXPECT_TRUE(TheRun().racing.raceWon);
  // A second entry records nothing more.
  racing->RaceEnded();
  EXPECT_EQ(ProfileStore::ReadInt("Race3Win"), 1);
}

struct CompletedCase {
  int race;
  int earlierWin;  // a race already won before, 0 for none
  int completed;
};

// Row two wins race 2 after race 7 and stays at 7; row three wins race 9 after race 4 and moves up
// to 9.
TEST_F(RacingTest, RacesCompletedIsTheHighestRaceEverWon) {
  const CompletedCase cases[] = {{5, 0, 5}, {2, 7, 7}, {9, 4, 9}};
  for (const CompletedCase& c : cases) {
    // A fresh profile for each row: otherwise the Race7Win of row two would still be there in row
    // three.
    ProfileStore::Close();
    ProfileStore::OpenInMemory();
    if (c.earlierWin) ProfileStore::WriteInt("Race" + std::to_string(c.earlierWin) + "Win", 1);
    StartRace(c.race);
    MoveCar(Mode_Racing::kFinishZ);
    EXPECT_EQ(ProfileStore::ReadInt("RACESCOMPLETED"), c.completed) << "race " << c.race;
  }
}

TEST_F(RacingTest, LeavingThroughThePauseMenuStillCountsTheRace) {
  StartRace(3);
  handler->MainMenu();  // what the pause menu's main-menu button does
  h.Step(3);
  EXPECT_NE(h.scene().buildIndex(), 3);
  EXPECT_EQ(ProfileStore::ReadInt("Race3Total"), 1);
  EXPECT_EQ(ProfileStore::ReadInt("Race3Win"), 0);
}

TEST_F(RacingTest, OtherModesSwitchTheRacingRulesOffAndClearTheWin) {
  // Set by hand, so that the false below proves the flag was cleared and not merely never set.
  TheRun().racing.raceWon = true;
  ProfileStore::WriteInt("GameMode", 1);
  h.Load([this](engine::Scene& s) {
    content::ui::UiBuilder ui(s);
    auto& g = s.CreateObject("GameplayHandler").AddComponent<game::GameplayHandler>();
    content::BuildRacing(s, ui.Canvas("GameplayCanvas"), g);
  });
  h.Step();
  EXPECT_FALSE(TheRun().racing.raceWon);
  EXPECT_FALSE(h.Find("Racing")->activeSelf());
  EXPECT_FALSE(h.Find("RaceBar")->activeSelf());
  EXPECT_EQ(ProfileStore::ReadInt("Race0Total"), 0);
  EXPECT_EQ(Analytics::Last("RaceStart"), nullptr);
}

TEST_F(RacingTest, TrafficComesInTwentyToTwentyFourCars) {
  for (uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
    engine::Random::InitState(seed);
    StartRace(1);
    // 24 × 1.5 s = 36 s, so after 40 s even the longest run of traffic has been created.
    h.StepSeconds(40.0);  // at most 24 cars, 1.5 s apart
    int created = 0;
    for (engine::GameObject* car : racing->enemyCarsArray) created += car != nullptr;
    EXPECT_GE(created, 20) << seed;
    EXPECT_LE(created, 24) << seed;
    // Long enough for two more cars at 1.5 s each, so a spawner that had not stopped would show
    // here.
    h.StepSeconds(3.0);
    int later = 0;
    for (engine::GameObject* car : racing->enemyCarsArray) later += car != nullptr;
    EXPECT_EQ(later, created) << seed;
  }
}

}  // namespace
