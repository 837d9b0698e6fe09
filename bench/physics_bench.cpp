// Cost of one fixed step of the physics world and the car on a busy highway: one player car
// on raycast wheels and 60 traffic cars (half kinematic, moved by their transforms; half
// dynamic with frozen axes, as the traffic pool drives them), each with its 70 m look-ahead
// trigger, over a road of static segments.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/vehicle/vehicle_controller.h"
#include "engine/vehicle/vehicle_wheel.h"
#include "engine/vehicle/wheel_collider.h"

using namespace engine;

namespace {

constexpr int kTraffic = 60;
constexpr int kTrafficLayer = 9;
constexpr int kVolumeLayer = 12;

// Keeps the traffic around the player (placed 450-500 ahead when it falls behind) and brings
// the whole scene back to the start of the road now and then.
class TrafficKeeper : public Component {
 public:
  Transform* player = nullptr;
  std::vector<Transform*> cars;
  int next = 0;
  void FixedUpdate() override {
    for (size_t i = 0; i < cars.size(); ++i) {
      Transform* t = cars[i];
      Rigidbody* rb = t->gameObject().GetComponent<Rigidbody>();
      if (rb->isKinematic())
        t->Translate({0, 0, 20.0f * Time::deltaTime}, true);
      else
        rb->SetVelocity({0, 0, 20.0f});
      if (t->position().z < player->position().z - 15.0f) {
        float lane = -5.25f + 3.5f * static_cast<float>(next++ % 4);
        t->SetPosition({lane, 0.8f, player->position().z + 450.0f + static_cast<float>(i % 50)});
      }
    }
    if (player->position().z > 4000.0f) {
      player->SetPosition(player->position() - Vec3(0, 0, 4000.0f));
      for (Transform* t : cars) t->SetPosition(t->position() - Vec3(0, 0, 4000.0f));
    }
  }
};

void BuildScene(Scene& s) {
  for (int i = 0; i < 12; ++i) {
    GameObject& seg = s.CreateObject("Road" + std::to_string(i));
    seg.transform().SetPosition({0, -0.5f, -250.0f + 500.0f * static_cast<float>(i)});
    seg.AddComponent<BoxCollider>(Vec3(0.0f), Vec3(40, 1, 500));
  }
  GameObject& car = s.CreateObject("Car");
  car.SetLayer(11);
  auto& rb = car.AddComponent<Rigidbody>();
  rb.SetMass(1500.0f);
  rb.SetVelocity({0, 0, 60});
  GameObject& body = s.CreateObject("Body", &car.transform());
  body.SetLayer(11);
  body.transform().SetLocalPosition({0, 0.9f, 0});
  body.AddComponent<BoxCollider>(Vec3(0.0f), Vec3(1.9f, 0.9f, 4.4f));
  for (int w = 0; w < 4; ++w) {
    GameObject& o = s.CreateObject("Wheel" + std::to_string(w), &car.transform());
    o.SetLayer(11);
    o.transform().SetLocalPosition({w % 2 ? 0.8f : -0.8f, 0.39f, w < 2 ? 1.35f : -1.35f});
    auto& wc = o.AddComponent<WheelCollider>();
    wc.suspensionDistance = 0.1f;
    auto& vw = o.AddComponent<VehicleWheel>();
    vw.canSteer = w < 2;
    vw.canPower = w >= 2;
  }
  auto& vc = car.AddComponent<VehicleController>();
  vc.maxspeed = 250.0f;
  vc.gasInput = 1.0f;

  auto& keeper = s.CreateObject("Keeper").AddComponent<TrafficKeeper>();
  keeper.player = &car.transform();
  for (int i = 0; i < kTraffic; ++i) {
    GameObject& t = s.CreateObject("Traffic" + std::to_string(i));
    t.transform().SetPosition(
        {-5.25f + 3.5f * static_cast<float>(i % 4), 0.8f, 30.0f + 8.0f * static_cast<float>(i)});
    auto& trb = t.AddComponent<Rigidbody>();
    trb.SetMass(1200.0f);
    if (i % 2) {
      trb.SetKinematic(true);
    } else {
      trb.SetDrag(1.0f);
      trb.SetAngularDrag(4.0f);
      trb.SetMaxAngularVelocity(2.5f);
      trb.SetConstraints(FreezePositionY | FreezeRotationX | FreezeRotationZ);
    }
    GameObject& tb = s.CreateObject("TrafficBody" + std::to_string(i), &t.transform());
    tb.SetLayer(kTrafficLayer);
    tb.AddComponent<BoxCollider>(Vec3(0.0f), Vec3(1.8f, 1.4f, 4.2f));
    GameObject& vol = s.CreateObject("TriggerVolume", &t.transform());
    vol.SetLayer(kVolumeLayer);
    auto& box = vol.AddComponent<BoxCollider>(Vec3(0, 0, 35.5f), Vec3(1.1f, 1.4f, 74.2f));
    box.SetTrigger(true);
    keeper.cars.push_back(&t.transform());
  }
}

void BM_FixedStepWithCarAndTraffic(benchmark::State& state) {
  Layers::Reset();
  Layers::IgnoreLayerCollision(kVolumeLayer, 0);  // volumes do not watch the road
  Layers::IgnoreLayerCollision(kVolumeLayer, kVolumeLayer);
  PhysicsWorld world;
  Engine engine;
  engine.AddSystem(&world);
  engine.scenes().Register(3, "Highway", BuildScene);
  engine.LoadSceneNow("Highway");
  for (int i = 0; i < 50; ++i) engine.Frame(0.02f);  // settle
  for (auto _ : state) engine.Frame(0.02f);          // exactly one fixed step per frame
  state.counters["steps"] = static_cast<double>(world.stepCount());
  Layers::Reset();
}
BENCHMARK(BM_FixedStepWithCarAndTraffic)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
