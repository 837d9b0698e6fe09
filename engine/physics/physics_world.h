#pragma once
// The physics world: Bullet stepped exactly once per fixed step of the frame loop (none while
// time stands still), with the transforms following the bodies after each step and trigger and
// collision events handed to the components after the fixed update, one per pair and event.
//
// One world exists at a time; colliders and bodies join it when they are enabled. Create the
// world (and add it to the engine) before scenes load; components that already exist when it
// is created join it then.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/mathf.h"
#include "engine/physics/raycast_hit.h"

namespace engine {

class Collider;
class HingeJoint;
class Rigidbody;
namespace physics_internal {
struct WorldImpl;
}

class PhysicsWorld : public EngineSystem {
 public:
  PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;
  ~PhysicsWorld() override;

  static PhysicsWorld* Current();

  Vec3 gravity() const;
  void SetGravity(const Vec3& g);
  // Steps simulated since the world was made.
  long stepCount() const;

  void FixedStep(float dt) override;
  void AfterFixedStep(float dt) override;

  // The nearest solid collider on the mask's layers along the ray; triggers are passed through,
  // and so is `ignore` (a body that casts from inside itself).
  bool Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, uint32_t layerMask,
               RaycastHit* hit, const Rigidbody* ignore = nullptr);
  // Every collider on the mask's layers that overlaps the box (triggers only when asked).
  std::vector<Collider*> OverlapBox(const Vec3& center, const Vec3& halfExtents,
                                    const Quat& rotation, uint32_t layerMask,
                                    bool includeTriggers = false);

  // --- used by the physics components ---
  void Register(Collider& collider);
  void Unregister(Collider& collider);
  void MarkDirty(Collider& collider);
  void Register(Rigidbody& body);
  void Unregister(Rigidbody& body);
  void MarkDirty(Rigidbody& body);
  void Register(HingeJoint& joint);
  void Unregister(HingeJoint& joint);

 private:
  std::unique_ptr<physics_internal::WorldImpl> impl_;
};

}  // namespace engine
