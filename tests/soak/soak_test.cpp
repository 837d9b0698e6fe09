// Half an hour of play in one process, the way a player's evening goes: run after run of mixed
// modes driven by the autopilot, crash, play again or back through the loading screen to the
// next mode. Built with the sanitizers by ./test.sh --soak; the leak check runs at exit.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "app/lib/autopilot.h"
#include "content/game_content.h"
#include "content/scene_registry.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/input/input_system.h"
#include "engine/physics/physics_world.h"
#include "engine/sound/sound_system.h"
#include "engine/ui/event_system.h"
#include "game/core/game_tuning.h"
#include "game/core/gameplay_handler.h"
#include "game/core/profile_autosave.h"
#include "game/core/profile_store.h"
#include "game/core/run_state.h"
#include "game/frontend/loading_script.h"
#include "game/frontend/menu_state.h"
#include "game/vehicle/player_handler.h"

namespace {

using game::GameplayHandler;
using game::TheRun;

constexpr float kFrameTime = 1.0f / 60.0f;
// Modes whose own end is not in the game yet are left after this long, as a player gives up.
constexpr double kLongestRun = 90.0;
constexpr double kLongestLoad = 20.0;

struct Leg {
  int mode;
  int scene;
  const char* numberKey;  // the challenge or race to play, when the mode has them
  int number;
};

// Every mode on every highway in turn, with a challenge and a race picked as their boards would.
const std::vector<Leg>& Legs() {
  static const std::vector<Leg> legs = {
      {1, 3, nullptr, 0},           {3, 4, nullptr, 0}, {6, 8, nullptr, 0},
      {2, 3, "ChallengeNumber", 1}, {5, 4, nullptr, 0}, {4, 3, "RaceSelected", 1},
      {1, 4, nullptr, 0},           {3, 3, nullptr, 0}, {2, 4, "ChallengeNumber", 2},
      {4, 4, "RaceSelected", 2},    {6, 3, nullptr, 0}, {5, 3, nullptr, 0},
  };
  return legs;
}

bool Finite(const engine::Vec3& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Names of the objects whose transform holds a NaN or an infinity.
std::vector<std::string> BrokenTransforms(engine::Scene& scene) {
  std::vector<std::string> broken;
  for (const auto& o : scene.objects()) {
    engine::Transform& t = o->transform();
    engine::Quat q = t.rotation();
    bool ok = Finite(t.position()) && Finite(t.localScale()) && std::isfinite(q.x) &&
              std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
    if (!ok) broken.push_back(o->name());
  }
  return broken;
}

class Soak {
 public:
  explicit Soak(const std::filesystem::path& profile) : profile_(profile) {
    engine_.AddSystem(&autosave_);
    engine_.AddSystem(&sound_);
    engine_.AddSystem(&input_);
    engine_.AddSystem(&physics_);
    engine_.AddSystem(&autopilot_);
    content::RegisterScenes(engine_.scenes());
  }
  ~Soak() {
    engine::ui::EventSystem::Reset();
    engine_.scenes().UnloadAll();
  }

  double simulated() const { return engine::Time::unscaledTime; }
  engine::Engine& engine() { return engine_; }

  // Runs frames until `done` or the time is up; false when the time ran out.
  template <class F>
  bool FramesUntil(F done, double seconds) {
    double until = simulated() + seconds;
    while (!done()) {
      if (simulated() >= until) return false;
      engine_.Frame(kFrameTime);
    }
    return true;
  }

  // Into the next leg's highway the way the menus go: the mode, the board's pick, the loading
  // screen.
  bool Enter(const Leg& leg) {
    game::ProfileStore::WriteInt("GameMode", leg.mode);
    if (leg.numberKey) game::ProfileStore::WriteInt(leg.numberKey, leg.number);
    game::TheMenu().leveltoload = leg.scene;
    engine::SceneManager::LoadScene(2);
    // Through the loading screen first: the run left behind may be on the same highway.
    auto at = [](int index) {
      return [index] { return engine::SceneManager::GetActiveScene().buildIndex() == index; };
    };
    return FramesUntil(at(2), kLongestLoad) && FramesUntil(at(leg.scene), kLongestLoad);
  }

  // Play again from the results, as the button does (it spends a fuel unit).
  bool Restart() {
    GameplayHandler* handler = nullptr;
    for (const auto& o : engine::SceneManager::GetActiveScene().objects())
      if ((handler = o->GetComponent<GameplayHandler>())) break;
    if (!handler || game::ProfileStore::ReadInt("FUEL") < 1) return false;
    int scene = engine::SceneManager::GetActiveScene().buildIndex();
    long frame = engine::Time::frameCount;
    handler->RestartGame();
    return FramesUntil(
        [&] {
          return engine::Time::frameCount > frame + 1 &&
                 engine::SceneManager::GetActiveScene().buildIndex() == scene;
        },
        kLongestLoad);
  }

  struct RunEnd {
    bool started = false;
    bool over = false;
    int objectsAtStart = 0;
    int routinesAtStart = 0;
  };

  RunEnd Drive() {
    RunEnd end;
    end.started = FramesUntil([] { return TheRun().gameplay.gameStarted; }, kLongestLoad);
    end.objectsAtStart = engine::SceneManager::GetActiveScene().objectCount();
    end.routinesAtStart = engine_.routines().size();
    end.over = FramesUntil([] { return TheRun().gameplay.gameOver; }, kLongestRun);
    return end;
  }

 private:
  std::filesystem::path profile_;
  engine::Engine engine_;
  game::ProfileAutosave autosave_;
  engine::SoundSystem sound_{engine::audio::AudioDeviceOptions{true, 32}};
  engine::input::InputSystem input_;
  engine::PhysicsWorld physics_;
  overtake::Autopilot autopilot_;
};

double SoakMinutes() {
  // A shorter soak for a quick look on the desk; the suite runs the whole half hour.
  if (const char* m = std::getenv("OVERTAKE_SOAK_MINUTES")) return std::atof(m);
  return 30.0;
}

TEST(SoakTest, HalfAnHourOfMixedRunsStaysSound) {
  auto wallStart = std::chrono::steady_clock::now();
  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("overtake-soak-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  std::filesystem::path profilePath = dir / "profile.db";
  game::GameTuning::LoadFrom(std::string(OVERTAKE_DATA_DIR) + "/tuning.json");
  content::GameContent::Load(OVERTAKE_DATA_DIR);
  ASSERT_TRUE(game::ProfileStore::Open(profilePath));
  engine::Random::InitState(2024);

  const double minutes = SoakMinutes();
  std::map<int, int> runsPerMode;
  std::map<std::pair<int, int>, Soak::RunEnd> firstRun;  // by scene and mode
  int persistentAtStart = -1;
  {
    Soak soak(profilePath);
    ASSERT_TRUE(soak.engine().LoadSceneNow(1));
    persistentAtStart = soak.engine().scenes().persistent().objectCount();
    size_t leg = 0;
    bool restartNext = false;
    const Leg* current = nullptr;
    while (soak.simulated() < minutes * 60.0) {
      if (!(restartNext && soak.Restart())) {
        current = &Legs()[leg++ % Legs().size()];
        ASSERT_TRUE(soak.Enter(*current))
            << "mode " << current->mode << " scene " << current->scene;
      }
      const Leg& now = *current;
      Soak::RunEnd end = soak.Drive();
      int scene = engine::SceneManager::GetActiveScene().buildIndex();
      SCOPED_TRACE("run " + std::to_string(runsPerMode[now.mode] + 1) + " of mode " +
                   std::to_string(now.mode) + " in scene " + std::to_string(scene) + " at " +
                   std::to_string(soak.simulated()) + " s");
      ASSERT_TRUE(end.started);
      ++runsPerMode[now.mode];

      std::vector<std::string> broken = BrokenTransforms(engine::SceneManager::GetActiveScene());
      EXPECT_TRUE(broken.empty()) << broken.size() << " transforms, the first " << broken.front();
      engine::GameObject* car = engine::GameObject::FindWithTag("Player");
      auto* p = car ? car->GetComponentInChildren<game::PlayerHandler>(true) : nullptr;
      ASSERT_NE(p, nullptr);
      for (float v : {p->score, p->distance, p->speed, p->highSpeedTotal, p->oppositeDirectionTotal,
                      p->comboTime, p->highSpeedCurrent, p->oppositeDirectionCurrent})
        EXPECT_TRUE(std::isfinite(v)) << v;
      EXPECT_GE(p->distance, 0.0f);

      // The same highway and mode sets out with the same number of objects every time.
      auto [first, isFirst] = firstRun.try_emplace({scene, now.mode}, end);
      if (!isFirst) {
        EXPECT_LE(end.objectsAtStart, first->second.objectsAtStart);
        EXPECT_LE(end.routinesAtStart, first->second.routinesAtStart + 8);
      }
      EXPECT_EQ(soak.engine().scenes().persistent().objectCount(), persistentAtStart);
      // A run the crash ended is played again once, as players do; then on to the next mode.
      restartNext = end.over && !restartNext;
      if (testing::Test::HasFatalFailure()) return;
    }
  }

  // What the run wrote is what a fresh start reads.
  std::vector<game::ProfileStore::Entry> written = game::ProfileStore::Keys();
  ASSERT_TRUE(game::ProfileStore::Close());
  ASSERT_TRUE(game::ProfileStore::Open(profilePath));
  std::vector<game::ProfileStore::Entry> reread = game::ProfileStore::Keys();
  ASSERT_EQ(reread.size(), written.size());
  for (size_t i = 0; i < written.size(); ++i) {
    EXPECT_EQ(reread[i].key, written[i].key);
    EXPECT_TRUE(reread[i].value == written[i].value) << written[i].key;
  }
  game::ProfileStore::Close();
  std::filesystem::remove_all(dir);

  double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
  std::cout << "soak: " << engine::Time::unscaledTime / 60.0 << " simulated minutes in " << wall
            << " s of wall time; runs per mode:";
  for (auto [mode, runs] : runsPerMode) std::cout << " " << mode << ":" << runs;
  std::cout << "\n";
}

}  // namespace
