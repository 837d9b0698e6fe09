/*
 * Checks which collision events the objects of a small physics scene receive, and how bodies,
 * layers and parent objects decide them. Each test builds its scene in h.Load, runs fixed steps,
 * then reads the event logs, positions and velocities by object name. Box sizes are full edge
 * lengths, so a box of height 1 at rest on ground whose top is at y = 0 has its centre at 0.5.
 * Events pile up in the logs for the whole test, so counts cover all steps so far.
 */
#include <gtest/gtest.h>

#include "tests/engine/physics/physics_fixture.h"

using namespace engine;
using namespace physics_test;

namespace {

class CollisionTest : public PhysicsTest {};

TEST_F(CollisionTest, HeadOnEnterOncePerSideWithTheClosingSpeed) {
  h.Load([](Scene& s) {
    AddBody(MakeBox(s, {"A", {0, 0, 0}, {2, 1, 4}}), 1000, false).SetVelocity({0, 0, 20});
    AddBody(MakeBox(s, {"B", {0, 0, 10}, {2, 1, 4}}), 1000, false).SetVelocity({0, 0, -10});
  });
  // The facing sides start at z = 2 and z = 8. Closing 6 m at 30 m/s takes 0.2 s, so the rest of
  // the second shows that no further enter follows.
  h.StepSeconds(1.0);
  EventLog& a = Log("A");
  EventLog& b = Log("B");
  ASSERT_EQ(a.Count("CollisionEnter"), 1);
  ASSERT_EQ(b.Count("CollisionEnter"), 1);
  // The other's velocity minus one's own, as they met: B sees +30 along z, A sees -30.
  EXPECT_NEAR(a.events[0].relativeVelocity.z, -30.0f, 0.5f);
  EXPECT_NEAR(b.events[0].relativeVelocity.z, 30.0f, 0.5f);
  EXPECT_NEAR(glm::length(a.events[0].relativeVelocity), 30.0f, 0.5f);
  EXPECT_GE(a.events[0].contacts, 1u);
  EXPECT_EQ(a.events[0].other, "B");
  // Equal masses without bounce end up moving together at the mean velocity.
  EXPECT_NEAR(Body("A").velocity().z, 5.0f, 0.5f);
  EXPECT_NEAR(Body("B").velocity().z, 5.0f, 0.5f);
}

TEST_F(CollisionTest, RestingBoxEntersOnceAndExitsWhenLifted) {
  h.Load([](Scene& s) {
    MakeBox(s, {"Ground", {0, -0.5f, 0}, {20, 1, 20}});
    AddBody(MakeBox(s, {"Crate", {0, 2, 0}, {1, 1, 1}}), 10);
  });
  h.StepSeconds(3.0);
  EXPECT_EQ(Log("Crate").Count("CollisionEnter"), 1);
  EXPECT_EQ(Log("Ground").Count("CollisionEnter"), 1);
  // The crate has lain on the ground for most of the 3 s; contact that lasts must bring neither a
  // second enter nor an exit.
  EXPECT_EQ(Log("Crate").Count("CollisionExit"), 0);
  EXPECT_NEAR(Position("Crate").y, 0.5f, 0.02f);
  // Falling 1.5 m gives about 5.4 m/s at impact.
  EXPECT_NEAR(glm::length(Log("Crate").events[0].relativeVelocity), 5.4f, 0.3f);

  // Moving the crate through its transform parts the pair at once, and two steps are enough for
  // both sides to hear of it.
  h.Find("Crate")->transform().SetPosition({0, 5, 0});
  h.Step(2);
  EXPECT_EQ(Log("Crate").Count("CollisionExit"), 1);
  EXPECT_EQ(Log("Ground").Count("CollisionExit"), 1);
}

TEST_F(CollisionTest, WorksOneHundredKilometresDownTheRoad) {
  // Near 100000 neighbouring float values are 1/128, or about 0.008, apart, so the tolerance of
  // 0.03 is only about four such steps.
  const float z = 100000.0f;
  h.Load([z](Scene& s) {
    MakeBox(s, {"Road", {0, -0.5f, z}, {20, 1, 400}});
    AddBody(MakeBox(s, {"Crate", {0, 1, z}, {1, 1, 1}}), 10);
    // Starts 36 m from the other car, front to back, and gets there in 0.9 s at 40 m/s. Without
    // gravity it floats 0.1 m above the road, so no friction slows it before the hit.
    AddBody(MakeBox(s, {"Car", {5, 0.6f, z - 20}, {2, 1, 4}}), 1500, false).SetVelocity({0, 0, 40});
    AddBody(MakeBox(s, {"Traffic", {5, 0.6f, z + 20}, {2, 1, 4}}), 1500, false);
  });
  h.StepSeconds(2.0);
  EXPECT_NEAR(Position("Crate").y, 0.5f, 0.03f);
  EXPECT_NEAR(Position("Crate").z, z, 0.03f);
  EXPECT_EQ(Log("Crate").Count("CollisionEnter"), 1);
  ASSERT_EQ(Log("Traffic").Count("CollisionEnter"), 1);
  EXPECT_NEAR(glm::length(Log("Traffic").events[0].relativeVelocity), 40.0f, 0.5f);
}

TEST_F(CollisionTest, FastBodyDoesNotPassThroughAThinWall) {
  h.Load([](Scene& s) {
    MakeBox(s, {"Wall", {0, 0, 10}, {10, 10, 0.3f}});
    // At 150 m/s the box moves 3 m per step. Its centre would go from z = 9, with its front at
    // 9.5, to z = 12, with its back at 11.5, and so miss a wall that spans 9.85 to 10.15 if only
    // the step ends were tested.
    AddBody(MakeBox(s, {"Bullet", {0, 0, 0}, {1, 1, 1}}), 1, false).SetVelocity({0, 0, 150});
  });
  h.StepSeconds(0.5);
  EXPECT_LT(Position("Bullet").z, 10.0f);
  EXPECT_EQ(Log("Wall").Count("CollisionEnter"), 1);
}

TEST_F(CollisionTest, IgnoredLayerPairFallsThrough) {
  // This setting is shared by the whole process; the fixture resets it before and after each test.
  Layers::IgnoreLayerCollision(8, 9);
  h.Load([](Scene& s) {
    MakeBox(s, {"Ground", {0, -0.5f, 0}, {20, 1, 20}, false, 8});
    AddBody(MakeBox(s, {"Ghost", {0, 1, 0}, {1, 1, 1}, false, 9}));
    // The control: layer 10 is not part of the ignored pair, so this box must land on the same
    // ground.
    AddBody(MakeBox(s, {"Solid", {3, 1, 0}, {1, 1, 1}, false, 10}));
  });
  h.StepSeconds(1.0);
  // One second of free fall is about 4.9 m, which takes the box from y = 1 to about -3.9.
  EXPECT_LT(Position("Ghost").y, -1.0f);
  EXPECT_NEAR(Position("Solid").y, 0.5f, 0.02f);
  EXPECT_TRUE(Log("Ghost").events.empty());
}

TEST_F(CollisionTest, LayerChangedByTheGameTakesEffectNextStep) {
  Layers::IgnoreLayerCollision(8, 9);
  h.Load([](Scene& s) {
    MakeBox(s, {"Ground", {0, -0.5f, 0}, {20, 1, 20}, false, 8});
    AddBody(MakeBox(s, {"Crate", {0, 1, 0}, {1, 1, 1}, false, 0}));
  });
  h.StepSeconds(1.0);
  // The crate must first be at rest on the ground, or the fall below would not prove that the
  // layer change did it.
  ASSERT_NEAR(Position("Crate").y, 0.5f, 0.02f);
  h.Find("Crate")->SetLayer(9);
  h.StepSeconds(1.0);
  EXPECT_LT(Position("Crate").y, -1.0f);
}

TEST_F(CollisionTest, ChildCollidersMoveWithTheirBodyAndReportToBoth) {
  h.Load([](Scene& s) {
    MakeBox(s, {"Ground", {0, -0.5f, 0}, {20, 1, 20}});
    GameObject& cart = s.CreateObject("Cart");
    cart.transform().SetPosition({0, 2, 0});
    // The cart has no collider and is not made by MakeBox, so it needs its log added by hand.
    cart.AddComponent<EventLog>();
    AddBody(cart, 20);
    MakeBox(s, {"Left", {-1, 0, 0}, {0.5f, 0.5f, 0.5f}, false, 0, &cart.transform()});
    MakeBox(s, {"Right", {1, 0, 0}, {0.5f, 0.5f, 0.5f}, false, 0, &cart.transform()});
  });
  h.StepSeconds(2.0);
  // The child boxes are 0.5 high and centred on the cart's height, so the cart comes to rest at
  // half of that.
  EXPECT_NEAR(Position("Cart").y, 0.25f, 0.02f);
  EXPECT_NEAR(Position("Left").x, -1.0f, 0.01f);
  // Two equal boxes at x = -1 and x = 1 balance out around the cart's own origin.
  EXPECT_NEAR(Body("Cart").centerOfMass().x, 0.0f, 1e-4f);
  EXPECT_EQ(Log("Left").Count("CollisionEnter"), 1);
  EXPECT_EQ(Log("Right").Count("CollisionEnter"), 1);
  // One per collider pair, both reaching the body's object.
  EXPECT_EQ(Log("Cart").Count("CollisionEnter"), 2);
  EXPECT_EQ(Log("Ground").Count("CollisionEnter"), 2);
}

// A collider belongs to the nearest body in the world on its object or above it; which one that
// is follows bodies switched off and on again anywhere up its branch.
TEST_F(CollisionTest, AColliderBelongsToTheNearestBodyInTheWorldAboveIt) {
  h.Load([](Scene& s) {
    GameObject& truck = s.CreateObject("Truck");
    AddBody(truck, 10, false);
    GameObject& trailer = s.CreateObject("Trailer", &truck.transform());
    AddBody(trailer, 5, false);
    GameObject& hitch = s.CreateObject("Hitch", &trailer.transform());
    MakeBox(s, {"Load", {0, 0, 0}, {1, 1, 1}, false, 0, &hitch.transform()});
  });
  // Asks anew at each call, so every check sees the owner as it stands after the latest step.
  auto owner = [&] { return h.Find("Load")->GetComponent<BoxCollider>()->attachedRigidbody(); };
  h.Step();
  EXPECT_EQ(owner(), &Body("Trailer"));
  Body("Trailer").SetEnabled(false);
  h.Step();
  EXPECT_EQ(owner(), &Body("Truck"));
  Body("Truck").SetEnabled(false);
  h.Step();
  EXPECT_EQ(owner(), nullptr);
  // The truck is still off here: a body's place in the world does not depend on the one above it.
  Body("Trailer").SetEnabled(true);
  h.Step();
  EXPECT_EQ(owner(), &Body("Trailer"));
}

TEST_F(CollisionTest, KinematicBodyPushesDynamicOnesAndOnlyThoseReportIt) {
  h.Load([](Scene& s) {
    GameObject& pusher = MakeBox(s, {"Pusher", {0, 0, 0}, {2, 2, 2}});
    pusher.AddComponent<Rigidbody>().SetKinematic(true);
    AddBody(MakeBox(s, {"Crate", {0, 0, 3}, {1, 1, 1}}), 1, false);
    MakeBox(s, {"Post", {5, 0, 0}, {1, 1, 1}});
  });
  GameObject* pusher = h.Find("Pusher");
  for (int i = 0; i < 50; ++i) {
    // 0.1 m per step of 0.02 s is 5 m/s, the velocity the body must report although nobody sets
    // it.
    pusher->transform().Translate({0, 0, 0.1f});
    h.Step();
  }
  EXPECT_NEAR(Body("Pusher").velocity().z, 5.0f, 0.01f);
  // After 50 steps the pusher's centre is at z = 5 and its front at 6, so a crate of half length
  // 0.5 has to be at 6.5 or beyond, less a little overlap.
  EXPECT_GT(Position("Crate").z, 6.4f);
  EXPECT_EQ(Log("Crate").Count("CollisionEnter"), 1);
  EXPECT_EQ(Log("Post").Count("CollisionEnter"), 0);
}

TEST_F(CollisionTest, TurningKinematicFreezesTheBodyWhereItIs) {
  h.Load([](Scene& s) {
    AddBody(MakeBox(s, {"Car", {0, 5, 0}, {2, 1, 4}}), 1500).SetVelocity({0, 0, 30});
  });
  h.Step(10);
  Rigidbody& car = Body("Car");
  car.SetKinematic(true);
  Vec3 at = Position("Car");
  h.Step(20);
  // Compared exactly, because not even a small drift is allowed once the body is kinematic.
  EXPECT_EQ(Position("Car"), at);
  EXPECT_EQ(car.velocity(), Vec3(0.0f));
}

}  // namespace
