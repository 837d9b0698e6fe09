#include "engine/core/scene.h"

#include <algorithm>
#include <unordered_set>

#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"

namespace engine {

namespace {
bool RunsBefore(const Component* a, int orderA, const Component* b) {
  (void)a;
  return orderA < b->ExecutionOrder();
}
}  // namespace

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
  int order = c->ExecutionOrder();
  // Later components of the same order go after earlier ones: creation order is kept.
  auto it =
      std::upper_bound(components_.begin(), components_.end(), c,
                       [order](Component* x, Component* y) { return RunsBefore(x, order, y); });
  components_.insert(it, c);
}

void Scene::Unregister(Component* c) {
  auto it = std::find(components_.begin(), components_.end(), c);
  if (it != components_.end()) components_.erase(it);
}

void Scene::AwakeAndEnable(Component& c) {
  if (c.destroyed_) return;
  if (!c.awoken_) {
    c.awoken_ = true;
    c.Awake();
  }
  if (c.enabled_ && !c.enableSent_ && !c.destroyed_ && c.object_->activeInHierarchy()) {
    c.enableSent_ = true;
    c.OnEnable();
  }
}

bool Scene::IsActiveAndEnabled(const Component& c) { return c.isActiveAndEnabled(); }

void Scene::FinishBuild() {
  building_ = false;
  std::vector<Component*> list = components_;
  for (Component* c : list) {
    if (!c->awoken_ && !c->destroyed_ && c->object_->activeInHierarchy()) {
      c->awoken_ = true;
      c->Awake();
    }
  }
  for (Component* c : list) {
    if (c->awoken_ && c->enabled_ && !c->enableSent_ && !c->destroyed_ &&
        c->object_->activeInHierarchy()) {
      c->enableSent_ = true;
      c->OnEnable();
    }
  }
}

// Hooks may add components while a pass runs, so each pass works on a copy of the list.
void Scene::RunStarts() {
  std::vector<Component*> list = components_;
  for (Component* c : list) {
    if (c->awoken_ && !c->started_ && c->isActiveAndEnabled()) {
      c->started_ = true;
      c->Start();
    }
  }
}

void Scene::RunFixedUpdate() {
  std::vector<Component*> list = components_;
  for (Component* c : list) {
    if (c->started_ && c->isActiveAndEnabled()) c->FixedUpdate();
  }
}

void Scene::RunUpdate() {
  std::vector<Component*> list = components_;
  for (Component* c : list) {
    if (c->started_ && c->isActiveAndEnabled()) c->Update();
  }
}

void Scene::RunLateUpdate() {
  std::vector<Component*> list = components_;
  for (Component* c : list) {
    if (c->started_ && c->isActiveAndEnabled()) c->LateUpdate();
  }
}

void Scene::MarkForDestroy(GameObject& object) {
  if (object.pendingDestroy_ || object.destroyed_) return;
  object.pendingDestroy_ = true;
  pendingDestroy_.push_back(&object);
}

void Scene::DisableAndDestroy(Component& c, bool sendDisable) {
  if (c.destroyed_) return;
  if (sendDisable && c.enableSent_) {
    c.enableSent_ = false;
    c.OnDisable();
  }
  if (Engine* e = Engine::TryGet()) e->routines().StopOwner(&c);
  if (c.awoken_) c.OnDestroy();
  c.destroyed_ = true;
}

int Scene::CollectDestroyed() {
  int freed = 0;
  while (!pendingDestroy_.empty()) {
    std::vector<GameObject*> batch;
    batch.swap(pendingDestroy_);
    std::vector<GameObject*> doomed;
    for (GameObject* root : batch) {
      if (root->destroyed_) continue;
      root->transform().Walk([&](Transform& t) {
        GameObject& o = t.gameObject();
        if (!o.destroyed_) {
          o.destroyed_ = true;
          doomed.push_back(&o);
        }
      });
    }
    // Hooks first, while every object is still in place.
    for (GameObject* o : doomed) {
      std::vector<Component*> list;
      for (auto& c : o->components_) list.push_back(c.get());
      for (Component* c : list) DisableAndDestroy(*c, true);
    }
    std::unordered_set<GameObject*> set(doomed.begin(), doomed.end());
    ++GameObject::hierarchyVersion_;  // parents are cut below
    for (GameObject* o : doomed) {
      Transform& t = o->transform();
      if (t.parent_ && !set.count(&t.parent_->gameObject())) t.parent_->DetachChild(&t);
      t.parent_ = nullptr;
      t.children_.clear();
      for (auto& c : o->components_) Unregister(c.get());
      o->lifetime_.reset();
    }
    auto end =
        std::remove_if(objects_.begin(), objects_.end(),
                       [&](const std::unique_ptr<GameObject>& o) { return set.count(o.get()); });
    freed += static_cast<int>(objects_.end() - end);
    objects_.erase(end, objects_.end());
  }
  return freed;
}

void Scene::Unload() {
  for (auto& o : objects_) {
    if (!o->transform().parent()) MarkForDestroy(*o);
  }
  CollectDestroyed();
  objects_.clear();
  components_.clear();
}

void Scene::TransferRoot(GameObject& root, Scene& to) {
  std::unordered_set<GameObject*> moving;
  root.transform().Walk([&](Transform& t) { moving.insert(&t.gameObject()); });
  std::vector<std::unique_ptr<GameObject>> kept;
  for (auto& o : objects_) {
    if (moving.count(o.get())) {
      for (auto& c : o->components_) {
        Unregister(c.get());
        to.Register(c.get());
      }
      o->scene_ = &to;
      to.objects_.push_back(std::move(o));
    } else {
      kept.push_back(std::move(o));
    }
  }
  objects_ = std::move(kept);
}

}  // namespace engine
