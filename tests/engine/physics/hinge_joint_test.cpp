// A hinge holds its body to the world and lets it turn about one axis; its motor turns it at
// the set speed within its torque, and a motor set to 0 with torque to spare is a brake.
#include "engine/physics/hinge_joint.h"

#include "tests/engine/physics/physics_fixture.h"

namespace {

using engine::HingeJoint;
using engine::Vec3;
using physics_test::PhysicsTest;

class HingeJointTest : public PhysicsTest {
 protected:
  // A 2 m disc-like box standing in the xy plane at (3, 4, 5), hinged at its centre about z.
  HingeJoint& MakeWheel() {
    h.Load([](engine::Scene& s) {
      engine::GameObject& o =
          physics_test::MakeBox(s, {"Wheel", {3.0f, 4.0f, 5.0f}, {2.0f, 2.0f, 0.2f}});
      auto& rb = physics_test::AddBody(o, 5.0f, true);  // gravity on: the hinge holds it up
      rb.SetMaxAngularVelocity(50.0f);
      rb.SetAngularDrag(0.0f);
      o.AddComponent<HingeJoint>();
    });
    return *h.FindComponent<HingeJoint>("Wheel");
  }
  // Follows the wheel's turn about z through every step, whole turns included.
  float TurnOver(int steps) {
    float total = 0.0f;
    for (int i = 0; i < steps; ++i) {
      float before = h.Find("Wheel")->transform().eulerAngles().z;
      h.Step();
      total += engine::Mathf::DeltaAngle(before, h.Find("Wheel")->transform().eulerAngles().z);
    }
    return total;
  }
};

TEST_F(HingeJointTest, TheMotorTurnsTheBodyAtItsSpeedAboutTheAxisAndHoldsItInPlace) {
  struct Case {
    float speed;  // degrees per second
  } cases[] = {{90.0f}, {-250.0f}, {499.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.speed);
    HingeJoint& joint = MakeWheel();
    joint.SetUseMotor(true);
    joint.SetMotor({c.speed, 1000.0f});
    h.Step(5);  // up to speed
    EXPECT_NEAR(joint.jointSpeed(), c.speed, 0.5f);
    // Two seconds of 0.02 s steps: right-handed about +z.
    EXPECT_NEAR(TurnOver(100), 2.0f * c.speed, 1.0f);
    Vec3 at = Position("Wheel");
    EXPECT_NEAR(glm::length(at - Vec3(3.0f, 4.0f, 5.0f)), 0.0f, 0.01f) << "gravity is held";
    Vec3 axis = h.Find("Wheel")->transform().rotation() * Vec3(0.0f, 0.0f, 1.0f);
    EXPECT_NEAR(axis.z, 1.0f, 1e-3f) << "turns about z only";
  }
}

TEST_F(HingeJointTest, AMotorAtZeroWithTorqueToSpareBrakesAndAWeakOneOnlySlows) {
  HingeJoint& joint = MakeWheel();
  engine::Rigidbody& rb = Body("Wheel");
  h.Step();
  rb.SetAngularVelocity({0.0f, 0.0f, 6.0f});
  joint.SetUseMotor(true);
  joint.SetMotor({0.0f, 0.01f});  // far too weak to hold a 5 kg wheel
  h.Step(10);
  EXPECT_GT(joint.jointSpeed(), 300.0f) << "still spinning";
  joint.SetMotor({0.0f, 1000.0f});
  h.Step(2);
  EXPECT_NEAR(joint.jointSpeed(), 0.0f, 0.01f);
  EXPECT_NEAR(TurnOver(50), 0.0f, 0.01f) << "and stays where it stopped";
  // Without the motor the wheel spins freely.
  joint.SetUseMotor(false);
  rb.SetAngularVelocity({0.0f, 0.0f, 2.0f});
  EXPECT_NEAR(TurnOver(50), 2.0f * engine::Mathf::Rad2Deg, 1.0f);
}

TEST_F(HingeJointTest, TheHingeOutlivesItsBodyBeingRebuiltAndLeavesWithIt) {
  HingeJoint& joint = MakeWheel();
  joint.SetUseMotor(true);
  joint.SetMotor({120.0f, 1000.0f});
  h.Step(5);
  Body("Wheel").SetMass(9.0f);  // the body is made again in Bullet
  h.Step(5);
  EXPECT_NEAR(TurnOver(50), 120.0f, 1.0f);
  EXPECT_NEAR(glm::length(Position("Wheel") - Vec3(3.0f, 4.0f, 5.0f)), 0.0f, 0.01f);
  // Switched off, the joint lets go: the body falls.
  joint.SetEnabled(false);
  h.Step(25);
  EXPECT_LT(Position("Wheel").y, 3.0f);
  EXPECT_EQ(joint.jointSpeed(), 0.0f);
}

}  // namespace
