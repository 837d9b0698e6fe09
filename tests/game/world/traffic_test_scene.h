#pragma once
// A small highway for the traffic tests: six lane markers, a camera, and traffic cars built
// the way the content builds them (a 1.8 x 1.2 x 4.4 body 0.3 above the road, two brake lamps,
// four signal lamps, a flash object and four wheels).
#include <gtest/gtest.h>

#include <string>

#include "engine/core/scene.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/light.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "game/core/game_tuning.h"
#include "game/core/gameplay_handler.h"
#include "game/core/profile_store.h"
#include "game/core/run_state.h"
#include "game/world/traffic_car.h"
#include "game/world/traffic_pooling.h"
#include "tests/support/scene_harness.h"

namespace traffic_test {

using namespace engine;

inline constexpr float kLanes[6] = {-9.4f, -5.8f, -2.2f, 2.2f, 5.8f, 9.4f};
inline constexpr int kTrafficLayer = 8;
inline constexpr int kVolumeLayer = 9;
inline constexpr int kPlayerLayer = 11;
inline constexpr float kBodyLength = 4.4f;

inline GameObject& BuildCar(Scene& s, const std::string& name, float maximumSpeed = 10.0f,
                            float maximumSpeed02 = 12.0f) {
  GameObject& car = s.CreateObject(name);
  car.SetActive(false);
  car.transform().SetPosition({0.0f, 0.0f, -1000.0f});
  car.AddComponent<Rigidbody>().SetUseGravity(false);
  car.AddComponent<BoxCollider>(Vec3(0.0f, 0.9f, 0.0f), Vec3(1.8f, 1.2f, kBodyLength));
  auto& traffic = car.AddComponent<game::TrafficCar>();
  traffic.maximumSpeed = maximumSpeed;
  traffic.maximumSpeed02 = maximumSpeed02;
  traffic.engineSound = "engine_loop";
  traffic.hornSound = "horn";
  auto lamp = [&](const char* lampName, Transform& parent, Vec3 at) -> Light& {
    GameObject& o = s.CreateObject(lampName, &parent);
    o.transform().SetLocalPosition(at);
    return o.AddComponent<Light>();
  };
  for (float x : {-0.6f, 0.6f})
    traffic.brakeLights.push_back(&lamp("Brake", car.transform(), {x, 0.6f, -2.2f}));
  for (float z : {2.2f, -2.2f}) {
    for (float x : {-0.85f, 0.85f})
      traffic.signalLights.push_back(&lamp("Signal", car.transform(), {x, 0.7f, z}));
  }
  GameObject& flash = s.CreateObject("Headlights", &car.transform());
  lamp("Lamp", flash.transform(), {0.0f, 0.6f, 2.2f});
  flash.SetActive(false);
  traffic.headlights = &flash;
  for (const char* wheel : {"FL", "FR", "RL", "RR"}) {
    GameObject& w = s.CreateObject(wheel, &car.transform());
    traffic.wheelModels.push_back(&w.transform());
  }
  // Switched on complete, so TrafficCar's creation steps see every part of the car.
  car.SetActive(true);
  return car;
}

// Common set-up: the profile, the tuning, the layer names and the physics world.
class TrafficTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game::ResetRun();
    game::ProfileStore::OpenInMemory();
    game::GameTuning::LoadFrom(std::string(OVERTAKE_DATA_DIR) + "/tuning.json");
    Layers::SetName(kTrafficLayer, "TrafficCar");
    Layers::SetName(kVolumeLayer, "TrafficCarVolume");
    Layers::SetName(kPlayerLayer, "Player");
    Layers::IgnoreLayerCollision(kVolumeLayer, kVolumeLayer);
    h.engine().AddSystem(&physics);
  }
  void TearDown() override {
    game::ProfileStore::Close();
    game::GameTuning::Reset();
    Layers::Reset();
    game::ResetRun();
  }

  // The lane markers and an empty pool; cars are added by the test.
  game::TrafficPooling& AddPool(Scene& s) {
    auto& pool = s.CreateObject("TrafficPooling").AddComponent<game::TrafficPooling>();
    GameObject& markers = s.CreateObject("LaneMarkers");
    for (int i = 0; i < 6; ++i) {
      GameObject& m = s.CreateObject("Lane" + std::to_string(i), &markers.transform());
      m.transform().SetPosition({kLanes[i], 0.0f, 0.0f});
      pool.lines.push_back(&m.transform());
    }
    return pool;
  }
  Transform& AddCamera(Scene& s, float z = 0.0f) {
    GameObject& cam = s.CreateObject("Main Camera");
    cam.SetTag("MainCamera");
    cam.AddComponent<Camera>();
    cam.transform().SetPosition({5.8f, 3.0f, z});
    return cam.transform();
  }
  // Puts a car in a lane, facing by its half of the road, as a placement would.
  static void PlaceAt(game::TrafficCar& car, int lane, float z) {
    car.gameObject().SetActive(true);
    car.currentLine = lane;
    car.transform().SetPosition({kLanes[lane], 0.0f, z});
    car.transform().SetRotation(kLanes[lane] <= 0.0f ? Quaternion::Euler(0, 180, 0)
                                                     : Quaternion::identity);
    car.gameObject().SendMessage("OnReAligned");
  }

  PhysicsWorld physics;
  testing_support::SceneHarness h{0.02f};
};

}  // namespace traffic_test
