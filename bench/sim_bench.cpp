// One gameplay frame, headless: physics and every component of a real gameplay scene (the
// highway, the traffic pool, the chase camera, the controls) with the player's car driving at
// speed, gas held through the on-screen pedal, and 40 more traffic-layer cars around it in the
// neighbouring lanes, where the near-miss probes see them.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>

#include "content/game_layers.h"
#include "content/gameplay_scene.h"
#include "content/models/scenery_models.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/input/input_system.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/event_system.h"
#include "engine/ui/selectable.h"
#include "game/core/game_tuning.h"
#include "game/core/gameplay_handler.h"
#include "game/core/profile_store.h"
#include "game/core/run_state.h"
#include "game/world/traffic_pooling.h"

using namespace engine;

namespace {

// A traffic-layer box that keeps pace beside the player, a little slower.
class Escort : public Component {
 public:
  Transform* player = nullptr;
  float offsetZ = 0.0f;
  void FixedUpdate() override {
    offsetZ -= 3.0f * Time::fixedDeltaTime;
    if (offsetZ < -60.0f) offsetZ += 120.0f;
    Vec3 p = transform().position();
    transform().SetPosition({p.x, p.y, player->position().z + offsetZ});
  }
};

// A live free run (no crash ends it, so every measured frame is at speed) in the day highway,
// the gas held through the on-screen pedal and warmed up past the start sequence.
struct GameplaySession {
  Engine engine;
  PhysicsWorld world;
  input::InputSystem input;

  GameplaySession(int difficulty, const std::function<void(Scene&)>& adjust, int warmUpFrames) {
    game::ProfileStore::OpenInMemory();
    game::ProfileStore::WriteInt("GameMode", 6);
    game::ProfileStore::WriteInt("Difficulty", difficulty);
    game::ProfileStore::WriteInt("SELECTEDCAR", 3);
    // A fresh profile's first run would stop for the driving tutorial during the warm-up.
    game::ProfileStore::WriteInt("GameplayTutorial", 1);
    game::GameTuning::LoadFrom(std::string(OVERTAKE_DATA_DIR) + "/tuning.json");
    engine.AddSystem(&world);
    engine.AddSystem(&input);
    engine.scenes().Register(3, "HighwayDay", [adjust](Scene& s) {
      content::BuildGameplayScene(s, {});
      if (adjust) adjust(s);
    });
    engine.LoadSceneNow(3);
    engine.Frame(1.0f / 60.0f);
    Scene& scene = SceneManager::GetActiveScene();
    ui::EventSystem::PressVirtual(1, *scene.Find("gasButton")->GetComponent<ui::Selectable>());
    for (int i = 0; i < warmUpFrames; ++i) engine.Frame(1.0f / 60.0f);
  }
  ~GameplaySession() {
    ui::EventSystem::Reset();
    engine.RemoveSystem(&input);
    engine.RemoveSystem(&world);
    engine.scenes().UnloadAll();
    game::ProfileStore::Close();
  }

  // Times one frame per iteration; returns the frame times in microseconds, sorted.
  std::vector<double> Measure(benchmark::State& state) {
    std::vector<double> frames;
    for (auto _ : state) {
      auto t0 = std::chrono::steady_clock::now();
      engine.Frame(1.0f / 60.0f);
      double us =
          std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
      frames.push_back(us);
      state.SetIterationTime(us * 1e-6);
    }
    std::sort(frames.begin(), frames.end());
    return frames;
  }
};

void BM_GameplayFrame(benchmark::State& state) {
  GameplaySession session(static_cast<int>(state.range(0)), {}, 60 * 12);
  Scene& scene = SceneManager::GetActiveScene();
  Transform& player = GameObject::FindWithTag("Player")->transform();
  // Forty traffic-layer cars in the lanes either side of the player's.
  const int own = content::HighwayLayout::kLanesPerDirection + 1;
  for (int i = 0; i < 40; ++i) {
    GameObject& box = scene.CreateObject("Escort" + std::to_string(i));
    box.SetLayer(content::GameLayers::kTraffic);
    float lane = content::HighwayLayout::LaneCentre(i % 2 == 0 ? own - 1 : own + 1);
    box.transform().SetPosition({lane, 1.0f, player.position().z - 60.0f + 3.0f * i});
    auto& body = box.AddComponent<Rigidbody>();
    body.SetKinematic(true);
    box.AddComponent<BoxCollider>(Vec3(0.0f), Vec3(1.8f, 1.4f, 4.2f));
    auto& e = box.AddComponent<Escort>();
    e.player = &player;
    e.offsetZ = -60.0f + 3.0f * i;
  }
  std::vector<double> frames = session.Measure(state);
  state.counters["median_us"] = frames[frames.size() / 2];
  state.counters["p99_us"] = frames[frames.size() * 99 / 100];
  state.counters["worst_us"] = frames.back();
  auto* body = player.gameObject().GetComponent<Rigidbody>();
  state.counters["km_h"] = body ? body->velocity().z * 3.6 : 0.0;
  state.counters["run_live"] =
      game::TheRun().gameplay.gameStarted && !game::TheRun().gameplay.gameOver;
}

BENCHMARK(BM_GameplayFrame)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->UseManualTime()
    ->Iterations(3000)
    ->Unit(benchmark::kMicrosecond);

// The traffic pool scaled to N cars (spread over every kind), in a live run at speed: the
// per-frame cost should grow no worse than linearly with N.
void BM_TrafficStress(benchmark::State& state) {
  const int cars = static_cast<int>(state.range(0));
  GameplaySession session(
      0,
      [cars](Scene& s) {
        // Before the pool starts: every kind's copies, so that the pool holds `cars` in all.
        auto* pool = s.Find("TrafficPooling")->GetComponent<game::TrafficPooling>();
        int kinds = static_cast<int>(pool->trafficCars.size());
        for (int i = 0; i < kinds; ++i)
          pool->trafficCars[static_cast<size_t>(i)].frequence = cars / kinds + (i < cars % kinds);
      },
      60 * 10);
  std::vector<double> frames = session.Measure(state);
  state.counters["median_us"] = frames[frames.size() / 2];
  state.counters["per_car_us"] = frames[frames.size() / 2] / cars;
  state.counters["pool"] =
      static_cast<double>(game::TrafficPooling::Instance()->_trafficCars.size());
}

BENCHMARK(BM_TrafficStress)
    ->Arg(50)
    ->Arg(100)
    ->Arg(200)
    ->Arg(500)
    ->UseManualTime()
    ->Iterations(1000)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
