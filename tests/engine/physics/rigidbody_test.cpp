/*
 * Advances a small physics scene by fixed steps and compares velocities, transforms and drawn
 * poses with values worked out by hand. Most tests load a single unit box at height 100 through
 * Ball(), change its body, step the harness and read the result back. The expected numbers rest on
 * a step of 0.02 s, so 50 steps make one second of game time. The time scale and the layer table
 * are global state, so the tests that change them put them back before they end.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tests/engine/physics/physics_fixture.h"

using namespace engine;
using namespace physics_test;

namespace {

class RigidbodyTest : public PhysicsTest {
 protected:
  // The body is looked up by name after the load has finished, so the reference is not taken from
  // inside the callback.
  Rigidbody& Ball(float mass = 1.0f, bool gravity = true) {
    h.Load([&](Scene& s) { AddBody(MakeBox(s, {"Ball", {0, 100, 0}, {1, 1, 1}}), mass, gravity); });
    return Body("Ball");
  }
};

struct ScaleCase {
  const char* name;
  float timeScale;
  long steps;  // in one real second at 60 frames a second
};

class TimeScaleTable : public ::testing::TestWithParam<ScaleCase> {
 protected:
  // Declared before the harness so that it is destroyed after it, because the engine is given this
  // world's address.
  PhysicsWorld w;
  testing_support::SceneHarness h60{1.0f / 60.0f};
};

TEST_P(TimeScaleTable, OneStepPerFixedStepOfGameTime) {
  h60.engine().AddSystem(&w);
  h60.Load([](Scene& s) { AddBody(MakeBox(s, {"Ball", {0, 100, 0}, {1, 1, 1}})); });
  Time::timeScale = GetParam().timeScale;
  h60.StepSeconds(1.0);
  // One real second at scale 0.5 is 0.5 s of game time, or 25 steps of 0.02 s. One step of slack
  // covers rounding in the summed frame times.
  EXPECT_NEAR(w.stepCount(), GetParam().steps, 1);
  // Free fall for the game time that passed.
  float t = 0.02f * w.stepCount();
  // Stepping that updates velocity first falls about 0.5 * 9.81 * 0.02 * t further than the
  // formula, 0.098 at t = 1, which the tolerance of 0.22 admits.
  EXPECT_NEAR(h60.Find("Ball")->transform().position().y, 100.0f - 0.5f * 9.81f * t * t,
              0.02f + 0.2f * t);
  // A failed EXPECT does not leave the function, so the scale is put back even then.
  Time::timeScale = 1.0f;
}

INSTANTIATE_TEST_SUITE_P(Scales, TimeScaleTable,
                         ::testing::Values(ScaleCase{"normal", 1.0f, 50},
                                           ScaleCase{"slow_motion", 0.5f, 25},
                                           ScaleCase{"paused", 0.0f, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RigidbodyTest, FrozenAxesStayPut) {
  // A traffic car: no fall, no roll or pitch, free to turn about y.
  Rigidbody& rb = Ball();
  rb.SetConstraints(FreezePositionY | FreezeRotationX | FreezeRotationZ);
  // The 5 along y is on a frozen axis and must have no effect, while x and z cover 1 and 2 units
  // in 50 steps.
  rb.SetVelocity({1, 5, 2});
  rb.AddTorque({50, 50, 50}, ForceMode::Impulse);
  h.Step(50);
  Vec3 p = Position("Ball");
  EXPECT_FLOAT_EQ(p.y, 100.0f);
  EXPECT_NEAR(p.x, 1.0f, 0.02f);
  EXPECT_NEAR(p.z, 2.0f, 0.02f);
  Vec3 w = rb.angularVelocity();
  EXPECT_EQ(w.x, 0.0f);
  EXPECT_EQ(w.z, 0.0f);
  EXPECT_GT(std::abs(w.y), 1.0f);
  Vec3 up = h.Find("Ball")->transform().up();
  EXPECT_NEAR(up.y, 1.0f, 1e-4f);
}

TEST_F(RigidbodyTest, DragSlowsExponentially) {
  Rigidbody& rb = Ball(1.0f, false);
  rb.SetDrag(1.0f);
  rb.SetAngularDrag(4.0f);
  rb.SetVelocity({0, 0, 10});
  rb.SetAngularVelocity({0, 2, 0});
  h.Step(50);
  // Removing 2% in each of 50 steps leaves 3.64 where the exact curve gives 3.68, so the tolerance
  // leaves room for stepwise damping.
  EXPECT_NEAR(rb.velocity().z, 10.0f * std::exp(-1.0f), 0.1f);
  EXPECT_NEAR(rb.angularVelocity().y, 2.0f * std::exp(-4.0f), 0.01f);
}

TEST_F(RigidbodyTest, AngularVelocityIsCapped) {
  Rigidbody& rb = Ball(1.0f, false);
  rb.SetMaxAngularVelocity(2.5f);
  rb.SetAngularVelocity({0, 10, 0});
  // Read before any step, so the setter itself must apply the cap. The torque below checks the cap
  // during a step.
  EXPECT_NEAR(rb.angularVelocity().y, 2.5f, 1e-5f);
  rb.AddTorque({0, 100, 0}, ForceMode::VelocityChange);
  h.Step();
  EXPECT_NEAR(glm::length(rb.angularVelocity()), 2.5f, 1e-4f);
}

struct ForceCase {
  const char* name;
  ForceMode mode;
  float expectedVelocity;  // after one 0.02 s step, mass 2, push of 10 along z
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second testing::Test
// base beside the fixture's.
class ForceModeTable : public RigidbodyTest, public ::testing::WithParamInterface<ForceCase> {};

TEST_P(ForceModeTable, VelocityAfterOneStep) {
  Rigidbody& rb = Ball(2.0f, false);
  rb.AddForce({0, 0, 10}, GetParam().mode);
  h.Step();
  EXPECT_NEAR(rb.velocity().z, GetParam().expectedVelocity, 1e-4f);
  h.Step();  // forces last one step only
  EXPECT_NEAR(rb.velocity().z, GetParam().expectedVelocity, 1e-4f);
}

// With mass 2 and a step of 0.02 s, a push of 10 gives 10 / 2 * 0.02 = 0.1 as a force, 10 * 0.02 =
// 0.2 as an acceleration, 10 / 2 = 5 as an impulse and 10 as a velocity change.
INSTANTIATE_TEST_SUITE_P(Modes, ForceModeTable,
                         ::testing::Values(ForceCase{"force", ForceMode::Force, 0.1f},
                                           ForceCase{"acceleration", ForceMode::Acceleration, 0.2f},
                                           ForceCase{"impulse", ForceMode::Impulse, 5.0f},
                                           ForceCase{"velocity_change", ForceMode::VelocityChange,
                                                     10.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RigidbodyTest, ForceOffTheCentreSpinsTheBody) {
  Rigidbody& rb = Ball(1.0f, false);
  // Pushing the right side forward turns the nose to the left (about -y).
  rb.AddForceAtPosition({0, 0, 1}, rb.worldCenterOfMass() + Vec3(0.5f, 0, 0), ForceMode::Impulse);
  // No step has run, so the impulse must act at once. The arm (0.5, 0, 0) crossed with (0, 0, 1)
  // gives (0, -0.5, 0), hence the negative y.
  EXPECT_LT(rb.angularVelocity().y, -0.1f);
  EXPECT_NEAR(rb.velocity().z, 1.0f, 1e-5f);
}

TEST_F(RigidbodyTest, InterpolatedPoseLiesBetweenTheLastTwoSteps) {
  Rigidbody& rb = Ball(1.0f, false);
  rb.SetVelocity({0, 0, 10});
  h.Step(3);
  Vec3 now = Position("Ball");
  Pose half = rb.InterpolatedPose(0.5f);
  // One step covers 10 * 0.02 = 0.2, so the halfway pose lies 0.1 behind the current one.
  EXPECT_NEAR(half.position.z, now.z - 0.1f, 1e-4f);
  EXPECT_NEAR(rb.InterpolatedPose(1.0f).position.z, now.z, 1e-5f);
  EXPECT_NEAR(rb.InterpolatedPose(0.0f).position.z, now.z - 0.2f, 1e-4f);
  // Drawing never moves the transform.
  EXPECT_EQ(Position("Ball"), now);
}

TEST_F(RigidbodyTest, TransformMovedByTheGameTeleportsAndKeepsVelocity) {
  Rigidbody& rb = Ball(1.0f, false);
  rb.SetVelocity({0, 0, 10});
  h.Step(5);
  h.Find("Ball")->transform().SetPosition({9, 1.3f, 50});
  h.Step();
  EXPECT_NEAR(Position("Ball").x, 9.0f, 1e-4f);
  EXPECT_NEAR(Position("Ball").z, 50.2f, 1e-3f);
  EXPECT_NEAR(rb.velocity().z, 10.0f, 1e-4f);
  // No sweep from the old place to the new one in the drawn pose.
  EXPECT_NEAR(rb.InterpolatedPose(0.0f).position.z, 50.2f, 1e-3f);
}

TEST_F(RigidbodyTest, MovePositionOnKinematicBodyGivesItVelocity) {
  Rigidbody& rb = Ball();
  rb.SetKinematic(true);
  h.Step();
  rb.MovePosition({0, 100, 1});
  h.Step();
  EXPECT_NEAR(Position("Ball").z, 1.0f, 1e-5f);
  // Moving 1 unit within one 0.02 s step is a speed of 50.
  EXPECT_NEAR(rb.velocity().z, 50.0f, 1e-2f);
}

TEST_F(RigidbodyTest, NoGravityWhenSwitchedOff) {
  Rigidbody& rb = Ball();
  rb.SetUseGravity(false);
  h.StepSeconds(1.0);
  EXPECT_FLOAT_EQ(Position("Ball").y, 100.0f);
}

TEST(LayersTest, NamesMasksAndMatrix) {
  Layers::Reset();
  EXPECT_EQ(Layers::NameToLayer("Default"), 0);
  EXPECT_EQ(Layers::NameToLayer("TrafficCarVolume"), -1);
  Layers::SetName(12, "TrafficCarVolume");
  Layers::SetName(0, "Renamed");
  EXPECT_EQ(Layers::NameToLayer("TrafficCarVolume"), 12);
  // Renaming layer 0 has no effect: it keeps its built-in name.
  EXPECT_EQ(Layers::LayerToName(0), "Default");
  // An unknown name adds no bit to the mask and does not spoil the others.
  EXPECT_EQ(Layers::GetMask({"TrafficCarVolume", "Default", "Nope"}), (1u << 12) | 1u);
  EXPECT_FALSE(Layers::GetIgnoreLayerCollision(3, 7));
  Layers::IgnoreLayerCollision(3, 7);
  // Asked with the layers swapped, because ignoring a pair must hold in both directions.
  EXPECT_TRUE(Layers::GetIgnoreLayerCollision(7, 3));
  EXPECT_EQ(Layers::CollisionMask(3) & (1u << 7), 0u);
  Layers::IgnoreLayerCollision(3, 7, false);
  EXPECT_FALSE(Layers::GetIgnoreLayerCollision(3, 7));
  // A layer number outside the 32 mask bits collides with nothing.
  EXPECT_EQ(Layers::CollisionMask(40), 0u);
  Layers::Reset();
  EXPECT_EQ(Layers::NameToLayer("TrafficCarVolume"), -1);
}

}  // namespace
