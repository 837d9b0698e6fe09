#pragma once
// A body simulated by the physics world. The colliders on its object and below it (down to
// the next body) are its shape. A dynamic body moves its transform after every fixed step; a
// kinematic one is moved by its transform (or MovePosition) and pushes dynamic bodies aside.
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/mathf.h"
#include "engine/physics/pose.h"

namespace engine {

namespace physics_internal {
struct WorldImpl;
}

enum class ForceMode {
  Force,           // N, applied over the next step
  Acceleration,    // m/s², over the next step, whatever the mass
  Impulse,         // N·s, at once
  VelocityChange,  // m/s, at once, whatever the mass
};

// Axes of world space along (position) or about (rotation) which the body cannot move.
enum RigidbodyConstraints : uint32_t {
  None = 0,
  FreezePositionX = 1u << 1,
  FreezePositionY = 1u << 2,
  FreezePositionZ = 1u << 3,
  FreezeRotationX = 1u << 4,
  FreezeRotationY = 1u << 5,
  FreezeRotationZ = 1u << 6,
  FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
  FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
  FreezeAll = FreezePosition | FreezeRotation,
};

class Rigidbody : public Component {
 public:
  ~Rigidbody() override;

  float mass() const { return mass_; }
  void SetMass(float kg);

  // m/s and rad/s, world space.
  const Vec3& velocity() const { return velocity_; }
  void SetVelocity(const Vec3& v);
  const Vec3& angularVelocity() const { return angularVelocity_; }
  void SetAngularVelocity(const Vec3& w);

  bool isKinematic() const { return isKinematic_; }
  // A body turned kinematic stops where it is; one turned dynamic starts at rest.
  void SetKinematic(bool kinematic);
  bool useGravity() const { return useGravity_; }
  void SetUseGravity(bool use) { useGravity_ = use; }

  // Velocity lost per second: v ← v / (1 + drag × dt) every step.
  float drag() const { return drag_; }
  void SetDrag(float drag) { drag_ = drag < 0.0f ? 0.0f : drag; }
  float angularDrag() const { return angularDrag_; }
  void SetAngularDrag(float drag) { angularDrag_ = drag < 0.0f ? 0.0f : drag; }
  // rad/s; the spin never exceeds it.
  float maxAngularVelocity() const { return maxAngularVelocity_; }
  void SetMaxAngularVelocity(float w) { maxAngularVelocity_ = w < 0.0f ? 0.0f : w; }

  uint32_t constraints() const { return constraints_; }
  void SetConstraints(uint32_t constraints);

  void AddForce(const Vec3& force, ForceMode mode = ForceMode::Force);
  void AddRelativeForce(const Vec3& localForce, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(const Vec3& force, const Vec3& worldPoint,
                          ForceMode mode = ForceMode::Force);
  void AddTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);

  // Moves the body to this pose in the next step: a kinematic body sweeps there (and pushes
  // what is in the way), a dynamic one is put there keeping its velocity.
  void MovePosition(const Vec3& position);
  void MoveRotation(const Quat& rotation);

  // Centre of mass in the object's local space: the middle of its solid colliders weighted by
  // volume, unless set.
  Vec3 centerOfMass() const { return centerOfMass_; }
  void SetCenterOfMass(const Vec3& local);
  void ResetCenterOfMass();
  Vec3 worldCenterOfMass() const;

  // The pose of the body's object after the last step.
  Vec3 position() const;
  Quat rotation() const;
  // Velocity of a world point fixed to the body.
  Vec3 GetPointVelocity(const Vec3& worldPoint) const;

  // The pose to draw: between the last two steps, alpha 0 the previous step and 1 the last.
  // The transform itself keeps the last step's pose.
  Pose InterpolatedPose(float alpha) const;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend struct physics_internal::WorldImpl;
  void Leave();
  void Changed();
  Vec3 LinearFactor() const;
  Vec3 AngularFactor() const;
  Vec3 ApplyInverseInertia(const Vec3& angularImpulse) const;

  float mass_ = 1.0f;
  Vec3 velocity_{0.0f};
  Vec3 angularVelocity_{0.0f};
  bool isKinematic_ = false;
  bool useGravity_ = true;
  float drag_ = 0.0f;
  float angularDrag_ = 0.05f;
  float maxAngularVelocity_ = 7.0f;
  uint32_t constraints_ = None;

  Vec3 force_{0.0f};  // accumulated for the next step
  Vec3 torque_{0.0f};
  bool hasMovePosition_ = false, hasMoveRotation_ = false;
  Vec3 movePosition_{0.0f};
  Quat moveRotation_{1, 0, 0, 0};

  bool customCenterOfMass_ = false;
  Vec3 centerOfMass_{0.0f};
  // World inverse inertia after the last step (columns), for impulses at a point.
  glm::mat3 inverseInertiaWorld_{1.0f};
  Pose previous_, current_;
  bool hasPose_ = false;
  void* entry_ = nullptr;  // the physics world's record, while registered
};

}  // namespace engine
