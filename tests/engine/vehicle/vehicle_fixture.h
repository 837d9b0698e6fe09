/*
 * Builds a small driving world for tests: a scene is loaded, road segments are laid along z, then
 * a car body with four wheels is put together and its controller handed back. Spawn finds that
 * controller again by the object name "Car", as do the pose helpers, so a test must call Spawn
 * before Heading or Tilt. The physics world is registered with the harness's engine once per
 * fixture, before any scene exists.
 */
#pragma once
// A flat road of static boxes and a four-wheeled car on it, headless, one fixed step per frame.
#include <gtest/gtest.h>

#include <string>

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
#include "tests/support/scene_harness.h"

namespace vehicle_test {

struct CarDesc {
  engine::Vec3 position{0, 0, 0};
  engine::Vec3 velocity{0, 0, 0};
  float maxspeed = 240.0f;
  float engineTorque = 3000.0f;
  float suspension = 0.1f;
  float roadStart = -500.0f;
  float roadEnd = 8000.0f;
};

// Each box is 500 long and centred 250 past z, so it covers z to z + 500 with its top face at y =
// 0. The default range, -500 to 8000, gives 17 segments; a range that isn't a multiple of 500 runs
// past zTo.
inline void BuildRoad(engine::Scene& s, float zFrom, float zTo) {
  int i = 0;
  for (float z = zFrom; z < zTo; z += 500.0f) {
    engine::GameObject& seg = s.CreateObject("Road" + std::to_string(i++));
    seg.transform().SetPosition({0, -0.5f, z + 250.0f});
    seg.AddComponent<engine::BoxCollider>(engine::Vec3(0.0f), engine::Vec3(40, 1, 500));
  }
}

inline engine::VehicleController& BuildCar(engine::Scene& s, const CarDesc& desc) {
  using namespace engine;
  GameObject& car = s.CreateObject("Car");
  car.SetLayer(11);
  car.transform().SetPosition(desc.position);
  auto& rb = car.AddComponent<Rigidbody>();
  rb.SetMass(1500.0f);
  rb.SetVelocity(desc.velocity);
  GameObject& body = s.CreateObject("Body", &car.transform());
  body.SetLayer(11);
  body.transform().SetLocalPosition({0, 0.9f, 0});
  body.AddComponent<BoxCollider>(Vec3(0.0f), Vec3(1.9f, 0.9f, 4.4f));
  // With the default suspension of 0.1 this gives 0.34 + 0.05 = 0.39.
  const float mountY = 0.34f + 0.5f * desc.suspension;  // wheels resting on the road
  struct W {
    const char* name;
    float x, z;
    bool front;
  };
  for (W w : {W{"FL", -0.8f, 1.35f, true}, W{"FR", 0.8f, 1.35f, true},
              W{"RL", -0.8f, -1.35f, false}, W{"RR", 0.8f, -1.35f, false}}) {
    GameObject& o = s.CreateObject(w.name, &car.transform());
    o.SetLayer(11);
    o.transform().SetLocalPosition({w.x, mountY, w.z});
    auto& wc = o.AddComponent<WheelCollider>();
    wc.suspensionDistance = desc.suspension;
    wc.forceAppPointDistance = desc.suspension + 0.075f;
    auto& vw = o.AddComponent<VehicleWheel>();
    vw.canSteer = w.front;
    vw.canPower = !w.front;
  }
  auto& vc = car.AddComponent<VehicleController>();
  vc.maxspeed = desc.maxspeed;
  vc.engineTorque = desc.engineTorque;
  return vc;
}

class VehicleTest : public ::testing::Test {
 protected:
  VehicleTest() { h.engine().AddSystem(&world); }

  engine::VehicleController& Spawn(const CarDesc& desc = {}) {
    h.Load([&](engine::Scene& s) {
      BuildRoad(s, desc.roadStart, desc.roadEnd);
      BuildCar(s, desc);
    });
    return *h.FindComponent<engine::VehicleController>("Car");
  }
  engine::Transform& Car() { return h.Find("Car")->transform(); }
  // Heading in degrees from +z, positive toward +x.
  float Heading() {
    engine::Vec3 f = Car().forward();
    return std::atan2(f.x, f.z) * engine::Mathf::Rad2Deg;
  }
  float Tilt() {  // degrees between the car's up and the world's
    // Rounding can push up().y just past 1, where acos would return NaN.
    return std::acos(std::clamp(Car().up().y, -1.0f, 1.0f)) * engine::Mathf::Rad2Deg;
  }

  // Declared before h, so it is destroyed after the engine that was given its address.
  engine::PhysicsWorld world;
  testing_support::SceneHarness h{0.02f};
};

}  // namespace vehicle_test
