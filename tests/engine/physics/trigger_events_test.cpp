#include <gtest/gtest.h>

#include "tests/engine/physics/physics_fixture.h"

using namespace engine;
using namespace physics_test;

namespace {

std::vector<std::string> Kinds(const EventLog& log) {
  std::vector<std::string> out;
  for (auto& e : log.events) {
    if (out.empty() || out.back() != e.kind) out.push_back(e.kind);
  }
  return out;
}

class TriggerTest : public PhysicsTest {
 protected:
  // A body whose collider sits on a child slides at 5 m/s through a static trigger gate.
  void BuildPassThrough() {
    h.Load([](Scene& s) {
      MakeBox(s, {"Gate", {0, 0, 5}, {4, 4, 1}, true});
      GameObject& car = s.CreateObject("Car");
      car.AddComponent<EventLog>();
      AddBody(car, 1.0f, false).SetVelocity({0, 0, 5});
      MakeBox(s, {"CarBody", {0, 0, 0}, {1, 1, 2}, false, 0, &car.transform()});
    });
  }
};

TEST_F(TriggerTest, EnterStayExitOncePerPairOnBothSidesAndOnTheParentBody) {
  BuildPassThrough();
  h.StepSeconds(3.0);
  for (const char* name : {"Gate", "CarBody", "Car"}) {
    SCOPED_TRACE(name);
    EventLog& log = Log(name);
    EXPECT_EQ(log.Count("TriggerEnter"), 1);
    EXPECT_EQ(log.Count("TriggerExit"), 1);
    // Overlap lasts (1 + 2) m at 5 m/s: about 30 steps, the first of which is the enter.
    EXPECT_NEAR(log.Count("TriggerStay"), 29, 2);
    EXPECT_EQ(Kinds(log), (std::vector<std::string>{"TriggerEnter", "TriggerStay", "TriggerExit"}));
    EXPECT_EQ(log.Count("CollisionEnter"), 0);
  }
  EXPECT_EQ(Log("Gate").events.front().other, "CarBody");
  EXPECT_EQ(Log("Car").events.front().other, "Gate");
  // A trigger never pushes: the body kept its speed all the way through.
  EXPECT_NEAR(Body("Car").velocity().z, 5.0f, 1e-4f);
  EXPECT_NEAR(Position("Car").z, 15.0f, 0.11f);
}

// The broadphase keeps a fast body's box stretched ahead of it, so its pairs with things beside
// its path exist before and after any touch: only the shapes themselves may report.
TEST_F(TriggerTest, AFastBodyPassingCloseBesideATriggerAndAWallReportsNothing) {
  h.Load([](Scene& s) {
    MakeBox(s, {"Zone", {1.3f, 0, 20}, {1, 1, 30}, true});
    MakeBox(s, {"Rail", {-1.3f, 0, 20}, {1, 1, 30}, false});
    GameObject& car = s.CreateObject("Car");
    car.AddComponent<EventLog>();
    AddBody(car, 1.0f, false).SetVelocity({0, 0, 60});
    MakeBox(s, {"CarBody", {0, 0, 0}, {1, 1, 4}, false, 0, &car.transform()});
  });
  h.StepSeconds(1.0);
  for (const char* name : {"Zone", "Rail", "CarBody", "Car"}) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(Log(name).events.empty());
  }
  EXPECT_NEAR(Body("Car").velocity().z, 60.0f, 1e-4f);
  EXPECT_NEAR(Position("Car").x, 0.0f, 1e-4f);
}

TEST_F(TriggerTest, TwoStaticCollidersNeverReportEachOther) {
  h.Load([](Scene& s) {
    MakeBox(s, {"Zone", {0, 0, 0}, {4, 4, 4}, true});
    MakeBox(s, {"Wall", {0, 0, 0}, {1, 1, 1}, false});
    MakeBox(s, {"Zone2", {0, 0, 0}, {2, 2, 2}, true});
  });
  h.Step(10);
  EXPECT_TRUE(Log("Zone").events.empty());
  EXPECT_TRUE(Log("Wall").events.empty());
  EXPECT_TRUE(Log("Zone2").events.empty());
}

TEST_F(TriggerTest, KinematicTriggerMovedByItsTransformReportsStaticColliders) {
  // The look-ahead volume of a car: a trigger child of a kinematic body moved by the game.
  h.Load([](Scene& s) {
    GameObject& car = s.CreateObject("Mover");
    car.AddComponent<Rigidbody>().SetKinematic(true);
    MakeBox(s, {"Volume", {0, 0, 0}, {1, 1, 1}, true, 0, &car.transform()});
    MakeBox(s, {"Marker", {0, 0, 10}, {4, 4, 0.5f}, false});
  });
  GameObject* mover = h.Find("Mover");
  for (int i = 0; i < 100; ++i) {
    mover->transform().Translate({0, 0, 0.25f});
    h.Step();
  }
  EXPECT_EQ(Log("Marker").Count("TriggerEnter"), 1);
  EXPECT_EQ(Log("Marker").Count("TriggerExit"), 1);
  EXPECT_EQ(Log("Volume").Count("TriggerEnter"), 1);
}

TEST_F(TriggerTest, TeleportingOutOfATriggerReportsExit) {
  BuildPassThrough();
  Body("Car").SetVelocity({0, 0, 0});
  h.Find("Car")->transform().SetPosition({0, 0, 5});
  h.Step(3);
  ASSERT_EQ(Log("Gate").Count("TriggerEnter"), 1);
  h.Find("Car")->transform().SetPosition({0, 0, 480});
  h.Step(3);
  EXPECT_EQ(Log("Gate").Count("TriggerExit"), 1);
}

// Switching an object off inside a hook ends its events there, without a crash or an exit.
class SwitchOffOnEnter : public Component {
 public:
  void OnTriggerEnter(Collider& other) override { other.gameObject().SetActive(false); }
};

TEST_F(TriggerTest, ObjectSwitchedOffDuringEnterGetsNoMoreEvents) {
  BuildPassThrough();
  h.Find("Gate")->AddComponent<SwitchOffOnEnter>();
  h.StepSeconds(3.0);
  EXPECT_EQ(Log("Gate").Count("TriggerEnter"), 1);
  EXPECT_EQ(Log("Gate").Count("TriggerStay"), 0);
  EXPECT_EQ(Log("Gate").Count("TriggerExit"), 0);
  EXPECT_EQ(Log("Car").Count("TriggerStay"), 0);
}

TEST_F(TriggerTest, InactiveObjectsGetNoEvents) {
  BuildPassThrough();
  h.Find("Gate")->SetActive(false);
  h.StepSeconds(3.0);
  EXPECT_TRUE(Log("Car").events.empty());
  EXPECT_TRUE(Log("Gate").events.empty());
}

}  // namespace
