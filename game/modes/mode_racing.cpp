#include "game/modes/mode_racing.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/sound/audio_source.h"
#include "game/core/analytics.h"
#include "game/core/profile_store.h"
#include "game/core/run_state.h"
#include "game/core/saturating_count.h"
#include "game/vehicle/player_handler.h"

namespace game {

namespace {

constexpr int kRacing = 4;
constexpr float kTrafficAhead = 480.0f;
constexpr float kTrafficHeight = 1.5f;
constexpr float kTrafficInterval = 1.5f;
constexpr int kLaneCount = 7;

std::string RaceKey(int race, const char* what) { return "Race" + std::to_string(race) + what; }

PlayerHandler* FindPlayerHandler() {
  engine::GameObject* car = engine::GameObject::FindWithTag("Player");
  return car ? car->GetComponentInChildren<PlayerHandler>(true) : nullptr;
}

}  // namespace

float Mode_Racing::MapNumbers(float x, float a, float b, float y1, float y2) {
  return y1 + (x - a) * (y2 - y1) / (b - a);
}

void Mode_Racing::Awake() {
  if (raceWinSound) raceWinSound->ignoreListenerPause = true;

  if (ProfileStore::ReadInt("GameMode") == kRacing) {
    // A race run: count the attempt, place the opponent and the finish line, start the traffic.
    race_ = ProfileStore::ReadInt("RaceSelected");
    if (distanceBar) distanceBar->SetActive(true);
    AddToProfileCount(RaceKey(race_, "Total"), 1);
    // Race selection only writes 1..10; a number without an opponent races without one rather
    // than reading past the list.
    if (race_ >= 0 && static_cast<size_t>(race_) < enemyCars.size() &&
        enemyCars[static_cast<size_t>(race_)]) {
      enemyCarObject = &enemyCars[static_cast<size_t>(race_)](gameObject().scene());
      engine::Vec3 at = enemySpawnPosition ? enemySpawnPosition->position() : engine::Vec3(0.0f);
      enemyCarObject->transform().SetPosition(at);
      enemyCarObject->transform().SetRotation(engine::Quaternion::identity);
    } else {
      engine::Log::Warn("race ", race_, " has no opponent");
    }
    if (checkPoint) {
      engine::GameObject& line = checkPoint(gameObject().scene());
      line.transform().SetPosition({0.0f, 0.0f, kFinishZ});
      line.transform().SetRotation(engine::Quaternion::identity);
    }
    StartCoroutine(PopulateTraffic());
    Analytics::CustomEvent("RaceStart", {{"RaceIndex", race_}});
  } else {
    // Any other mode: no race bar, no race rules.
    if (distanceBar) distanceBar->SetActive(false);
    gameObject().SetActive(false);
  }
  // The progress bar runs from the start line to the finish.
  currentPosition = kStartZ;
  nextPosition = kFinishZ;
}

engine::Routine Mode_Racing::PopulateTraffic() {
  // Race traffic: one car every kTrafficInterval seconds, ahead of the player.
  int i = 0;
  while (true) {
    // A fresh draw before every car: 20 always come, at most 24.
    int r = engine::Random::RangeInclusive(20, 24);
    if (i >= r) break;
    co_await engine::Wait(kTrafficInterval);
    // Without templates or all seven lanes there is no race traffic.
    if (trafficCars.empty() || static_cast<int>(lines.size()) < kLaneCount) {
      engine::Log::Warn("race traffic needs templates and seven lane markers");
      break;
    }
    if (!handler) handler = FindPlayerHandler();
    const float playerZ = handler ? handler->transform().position().z : 0.0f;
    engine::Prefab& kind = trafficCars[static_cast<size_t>(
        engine::Random::Range(0, static_cast<int>(trafficCars.size())))];
    engine::Transform* lane = lines[static_cast<size_t>(engine::Random::Range(0, kLaneCount))];
    engine::GameObject& car = kind(gameObject().scene());
    car.transform().SetPosition(
        {lane ? lane->position().x : 0.0f, kTrafficHeight, playerZ + kTrafficAhead});
    car.transform().SetRotation(engine::Quaternion::identity);
    // Cars on the left half drive toward the player.
    if (car.transform().position().x < 0.0f) car.transform().SetEulerAngles({0.0f, 180.0f, 0.0f});
    enemyCarsArray[static_cast<size_t>(i)] = &car;
    i += 1;
  }
}

void Mode_Racing::Update() {
  // The player car is spawned after the scene is built; wait for it.
  if (!handler) {
    handler = FindPlayerHandler();
    return;
  }
  // Both markers on the progress bar, by distance from start to finish.
  guiCarPosition =
      MapNumbers(handler->transform().position().z, kStartZ, kFinishZ, 0.0f, kBarLength);
  MoveMarker(playerCar, guiCarPosition);
  if (enemyCarObject) {
    guiEnemyCarPosition =
        MapNumbers(enemyCarObject->transform().position().z, kStartZ, kFinishZ, 0.0f, kBarLength);
    MoveMarker(enemyCar, guiEnemyCarPosition);
  }
  if (distanceBar) distanceBar->SetActive(true);
}

void Mode_Racing::MoveMarker(engine::Transform* marker, float x) {
  if (!marker) return;
  engine::Vec3 local = marker->localPosition();
  marker->SetLocalPosition({x, local.y, local.z});
}

void Mode_Racing::RaceEnded() {
  const char* event = nullptr;
  if (winner == "Player") {
    // The player first: the race is won, once.
    if (once) return;
    if (raceWinSound) raceWinSound->Play();
    TheRun().racing.raceWon = true;
    once = true;
    AddToProfileCount(RaceKey(race_, "Win"), 1);
    // Ends as the highest race ever won.
    for (int k = 1; k <= 10; ++k) {
      if (ProfileStore::ReadInt(RaceKey(k, "Win")) > 0) ProfileStore::WriteInt("RACESCOMPLETED", k);
    }
    event = "RaceComplete";
  } else {
    // The opponent first: the race is lost, once.
    if (once) return;
    once = true;
    TheRun().racing.raceWon = false;
    event = "RaceFailed";
  }
  Analytics::CustomEvent(event, {{"RaceIndex", race_}});
}

}  // namespace game
