/*
 * Compares the collider pairs touching after this step with those of the previous one and turns
 * the differences into events. Collect folds the contact points into one Touch per pair, queues
 * events in pending_ and then replaces touching_; Deliver runs the component hooks later, so no
 * hook runs while Bullet's manifolds are being read. Between steps touching_ holds serials and a
 * flag, not pointers, and the lookup tells whether a collider still exists.
 */
#include "engine/physics/contact_tracker.h"

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace engine::physics_internal {

namespace {

// Resting contacts hover around zero separation; a small allowance keeps them from flickering
// between touching and apart from one step to the next.
constexpr float kSolidContactSlop = 0.005f;

// Adds the spin's share at the point to the body's linear velocity: a spin of 2 rad/s about z, 3 m
// out along x, adds 6 m/s along y. A collider without a body counts as still.
Vec3 PointVelocity(const ColliderEntry& c, const Vec3& point) {
  const BodyEntry* b = c.body;
  if (!b) return Vec3(0.0f);
  return b->stepVelocity + glm::cross(b->stepAngularVelocity, point - b->stepCom);
}

// Who hears about one side of a pair: the collider's object and, when the collider sits below
// its body, the body's object. Taken before any hook runs: a hook may switch colliders off,
// which drops their records, while the components themselves live until the end of the frame.
struct Side {
  Collider* collider;
  GameObject* objects[2];
  Rigidbody* body;
};

Side SideOf(const ColliderEntry& e) {
  Side s{e.collider, {&e.collider->gameObject(), nullptr}, e.body ? e.body->rb : nullptr};
  // The second slot stays null when collider and body share an object, so its components don't
  // hear the same event twice.
  if (s.body && &s.body->gameObject() != s.objects[0]) s.objects[1] = &s.body->gameObject();
  return s;
}

void ForEachTarget(const Side& side, const std::function<void(Component&)>& call) {
  for (GameObject* o : side.objects) {
    if (!o || !o->activeInHierarchy()) continue;
    // Works on a copy because a hook may add or remove components and upset a loop over the
    // object's own list.
    std::vector<Component*> list;
    for (auto& c : o->components()) list.push_back(c.get());
    for (Component* c : list) {
      // Tested just before the call, so a component that an earlier hook switched off is passed
      // over.
      if (c->isActiveAndEnabled()) call(*c);
    }
  }
}

Collision MakeCollision(const Side& other, const Vec3& relativeVelocity,
                        const std::vector<ContactPoint>& contacts, bool flipNormals) {
  Collision c;
  c.collider = other.collider;
  c.gameObject = other.objects[0];
  c.rigidbody = other.body;
  c.relativeVelocity = relativeVelocity;
  c.contacts = contacts;
  if (flipNormals) {
    // Stored normals point from b to a; b's side needs them the other way round.
    for (auto& p : c.contacts) p.normal = -p.normal;
  }
  return c;
}

}  // namespace

void ContactTracker::Collect(btDispatcher& dispatcher, const Lookup& lookup) {
  std::map<Key, Touch> now;
  int manifolds = dispatcher.getNumManifolds();
  for (int m = 0; m < manifolds; ++m) {
    btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
    const btCollisionObject* obj0 = manifold->getBody0();
    const btCollisionObject* obj1 = manifold->getBody1();
    // An object without contact response is treated as a trigger, and one such object is enough
    // for the pair.
    bool triggerPair = !obj0->hasContactResponse() || !obj1->hasContactResponse();
    for (int i = 0; i < manifold->getNumContacts(); ++i) {
      const btManifoldPoint& pt = manifold->getContactPoint(i);
      // At a distance of 0.003 a solid pair still counts as touching, but a trigger pair doesn't.
      if (pt.getDistance() > (triggerPair ? 0.0f : kSolidContactSlop)) continue;
      ColliderEntry* c0 = ColliderOf(obj0, pt.m_index0);
      ColliderEntry* c1 = ColliderOf(obj1, pt.m_index1);
      if (!c0 || !c1 || c0 == c1) continue;
      // Ordering by serial brings a pair seen as (7, 3) and as (3, 7) under the same key. The
      // normal's sign follows the swap, so it runs from b to a in both cases.
      bool swap = c1->serial < c0->serial;
      ColliderEntry* a = swap ? c1 : c0;
      ColliderEntry* b = swap ? c0 : c1;
      Key key{a->serial, b->serial};
      Touch& t = now[key];
      Vec3 point = (ToGlm(pt.getPositionWorldOnA()) + ToGlm(pt.getPositionWorldOnB())) * 0.5f;
      // Bullet's normal points from object 1 towards object 0.
      Vec3 normal = ToGlm(pt.m_normalWorldOnB) * (swap ? -1.0f : 1.0f);
      // A null a marks a Touch the map has just created. The relative velocity comes from this
      // first accepted point; later points only add contacts.
      if (!t.a) {
        t.a = a;
        t.b = b;
        t.trigger = a->trigger || b->trigger;
        t.relativeVelocity = PointVelocity(*b, point) - PointVelocity(*a, point);
      }
      t.contacts.push_back({point, normal, pt.getDistance()});
    }
  }

  for (auto& [key, touch] : now) {
    auto was = touching_.find(key);
    if (was == touching_.end()) {
      pending_.push_back({touch.trigger ? Kind::TriggerEnter : Kind::CollisionEnter, key, touch});
    } else if (touch.trigger) {
      // Stay events exist for triggers only; a solid pair that keeps touching queues nothing.
      pending_.push_back({Kind::TriggerStay, key, touch});
    }
  }
  // Pairs that were touching and no longer are. Their Touch has no contacts and zero relative
  // velocity, and a pair with a vanished collider gets no exit.
  for (auto& [key, trigger] : touching_) {
    if (now.count(key)) continue;
    ColliderEntry* a = lookup(key.first);
    ColliderEntry* b = lookup(key.second);
    if (!a || !b) continue;
    Touch gone;
    gone.a = a;
    gone.b = b;
    gone.trigger = trigger;
    pending_.push_back({trigger ? Kind::TriggerExit : Kind::CollisionExit, key, gone});
  }
  // Must follow the loop above, which still needs the previous step's pairs.
  touching_.clear();
  for (auto& [key, touch] : now) touching_[key] = touch.trigger;
}

void ContactTracker::Deliver(const Lookup& lookup) {
  // Takes the queue over first, so a hook that leads to Clear or a new Collect can't change the
  // list being walked.
  std::vector<Event> events = std::move(pending_);
  pending_.clear();
  for (const Event& e : events) {
    // A hook earlier in this list may have switched a collider off; its events end with it.
    ColliderEntry* a = lookup(e.key.first);
    ColliderEntry* b = lookup(e.key.second);
    // The pointers are compared as well, so an event goes out only to the very records it was
    // queued for.
    if (!a || !b || a != e.touch.a || b != e.touch.b) continue;
    Deliver(e, *a, *b);
  }
}

void ContactTracker::Deliver(const Event& e, ColliderEntry& entryA, ColliderEntry& entryB) {
  // Both sides are captured before the first hook, since a's hooks may drop the records b's calls
  // would need.
  Side a = SideOf(entryA), b = SideOf(entryB);
  Collider& ca = *a.collider;
  Collider& cb = *b.collider;
  switch (e.kind) {
    case Kind::TriggerEnter:
      ForEachTarget(a, [&](Component& c) { c.OnTriggerEnter(cb); });
      ForEachTarget(b, [&](Component& c) { c.OnTriggerEnter(ca); });
      break;
    case Kind::TriggerStay:
      ForEachTarget(a, [&](Component& c) { c.OnTriggerStay(cb); });
      ForEachTarget(b, [&](Component& c) { c.OnTriggerStay(ca); });
      break;
    case Kind::TriggerExit:
      ForEachTarget(a, [&](Component& c) { c.OnTriggerExit(cb); });
      ForEachTarget(b, [&](Component& c) { c.OnTriggerExit(ca); });
      break;
    case Kind::CollisionEnter:
    case Kind::CollisionExit: {
      bool enter = e.kind == Kind::CollisionEnter;
      // The stored velocity is b's minus a's, which is already a's view. If b arrives at 3 m/s
      // along x and a rests, a is told 3 and b is told -3.
      Collision forA = MakeCollision(b, e.touch.relativeVelocity, e.touch.contacts, false);
      Collision forB = MakeCollision(a, -e.touch.relativeVelocity, e.touch.contacts, true);
      ForEachTarget(a, [&](Component& c) {
        if (enter)
          c.OnCollisionEnter(forA);
        else
          c.OnCollisionExit(forA);
      });
      ForEachTarget(b, [&](Component& c) {
        if (enter)
          c.OnCollisionEnter(forB);
        else
          c.OnCollisionExit(forB);
      });
      break;
    }
  }
}

// Scans the pairs because the serial can be in either half of the key. Events already queued stay
// in pending_ and are dropped by Deliver when the lookup fails.
void ContactTracker::Forget(long serial) {
  std::erase_if(touching_, [serial](const auto& kv) {
    return kv.first.first == serial || kv.first.second == serial;
  });
}

void ContactTracker::Clear() {
  touching_.clear();
  pending_.clear();
}

}  // namespace engine::physics_internal
