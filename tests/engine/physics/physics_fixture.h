/*
 * Gives the physics tests a common base: helpers that build boxes and bodies in a scene, a log of
 * events on each box, and a fixture that ties the physics world to the harness. A test derives
 * from PhysicsTest, fills the scene through h with MakeBox and AddBody, steps it, and then looks
 * objects up by name with Log, Body and Position.
 */
#pragma once
// A headless scene with a physics world, one fixed step per 0.02 s frame, and a component
// that writes down every physics event its object receives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "tests/support/scene_harness.h"

namespace physics_test {

// One received event, copied by value so that it can be read after the step that raised it.
// Trigger events leave relativeVelocity and contacts at zero.
struct Event {
  std::string kind;   // "TriggerEnter", "CollisionEnter", ...
  std::string other;  // the other collider's object
  engine::Vec3 relativeVelocity{0.0f};
  size_t contacts = 0;
};

class EventLog : public engine::Component {
 public:
  // In order of arrival and not cleared between steps, so events[0] is the first event of the
  // whole test.
  std::vector<Event> events;
  int Count(const std::string& kind) const {
    int n = 0;
    for (auto& e : events) n += e.kind == kind;
    return n;
  }
  void OnTriggerEnter(engine::Collider& c) override { Add("TriggerEnter", c); }
  void OnTriggerStay(engine::Collider& c) override { Add("TriggerStay", c); }
  void OnTriggerExit(engine::Collider& c) override { Add("TriggerExit", c); }
  void OnCollisionEnter(const engine::Collision& c) override { Add("CollisionEnter", c); }
  void OnCollisionExit(const engine::Collision& c) override { Add("CollisionExit", c); }

 private:
  void Add(const char* kind, engine::Collider& c) {
    events.push_back({kind, c.gameObject().name(), engine::Vec3(0.0f), 0});
  }
  void Add(const char* kind, const engine::Collision& c) {
    events.push_back({kind, c.gameObject->name(), c.relativeVelocity, c.contacts.size()});
  }
};

// The tests fill this by position, as in {"Ground", position, size, false, 8}, so the order of the
// fields must stay.
struct BoxDesc {
  std::string name;
  engine::Vec3 position{0.0f};
  engine::Vec3 size{1.0f};
  bool trigger = false;
  int layer = 0;
  engine::Transform* parent = nullptr;
};

inline engine::GameObject& MakeBox(engine::Scene& s, const BoxDesc& desc) {
  engine::GameObject& o = s.CreateObject(desc.name, desc.parent);
  // With a parent, the position is relative to it; without one, it is in world space.
  if (desc.parent) {
    o.transform().SetLocalPosition(desc.position);
  } else {
    o.transform().SetPosition(desc.position);
  }
  o.SetLayer(desc.layer);
  auto& box = o.AddComponent<engine::BoxCollider>(engine::Vec3(0.0f), desc.size);
  box.SetTrigger(desc.trigger);
  o.AddComponent<EventLog>();
  return o;
}

// Returns the body so that a caller can go on with it, as in AddBody(...).SetVelocity(...).
inline engine::Rigidbody& AddBody(engine::GameObject& o, float mass = 1.0f, bool gravity = true) {
  auto& rb = o.AddComponent<engine::Rigidbody>();
  rb.SetMass(mass);
  rb.SetUseGravity(gravity);
  return rb;
}

class PhysicsTest : public ::testing::Test {
 protected:
  PhysicsTest() {
    // The layer settings outlive a test, so they are reset here and again in the destructor.
    engine::Layers::Reset();
    h.engine().AddSystem(&world);
  }
  ~PhysicsTest() override { engine::Layers::Reset(); }

  // This and Body dereference the result of the lookup: the object must exist and have the
  // component.
  EventLog& Log(const std::string& name) { return *h.FindComponent<EventLog>(name); }
  engine::Rigidbody& Body(const std::string& name) {
    return *h.FindComponent<engine::Rigidbody>(name);
  }
  engine::Vec3 Position(const std::string& name) { return h.Find(name)->transform().position(); }

  // Declared first so it outlives the scene's components.
  engine::PhysicsWorld world;
  // With steps of 0.02 s, one second is 50 steps.
  testing_support::SceneHarness h{0.02f};
};

}  // namespace physics_test
