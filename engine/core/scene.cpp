/*
 * Owns a scene's objects and takes their components from Awake to OnDestroy. A registered
 * component enters the ordered list; once awoken and enabled it waits in waitingStart_ until
 * RunStarts starts it and lets it join the per-frame passes. Objects marked for destruction are
 * queued, and CollectDestroyed runs their hooks before it cuts hierarchy links and frees them. The
 * component lists hold raw pointers, so whatever frees or moves a component must also take it out
 * of them.
 */
#include "engine/core/scene.h"

#include <algorithm>
#include <unordered_set>

#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"

namespace engine {

namespace {
// Shared by all scenes, so a component moved into another scene sorts behind those of equal order
// already there.
long g_joinSequence = 0;

void RemoveFrom(std::vector<Component*>& list, Component* c) {
  auto it = std::find(list.begin(), list.end(), c);
  if (it != list.end()) list.erase(it);
}
}  // namespace

// Execution order, then the order components joined their scene: the order of components_.
bool Scene::RunsBefore(const Component* a, const Component* b) {
  return a->order_ != b->order_ ? a->order_ < b->order_ : a->joined_ < b->joined_;
}

void Scene::InsertInOrder(std::vector<Component*>& list, Component* c) {
  // The search reads through the pointers, so the list must be sorted and hold no nulls. Equal
  // keys go after those present.
  list.insert(std::upper_bound(list.begin(), list.end(), c, RunsBefore), c);
}

Scene::Scene(int buildIndex, std::string name) : buildIndex_(buildIndex), name_(std::move(name)) {}

Scene::~Scene() {
  if (!objects_.empty()) Unload();
}

GameObject& Scene::CreateObject(std::string name, Transform* parent) {
  objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
  GameObject& o = *objects_.back();
  if (parent) o.transform().SetParent(parent, false);
  return o;
}

GameObject* Scene::Find(std::string_view name, bool includeInactive) const {
  for (auto& o : objects_) {
    // This tests destroyed_, not pendingDestroy_: marking an object does not by itself exclude it
    // here.
    if (o->destroyed_ || o->name() != name) continue;
    if (includeInactive || o->activeInHierarchy()) return o.get();
  }
  return nullptr;
}

std::vector<GameObject*> Scene::FindAll(std::string_view name, bool includeInactive) const {
  std::vector<GameObject*> out;
  for (auto& o : objects_) {
    if (!o->destroyed_ && o->name() == name && (includeInactive || o->activeInHierarchy()))
      out.push_back(o.get());
  }
  return out;
}

std::vector<GameObject*> Scene::FindWithTag(std::string_view tag, bool includeInactive) const {
  std::vector<GameObject*> out;
  for (auto& o : objects_) {
    if (!o->destroyed_ && o->tag() == tag && (includeInactive || o->activeInHierarchy()))
      out.push_back(o.get());
  }
  return out;
}

std::vector<GameObject*> Scene::roots() const {
  std::vector<GameObject*> out;
  for (auto& o : objects_) {
    if (!o->transform().parent() && !o->destroyed_) out.push_back(o.get());
  }
  return out;
}

void Scene::Register(Component* c) {
  // Later components of the same order go after earlier ones: creation order is kept.
  c->order_ = c->ExecutionOrder();
  c->joined_ = ++g_joinSequence;
  InsertInOrder(components_, c);
  // A component arriving from another scene keeps its progress, so it goes back to waiting for
  // Start or straight into the passes.
  if (c->awoken_ && c->enableSent_ && !c->started_) InsertInOrder(waitingStart_, c);
  if (c->started_) JoinPasses(c);
}

void Scene::Unregister(Component* c) {
  RemoveFrom(components_, c);
  RemoveFrom(waitingStart_, c);
  LeavePasses(c);
}

void Scene::MarkEnableSent(Component& c, bool sent) {
  c.enableSent_ = sent;
  // A started component that is switched off keeps its place in the passes; RunPass skips it while
  // it is inactive.
  if (!c.awoken_ || c.started_) return;
  Scene& scene = *c.object_->scene_;
  if (sent) {
    InsertInOrder(scene.waitingStart_, &c);
  } else {
    RemoveFrom(scene.waitingStart_, &c);
  }
}

void Scene::JoinPasses(Component* c) {
  // Joiners wait until their pass next settles, so a list with holes is never searched.
  auto join = [&](Pass& pass, unsigned char lacks) {
    if (!(c->lacksHooks_ & lacks)) pass.joining.push_back(c);
  };
  join(fixedUpdates_, Component::kLacksFixedUpdate);
  join(updates_, Component::kLacksUpdate);
  join(lateUpdates_, Component::kLacksLateUpdate);
}

void Scene::LeavePasses(Component* c) {
  for (Pass* pass : {&fixedUpdates_, &updates_, &lateUpdates_}) {
    // No hook runs while `joining` is walked, so it can be erased from directly, unlike the list
    // below.
    RemoveFrom(pass->joining, c);
    auto it = std::find(pass->list.begin(), pass->list.end(), c);
    if (it == pass->list.end()) continue;
    if (passesRunning_) {
      *it = nullptr;  // a pass may be walking this list
      pass->holes = true;
    } else {
      pass->list.erase(it);
    }
  }
}

void Scene::Settle(Pass& pass) {
  // Holes go first, because the ordered insert below would read through a null.
  if (pass.holes) {
    pass.list.erase(std::remove(pass.list.begin(), pass.list.end(), nullptr), pass.list.end());
    pass.holes = false;
  }
  for (Component* c : pass.joining) InsertInOrder(pass.list, c);
  pass.joining.clear();
}

// Hooks may add, start, move or free components while a pass runs: additions wait in `joining`
// and leavers become holes, so the walk never sees the list move under it.
template <class Hook>
void Scene::RunPass(Pass& pass, unsigned char lacks, Hook hook) {
  // Only the outermost pass may settle; one begun from inside a hook would shift entries under the
  // walk already in progress.
  if (!passesRunning_) Settle(pass);
  ++passesRunning_;
  for (std::size_t i = 0; i < pass.list.size(); ++i) {
    Component* c = pass.list[i];
    // Tested at the moment of the visit, so a component switched off by an earlier hook in this
    // pass is skipped.
    if (!c || !c->isActiveAndEnabled()) continue;
    hook(*c);
    // The bit may be set by the time the hook returns, and the component then gives up its slot.
    // The second test leaves the slot alone if the hook already made it leave.
    if ((c->lacksHooks_ & lacks) && pass.list[i] == c) {
      pass.list[i] = nullptr;
      pass.holes = true;
    }
  }
  --passesRunning_;
}

void Scene::AwakeAndEnable(Component& c) {
  if (c.destroyed_) return;
  if (!c.awoken_) {
    // Set before the call, so that a nested wake from inside Awake does not run it again.
    c.awoken_ = true;
    c.Awake();
  }
  // Checked after Awake, which may itself have disabled, deactivated or already enabled the
  // component.
  if (c.enabled_ && !c.enableSent_ && !c.destroyed_ && c.object_->activeInHierarchy()) {
    MarkEnableSent(c, true);
    c.OnEnable();
  }
}

bool Scene::IsActiveAndEnabled(const Component& c) { return c.isActiveAndEnabled(); }

void Scene::FinishBuild() {
  building_ = false;
  // A copy, because hooks may add components and so move the entries of components_.
  std::vector<Component*> list = components_;
  for (Component* c : list) {
    if (!c->awoken_ && !c->destroyed_ && c->object_->activeInHierarchy()) {
      c->awoken_ = true;
      c->Awake();
    }
  }
  // A second round, so that the Awakes above all come before the first OnEnable sent here.
  for (Component* c : list) {
    if (c->awoken_ && c->enabled_ && !c->enableSent_ && !c->destroyed_ &&
        c->object_->activeInHierarchy()) {
      MarkEnableSent(*c, true);
      c->OnEnable();
    }
  }
}

// Only components awoken, enabled and not yet started are looked at; a Start may wake others,
// which wait for the next call, as they would have had they been made a moment later.
void Scene::RunStarts() {
  // A Start that switches on another waiting component starts it in the same call, before any
  // Update reaches it; the rounds end when a round starts nothing.
  for (bool startedAny = true; startedAny && !waitingStart_.empty();) {
    startedAny = false;
    // Collected first, since each Start may change waitingStart_.
    std::vector<Component*> ready;
    for (Component* c : waitingStart_) {
      if (c->isActiveAndEnabled()) ready.push_back(c);
    }
    for (Component* c : ready) {
      // An earlier Start may have freed, moved or started it.
      if (c->started_ || c->destroyed_ || &c->gameObject().scene() != this ||
          !c->isActiveAndEnabled())
        continue;
      RemoveFrom(waitingStart_, c);
      // Marked and joined before the hook runs: a Start that switches its component off then
      // leaves the waiting list alone, and one that removes it finds it in the passes to be taken
      // out.
      c->started_ = true;
      JoinPasses(c);
      startedAny = true;
      c->Start();
    }
  }
}

void Scene::RunFixedUpdate() {
  RunPass(fixedUpdates_, Component::kLacksFixedUpdate, [](Component& c) { c.FixedUpdate(); });
}

void Scene::RunUpdate() {
  RunPass(updates_, Component::kLacksUpdate, [](Component& c) { c.Update(); });
}

void Scene::RunLateUpdate() {
  RunPass(lateUpdates_, Component::kLacksLateUpdate, [](Component& c) { c.LateUpdate(); });
}

void Scene::MarkForDestroy(GameObject& object) {
  if (object.pendingDestroy_ || object.destroyed_) return;
  object.pendingDestroy_ = true;
  pendingDestroy_.push_back(&object);
}

void Scene::DisableAndDestroy(Component& c, bool sendDisable) {
  if (c.destroyed_) return;
  // OnDisable goes only to a component that was sent OnEnable, so the two stay paired.
  if (sendDisable && c.enableSent_) {
    MarkEnableSent(c, false);
    c.OnDisable();
  }
  // Its sequences and delayed calls end before OnDestroy, so none of them resumes on a destroyed
  // owner.
  if (Engine* e = Engine::TryGet()) e->routines().StopOwner(&c);
  // A component that was never awoken gets no OnDestroy.
  if (c.awoken_) c.OnDestroy();
  c.destroyed_ = true;
}

int Scene::CollectDestroyed() {
  int freed = 0;
  // Hooks may mark more objects. If the OnDestroy of A marks B, the first round frees A, the
  // second frees B, and the result is 2.
  while (!pendingDestroy_.empty()) {
    std::vector<GameObject*> batch;
    batch.swap(pendingDestroy_);
    std::vector<GameObject*> doomed;
    for (GameObject* root : batch) {
      if (root->destroyed_) continue;
      root->transform().Walk([&](Transform& t) {
        GameObject& o = t.gameObject();
        // Parent and child may both be marked; this flag lets the child be collected once,
        // whichever comes first in the batch.
        if (!o.destroyed_) {
          o.destroyed_ = true;
          doomed.push_back(&o);
        }
      });
    }
    // Hooks first, while every object is still in place.
    for (GameObject* o : doomed) {
      // A copy, since a hook may change the object's own component list.
      std::vector<Component*> list;
      for (auto& c : o->components_) list.push_back(c.get());
      for (Component* c : list) DisableAndDestroy(*c, true);
    }
    std::unordered_set<GameObject*> set(doomed.begin(), doomed.end());
    for (GameObject* o : doomed) {
      Transform& t = o->transform();
      // Only a parent that survives needs its child list corrected; links between doomed objects
      // are simply dropped.
      if (t.parent_ && !set.count(&t.parent_->gameObject())) t.parent_->DetachChild(&t);
      t.parent_ = nullptr;
      t.children_.clear();
      o->lifetime_.reset();
    }
    // Every component of the doomed objects is marked destroyed: one sweep of each list.
    auto gone = [](Component* c) { return c && c->destroyed_; };
    auto sweep = [&](std::vector<Component*>& list) {
      list.erase(std::remove_if(list.begin(), list.end(), gone), list.end());
    };
    sweep(components_);
    sweep(waitingStart_);
    for (Pass* pass : {&fixedUpdates_, &updates_, &lateUpdates_}) {
      sweep(pass->joining);
      // During a pass the slots are emptied in place, so the index of the running walk still fits.
      if (passesRunning_) {
        for (Component*& c : pass->list) {
          if (gone(c)) {
            c = nullptr;
            pass->holes = true;
          }
        }
      } else {
        sweep(pass->list);
      }
    }
    auto end =
        std::remove_if(objects_.begin(), objects_.end(),
                       [&](const std::unique_ptr<GameObject>& o) { return set.count(o.get()); });
    // Counted before the erase, which invalidates `end`.
    freed += static_cast<int>(objects_.end() - end);
    objects_.erase(end, objects_.end());
  }
  return freed;
}

void Scene::Unload() {
  for (auto& o : objects_) {
    // Marking roots is enough, as CollectDestroyed walks down to their children.
    if (!o->transform().parent()) MarkForDestroy(*o);
  }
  CollectDestroyed();
  objects_.clear();
  components_.clear();
  waitingStart_.clear();
  for (Pass* pass : {&fixedUpdates_, &updates_, &lateUpdates_}) *pass = Pass{};
}

void Scene::TransferRoot(GameObject& root, Scene& to) {
  std::unordered_set<GameObject*> moving;
  // objects_ is flat, so the whole subtree is gathered first to tell movers from those that stay.
  root.transform().Walk([&](Transform& t) { moving.insert(&t.gameObject()); });
  std::vector<std::unique_ptr<GameObject>> kept;
  for (auto& o : objects_) {
    if (moving.count(o.get())) {
      for (auto& c : o->components_) {
        // Objects are visited in list order, so the moved components take new join numbers in that
        // order.
        Unregister(c.get());
        to.Register(c.get());
      }
      o->scene_ = &to;
      // Only ownership moves; the object keeps its address, so pointers to it stay good. `to` must
      // be a different scene, or this would grow the list being walked.
      to.objects_.push_back(std::move(o));
    } else {
      kept.push_back(std::move(o));
    }
  }
  objects_ = std::move(kept);
}

}  // namespace engine
