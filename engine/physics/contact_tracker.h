#pragma once
// Turns the contacts Bullet holds after a step (a pair may appear in several manifolds and
// with up to four points each) into one enter, stay or exit per collider pair, and hands them
// to the components of both sides.
#include <btBulletDynamicsCommon.h>

#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "engine/physics/collision.h"
#include "engine/physics/physics_entries.h"

namespace engine::physics_internal {

class ContactTracker {
 public:
  // Looks a collider up by serial; null once it has left the world.
  using Lookup = std::function<ColliderEntry*(long serial)>;

  // Reads the dispatcher's manifolds after a step and queues the events that changed.
  void Collect(btDispatcher& dispatcher, const Lookup& lookup);
  // Calls the queued events' component hooks; skips pairs whose colliders have gone.
  void Deliver(const Lookup& lookup);
  // Forgets the pairs of a collider that left the world (no exit is reported for them).
  void Forget(long serial);
  void Clear();

 private:
  enum class Kind { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter, CollisionExit };
  using Key = std::pair<long, long>;  // serials, lower first
  struct Touch {
    ColliderEntry* a = nullptr;
    ColliderEntry* b = nullptr;
    bool trigger = false;
    std::vector<ContactPoint> contacts;  // normals point from b to a
    Vec3 relativeVelocity{0.0f};         // b's velocity minus a's
  };
  struct Event {
    Kind kind;
    Key key;
    Touch touch;
  };

  void Deliver(const Event& e, ColliderEntry& a, ColliderEntry& b);

  std::map<Key, bool> touching_;  // pairs in contact after the last step → is a trigger pair
  std::vector<Event> pending_;
};

}  // namespace engine::physics_internal
