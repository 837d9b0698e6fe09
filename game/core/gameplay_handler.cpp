#include "game/core/gameplay_handler.h"

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/culture.h"
#include "engine/platform/system_clock.h"
#include "engine/sound/audio_listener.h"
#include "engine/ui/label.h"
#include "engine/ui/tween_alpha.h"
#include "engine/ui/widget.h"
#include "engine/vehicle/vehicle_controller.h"
#include "game/core/game_tuning.h"
#include "game/core/profile_store.h"
#include "game/core/run_state.h"
#include "game/frontend/loading_script.h"
#include "game/frontend/menu_state.h"
#include "game/modes/mode_challenges.h"
#include "game/modes/mode_racing.h"
#include "game/world/gui_fuel.h"

namespace game {

using engine::Wait;

namespace {

constexpr int kFirstCarScene = 8;
constexpr int kOutOfReach = 100000;

struct ModeRow {
  engine::Transform* GameplayHandler::*spawn;
  float minimumSpeed;
  int minimumCollisionForGameOver;
};

// The mode set-up table: spawn point, start speed base and crash threshold per "GameMode".
const ModeRow& RowFor(int mode) {
  static const ModeRow rows[] = {
      {&GameplayHandler::freeModeSpawn, 80.0f, 30},           // 1 endless
      {&GameplayHandler::challengesSpawn, 80.0f, 30},         // 2 challenges
      {&GameplayHandler::policeChaseSpawn, 80.0f, 30},        // 3 police chase
      {&GameplayHandler::racingSpawn, 0.0f, kOutOfReach},     // 4 racing
      {&GameplayHandler::timeTrailSpawn, 80.0f, 65},          // 5 time trial
      {&GameplayHandler::freeModeSpawn, 80.0f, kOutOfReach},  // 6 free mode
  };
  return rows[mode - 1];
}

int ReadMode() {
  int mode = ProfileStore::ReadInt("GameMode");
  if (mode < 1 || mode > 6) {
    // Mode selection always writes 1..6; anything else is driven as an endless run.
    engine::Log::Warn("GameMode ", mode, " is not a run mode; playing endless");
    return 1;
  }
  return mode;
}

}  // namespace

void GameplayHandler::Awake() {
  // A run may have been left while paused or in slow motion.
  engine::Time::timeScale = 1.0f;
  engine::AudioListener::SetPause(false);

  // The mode's row.
  const ModeRow& row = RowFor(ReadMode());
  spawnLocation = this->*row.spawn;
  minimumSpeed = row.minimumSpeed;
  GameTuning::Instance().minimumCollisionForGameOver = row.minimumCollisionForGameOver;

  // Whatever the last run, restart or test left behind, this run starts clean.
  ResetRun();
  TheRun().gameplay.policeChaseSpeed = policeChaseSpeedSetting;
}

void GameplayHandler::Start() {
  SpawnCar();
  StartCoroutine(WaitForGameStart());
}

void GameplayHandler::SpawnCar() {
  if (playerCars.empty()) {
    engine::Log::Error("gameplay scene has no player cars");
    return;
  }
  // The scene with build index 8 always drives the first car.
  size_t index = 0;
  if (gameObject().scene().buildIndex() != kFirstCarScene) {
    int selected = ProfileStore::ReadInt("SELECTEDCAR");
    if (selected >= 0 && static_cast<size_t>(selected) < playerCars.size()) {
      index = static_cast<size_t>(selected);
    } else {
      engine::Log::Warn("SELECTEDCAR ", selected, " names no car; driving the first");
    }
  }
  player = &playerCars[index](gameObject().scene());

  // At the spawn point, facing +z.
  engine::Vec3 at = spawnLocation ? spawnLocation->position() : engine::Vec3(0.0f);
  player->transform().SetPosition(at);
  player->transform().SetRotation(engine::Quaternion::identity);

  // A running start along +z (in racing the car stands).
  if (auto* body = player->GetComponent<engine::Rigidbody>())
    body->SetVelocity({0.0f, 0.0f, minimumSpeed / 1.75f});

  // Headlights in the dark.
  if (dayOrNight == DayOrNight::Night || dayOrNight == DayOrNight::Rainy) {
    if (auto* vc = player->GetComponentInChildren<engine::VehicleController>(true))
      vc->lowBeamHeadlightsOn = true;
  }
  // The rain's spray from the rear wheels.
  if (dayOrNight == DayOrNight::Rainy) {
    if (engine::Transform* spray = player->transform().Find("RainSpray"))
      spray->gameObject().SetActive(true);
  }
}

namespace {
void HandOverControl(engine::GameObject* player) {
  if (!player) return;
  if (auto* vc = player->GetComponentInChildren<engine::VehicleController>(true)) {
    vc->controllable = true;
    vc->engineRunning = true;
  }
}
}  // namespace

engine::Routine GameplayHandler::WaitForGameStart() {
  co_await Wait(0.75f);
  if (fadeTween) fadeTween->PlayReverse();
  co_await Wait(2.0f);
  if (fadeTween) fadeTween->PlayForward();
  co_await Wait(0.75f);
  if (controldPanel) controldPanel->alpha = 1.0f;
  co_await Wait(0.75f);
  if (fadeTween) fadeTween->PlayReverse();
  if (ProfileStore::ReadInt("GameMode") == 4) {
    StartCoroutine(StartCountdown());
  } else {
    HandOverControl(player);
    TheRun().gameplay.gameStarted = true;
  }
  TheRun().gameplay.cameraStart = true;
}

engine::Routine GameplayHandler::StartCountdown() {
  auto show = [this](std::string text) {
    if (countdownTimerLabel) countdownTimerLabel->text = std::move(text);
  };
  if (countdownTimerTween) countdownTimerTween->PlayForward();
  show("3");
  co_await Wait(1.0f);
  show("2");
  co_await Wait(1.0f);
  show("1");
  co_await Wait(1.0f);
  show("GO");
  HandOverControl(player);
  TheRun().gameplay.gameStarted = true;
  co_await Wait(0.5f);
  if (countdownTimerTween) countdownTimerTween->PlayReverse();
}

void GameplayHandler::RestartGame() {
  int mode = ProfileStore::ReadInt("GameMode");
  // A won race or a completed challenge never runs again: the menu opens the next one.
  if (mode == 4 && TheRun().racing.raceWon) {
    ProfileStore::WriteInt("RacingNext", 1);
    MainMenu();
    return;
  }
  if (mode == 2 && TheRun().challenges.complete) {
    ProfileStore::WriteInt("ChallengesNext", 1);
    MainMenu();
    return;
  }
  // No fuel: the fuel panel, and the run stays on its results.
  int fuel = ProfileStore::ReadInt("FUEL");
  if (fuel < 1) {
    if (fuelScript) fuelScript->ShowPanel();
    return;
  }
  // The refill clock starts when the tank first drops below full.
  if (fuel == 10) {
    ProfileStore::WriteString(
        "FuelTime", engine::Culture::Current().FormatDateTime(engine::SystemClock::Now()));
  }
  // One fuel unit for the new run, and the same scene again.
  ProfileStore::WriteInt("FUEL", fuel - 1);
  engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().buildIndex());
}

void GameplayHandler::MainMenu() {
  TheMenu().leveltoload = 1;
  engine::SceneManager::LoadScene(2);
}

}  // namespace game
