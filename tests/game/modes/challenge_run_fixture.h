#pragma once
// A challenge run in the real day highway, without traffic so that nothing but the test's own
// script decides the run. The driver holds the on-screen gas pedal and taps the brake as a
// finger would; lane changes put the car on the other half of the road at once; the
// statistics that only traffic can raise (near misses, score from them, stars) are written
// into the run tracker, which only ever adds to them.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "content/gameplay_scene.h"
#include "content/models/scenery_models.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/physics/physics_world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/selectable.h"
#include "game/core/analytics.h"
#include "game/core/game_tuning.h"
#include "game/core/gameplay_handler.h"
#include "game/core/profile_store.h"
#include "game/core/run_state.h"
#include "game/modes/mode_challenges.h"
#include "game/vehicle/my_input_manager.h"
#include "game/vehicle/player_handler.h"
#include "tests/support/scene_harness.h"

namespace challenge_tests {

enum class Outcome { Open, Completed, Failed };

inline const char* Name(Outcome o) {
  return o == Outcome::Open ? "open" : o == Outcome::Completed ? "completed" : "failed";
}

class ChallengeRun : public ::testing::Test {
 public:
  static constexpr int kGasFinger = 1;
  static constexpr int kBrakeFinger = 2;

  ChallengeRun() {
    h.engine().AddSystem(&physics);
    h.Register(3, "HighwayDay", [](engine::Scene& s) {
      content::BuildGameplayScene(s, {});
      s.Find("TrafficPooling")->SetActive(false);
    });
  }
  void SetUp() override {
    game::ResetRun();
    engine::ui::Canvas::SetScreenSize({1280, 720});
    game::ProfileStore::OpenInMemory();
  }
  void TearDown() override {
    engine::ui::EventSystem::Reset();
    game::ProfileStore::Close();
    game::GameTuning::Reset();
    engine::Time::timeScale = 1.0f;
    game::ResetRun();
  }

  // Loads a challenge run in a car at its top speed upgrade (car 2: 340 km/h), waits for the
  // start sequence to hand over control and puts a finger on the gas.
  void Start(int number, int gameMode = 2, int car = 2) {
    engine::ui::EventSystem::Reset();
    game::Analytics::ClearRecent();
    game::ProfileStore::WriteInt("GameMode", gameMode);
    // A practised player: the first-run lesson would pause the run.
    game::ProfileStore::WriteInt("GameplayTutorial", 1);
    game::ProfileStore::WriteInt("ChallengeNumber", number);
    game::ProfileStore::WriteInt("SELECTEDCAR", car);
    game::ProfileStore::WriteInt("458Speed", 3);
    h.engine().LoadSceneNow(3);
    h.Step(1);
    mode = h.FindComponent<game::Mode_Challenges>("Mode_Challenges");
    ASSERT_NE(mode, nullptr);
    if (starsByHand) mode->starModel = nullptr;
    ASSERT_TRUE(RunUntil([] { return game::TheRun().gameplay.gameStarted; }, 10.0));
    engine::GameObject* player = engine::GameObject::FindWithTag("Player");
    ASSERT_NE(player, nullptr);
    tracker = player->GetComponentInChildren<game::PlayerHandler>(true);
    ASSERT_NE(tracker, nullptr);
    Gas(true);
    h.Step(2);  // the mode finds the tracker
  }

  // Steps 0.02 s frames until `done` holds or `seconds` of game time have passed.
  bool RunUntil(const std::function<bool()>& done, double seconds) {
    for (int frames = static_cast<int>(seconds / 0.02 + 0.5); frames > 0; --frames) {
      if (done()) return true;
      h.Step(1);
    }
    return done();
  }
  void Run(double seconds) {
    RunUntil([] { return false; }, seconds);
  }
  bool RunUntilDecided(double seconds) {
    return RunUntil([this] { return mode->once; }, seconds);
  }
  bool DriveTo(float km, double seconds = 400.0) {
    return RunUntil([this, km] { return mode->once || tracker->distance >= km; }, seconds);
  }

  void Press(const char* button, int finger) {
    engine::ui::EventSystem::PressVirtual(finger,
                                          *h.Find(button)->GetComponent<engine::ui::Selectable>());
  }
  void Gas(bool held) {
    if (held)
      Press("gasButton", kGasFinger);
    else
      engine::ui::EventSystem::ReleaseVirtual(kGasFinger);
  }
  // The brake held for some frames (one frame is the lightest touch).
  void Brake(int frames = 1) {
    Press("brakeButton", kBrakeFinger);
    h.Step(frames);
    engine::ui::EventSystem::ReleaseVirtual(kBrakeFinger);
  }
  // Moves the car sideways into a lane of the oncoming (left) or its own (right) half.
  void ToHalf(bool left) {
    int lane = left ? 2 : content::HighwayLayout::kLanesPerDirection + 1;
    engine::Transform& car = tracker->transform();
    engine::Vec3 p = car.position();
    car.SetPosition({content::HighwayLayout::LaneCentre(lane), p.y, p.z});
  }

  int Events(const std::string& name) const {
    int n = 0;
    for (const auto& e : game::Analytics::Recent()) n += e.name == name;
    return n;
  }
  Outcome outcome() const {
    const int completed = Events("ChallengeCompleted"), failed = Events("ChallengeFailed");
    EXPECT_LE(completed + failed, 1) << "a run is decided once";
    if (completed) return Outcome::Completed;
    return failed ? Outcome::Failed : Outcome::Open;
  }

  testing_support::SceneHarness h{0.02f};
  engine::PhysicsWorld physics;
  game::Mode_Challenges* mode = nullptr;
  bool starsByHand = false;  // no stars appear; the test sets the count itself
  game::PlayerHandler* tracker = nullptr;
};

}  // namespace challenge_tests
