// Cost of a gameplay frame with the highway traffic: the road, a camera rolling along it at
// 40 m/s and the pool on the hard setting ("Difficulty" 2), every car placed, driving, watching
// its look-ahead volume and blinking its lamps; against the same frame without the pool.
#include <benchmark/benchmark.h>

#include <string>

#include "content/highway_builder.h"
#include "content/traffic/traffic_builder.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/graphics/camera.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics_world.h"
#include "game/core/game_tuning.h"
#include "game/core/gameplay_handler.h"
#include "game/core/profile_store.h"
#include "game/core/run_state.h"
#include "game/world/traffic_car.h"
#include "game/world/traffic_pooling.h"

using namespace engine;

namespace {

class Dolly : public Component {
 public:
  void Update() override {
    transform().SetPosition(transform().position() + Vec3(0, 0, 40.0f * Time::deltaTime));
  }
};

void Run(benchmark::State& state, bool traffic) {
  game::ProfileStore::OpenInMemory();
  game::ProfileStore::WriteInt("GameMode", 1);
  game::ProfileStore::WriteInt("Difficulty", 2);
  game::GameTuning::LoadFrom(std::string(OVERTAKE_DATA_DIR) + "/tuning.json");
  PhysicsWorld world;
  Engine engine;
  engine.AddSystem(&world);
  game::TrafficPooling* pool = nullptr;
  engine.scenes().Register(3, "Highway", [&](Scene& s) {
    content::BuildHighway(s, {});
    GameObject& cam = s.CreateObject("Main Camera");
    cam.SetTag("MainCamera");
    cam.AddComponent<Camera>();
    cam.AddComponent<Dolly>();
    if (traffic) pool = &content::AddTraffic(s);
  });
  engine.LoadSceneNow("Highway");
  game::TheRun().gameplay.gameStarted = true;
  for (int i = 0; i < 500; ++i) engine.Frame(0.02f);  // ten seconds: the road is full
  for (auto _ : state) engine.Frame(0.02f);           // one fixed step per frame
  if (pool) {
    int active = 0;
    for (auto* car : pool->_trafficCars) active += car->gameObject().activeSelf() ? 1 : 0;
    state.counters["cars"] = static_cast<double>(pool->_trafficCars.size());
    state.counters["active"] = active;
  }
  game::TheRun().gameplay.gameStarted = false;
  engine.scenes().active()->Unload();
  game::ProfileStore::Close();
  Layers::Reset();
}

void BM_FrameWithTrafficHard(benchmark::State& state) { Run(state, true); }
void BM_FrameWithoutTraffic(benchmark::State& state) { Run(state, false); }
BENCHMARK(BM_FrameWithTrafficHard)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameWithoutTraffic)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
