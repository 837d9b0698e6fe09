/*
 * Tracks the top speed during a run and gathers everything else when the JSON line is asked for.
 * The tracked speed starts again with each loaded scene, so the line describes the run in the
 * scene that is active at the end. Without a player in that scene the run's fields are left out
 * altogether.
 */
#include "app/lib/run_report.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/vehicle/vehicle_controller.h"
#include "game/core/gameplay_handler.h"
#include "game/core/profile_store.h"
#include "game/core/run_state.h"
#include "game/modes/mode_challenges.h"
#include "game/modes/mode_racing.h"
#include "game/vehicle/player_handler.h"

namespace overtake {
namespace {

game::PlayerHandler* Player() {
  engine::GameObject* car = engine::GameObject::FindWithTag("Player");
  return car ? car->GetComponentInChildren<game::PlayerHandler>(true) : nullptr;
}

// How a run that is over ended, in the words of its mode.
std::string Outcome(int mode) {
  // The order of the checks matters: a run still going has no outcome, and a crash outranks the
  // mode's own ending, so a crashed race reads "crashed" and not "race lost".
  if (!game::TheRun().gameplay.gameOver) return "running";
  if (game::TheRun().player.collisionOccured) return "crashed";
  switch (mode) {
    case 2:
      return game::TheRun().challenges.complete ? "challenge completed" : "challenge failed";
    case 3:
      return "busted";
    case 4:
      return game::TheRun().racing.raceWon ? "race won" : "race lost";
    case 5:
      return "time over";
    case 6:
      return "free time up";
    default:
      return "ended";
  }
}

// Rounds to a number of decimal places: 12.3456 with 2 places becomes 1234.56, then 1235, then
// 12.35.
double Round(double v, double places) {
  double f = std::pow(10.0, places);
  return std::round(v * f) / f;
}

}  // namespace

// Dropping the player as well as the speed makes AfterLateUpdate look for the new scene's car.
void RunReport::OnSceneLoaded(engine::Scene&) {
  topSpeed_ = 0.0f;
  player_ = nullptr;
}

void RunReport::AfterLateUpdate() {
  // Retried each frame until the car exists, then kept, which spares a search by tag every frame.
  if (!player_) player_ = Player();
  if (game::PlayerHandler* p = player_.get()) {
    // Only while the run is live: the end of a police chase moves the frozen car to its end
    // marker, which would read as a jump of kilometres in one step.
    if (p->vehicleController && !game::TheRun().gameplay.gameOver)
      topSpeed_ = std::max(topSpeed_, p->vehicleController->speed());
  }
}

std::string RunReport::JsonLine(uint64_t seed) const {
  engine::Scene& scene = engine::SceneManager::GetActiveScene();
  nlohmann::ordered_json line;
  line["scene"] = scene.name();
  line["sceneIndex"] = scene.buildIndex();
  line["frames"] = engine::Time::frameCount;
  line["seconds"] = Round(engine::Time::unscaledTime, 4);
  line["seed"] = seed;
  // Looks the player up anew, so the report does not depend on AfterLateUpdate having found one.
  if (game::PlayerHandler* p = Player()) {
    int mode = game::ProfileStore::ReadInt("GameMode");
    line["mode"] = mode;
    line["car"] = game::ProfileStore::ReadInt("SELECTEDCAR");
    line["score"] = Round(p->score, 2);
    line["distance"] = Round(p->distance, 4);
    line["nearMisses"] = p->nearMisses;
    line["topSpeed"] = Round(topSpeed_, 2);
    line["highSpeedTotal"] = Round(p->highSpeedTotal, 3);
    line["oppositeDirectionTotal"] = Round(p->oppositeDirectionTotal, 3);
    line["bonusCoins"] = game::TheRun().player.bonusCoinsCounter;
    line["ended"] = game::TheRun().gameplay.gameOver;
    line["outcome"] = Outcome(mode);
  }
  return line.dump();
}

}  // namespace overtake
