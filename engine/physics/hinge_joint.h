#pragma once
// A hinge that holds its object's body to the world at an anchor and lets it turn about one
// axis only, optionally driven by a motor: the motor turns the body at its set speed, using no
// more than its maximum torque (a high torque makes a motor set to 0 a brake). A wheel of
// fortune, a door, a windmill's blades.
//
// The joint needs a dynamic Rigidbody on the same object; it joins the physics world with it
// and is rebuilt with it whenever the body is.
#include "engine/core/component.h"
#include "engine/core/mathf.h"

namespace engine {

namespace physics_internal {
struct WorldImpl;
}

class HingeJoint : public Component {
 public:
  struct Motor {
    float motorSpeed = 0.0f;      // degrees per second about the axis (right-handed)
    float maxMotorTorque = 0.0f;  // N·m
  };

  ~HingeJoint() override;

  // Where the hinge sits and the axis it turns about, in the object's local space, taken when
  // the joint joins the world.
  Vec3 anchor{0.0f};
  Vec3 axis{0.0f, 0.0f, 1.0f};

  bool useMotor() const { return useMotor_; }
  void SetUseMotor(bool use) { useMotor_ = use; }
  // The motor settings as last set (not the body's actual spin: see jointSpeed).
  const Motor& motor() const { return motor_; }
  void SetMotor(const Motor& motor) { motor_ = motor; }

  // The body's spin about the axis after the last step, degrees per second.
  float jointSpeed() const { return jointSpeed_; }

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend struct physics_internal::WorldImpl;
  void Leave();

  bool useMotor_ = false;
  Motor motor_;
  float jointSpeed_ = 0.0f;
  void* entry_ = nullptr;  // the physics world's record, while registered
};

}  // namespace engine
