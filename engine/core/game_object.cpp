/*
 * Keeps each object's active state and component list, and passes activation changes down the
 * transform tree. A flag or parent change first refreshes the cached activeInHierarchy_ of the
 * subtree. Only if the object's own value flipped, and its scene is loaded, does
 * PropagateActivation go on to wake or disable components. Lookups try the active scene before the
 * persistent one, and destruction is handed to the scene or, when delayed, to the engine.
 */
#include "engine/core/game_object.h"

#include <algorithm>

#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"

namespace engine {

namespace {
long g_componentSequence = 0;
}

GameObject::GameObject(Scene& scene, std::string name)
    : scene_(&scene), name_(std::move(name)), transform_(*this) {}

// The scene unlinks the hierarchy before it frees objects, so nothing here touches others.
GameObject::~GameObject() = default;

void GameObject::SetLayer(int layer) {
  layer = std::clamp(layer, 0, 31);
  if (layer == layer_) return;
  layer_ = layer;
  ++layerChanges_;
}

// Reads the parent's cached value, so a parent must be updated before its children; that is why
// the recursion follows the assignment.
void GameObject::RefreshActiveInHierarchy() {
  const Transform* parent = transform_.parent();
  bool now = activeSelf_ && (!parent || parent->gameObject().activeInHierarchy_);
  if (now == activeInHierarchy_) return;  // the children depend on this object alone
  activeInHierarchy_ = now;
  for (Transform* t : transform_.children()) t->gameObject().RefreshActiveInHierarchy();
}

void GameObject::SetActive(bool active) {
  if (active == activeSelf_ || destroyed_) return;
  bool wasActive = activeInHierarchy();
  activeSelf_ = active;
  RefreshActiveInHierarchy();
  bool nowActive = activeInHierarchy();
  // Under an inactive parent, activeSelf_ can change while the effective state does not, and then
  // no callbacks run.
  if (wasActive != nowActive && scene_->loaded()) PropagateActivation(nowActive);
}

void GameObject::OnParentChanged(bool wasActive) {
  RefreshActiveInHierarchy();
  bool nowActive = activeInHierarchy();
  if (wasActive != nowActive && scene_->loaded() && !destroyed_) PropagateActivation(nowActive);
}

void GameObject::PropagateActivation(bool nowActive) {
  // Works on a copy of the pointers, because a callback may add components and reallocate
  // components_.
  std::vector<Component*> list;
  list.reserve(components_.size());
  for (auto& c : components_) list.push_back(c.get());
  for (Component* c : list) {
    if (nowActive) {
      scene_->AwakeAndEnable(*c);
    } else {
      // Pairs OnDisable with an earlier enable. The mark is updated before the call, so a nested
      // deactivation does not send OnDisable twice.
      if (c->enableSent_) {
        Scene::MarkEnableSent(*c, false);
        c->OnDisable();
      }
      if (Engine* e = Engine::TryGet()) e->routines().StopOwner(c);
    }
  }
  std::vector<Transform*> kids = transform_.children();
  for (Transform* t : kids) {
    GameObject& child = t->gameObject();
    if (child.activeSelf_ && !child.destroyed_) child.PropagateActivation(nowActive);
  }
}

void GameObject::Attach(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  // Owner and sequence are set before Register and AwakeAndEnable see the component. If the object
  // is inactive, waking waits until PropagateActivation reaches it.
  raw->object_ = this;
  raw->sequence_ = ++g_componentSequence;
  components_.push_back(std::move(c));
  scene_->Register(raw);
  if (scene_->loaded() && activeInHierarchy()) scene_->AwakeAndEnable(*raw);
}

void GameObject::SendMessage(std::string_view message) {
  if (!activeInHierarchy()) return;
  std::vector<Component*> list;
  for (auto& c : components_) list.push_back(c.get());
  for (Component* c : list) {
    if (!c->destroyed_) c->OnMessage(message);
  }
}

bool GameObject::FindInTreeImpl(bool includeInactive,
                                const std::function<bool(GameObject&)>& visit) {
  if (!includeInactive && !activeInHierarchy()) return false;
  // A true result ends the whole search, which is how GetComponentInChildren stops at its first
  // match; GetComponentsInChildren returns false to keep going.
  if (visit(*this)) return true;
  for (Transform* t : transform_.children()) {
    if (t->gameObject().FindInTreeImpl(includeInactive, visit)) return true;
  }
  return false;
}

GameObject* GameObject::Find(std::string_view name) {
  Engine* e = Engine::TryGet();
  if (!e) return nullptr;
  if (Scene* s = e->scenes().active()) {
    if (GameObject* o = s->Find(name)) return o;
  }
  return e->scenes().persistent().Find(name);
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
  auto all = FindGameObjectsWithTag(tag);
  return all.empty() ? nullptr : all.front();
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
  std::vector<GameObject*> out;
  Engine* e = Engine::TryGet();
  if (!e) return out;
  if (Scene* s = e->scenes().active()) out = s->FindWithTag(tag);
  for (GameObject* o : e->scenes().persistent().FindWithTag(tag)) out.push_back(o);
  return out;
}

GameObject& GameObject::Create(std::string name, Transform* parent) {
  if (parent) return parent->gameObject().scene().CreateObject(std::move(name), parent);
  return SceneManager::GetActiveScene().CreateObject(std::move(name));
}

// A delayed destroy goes through the engine's list, which calls back here without a delay once it
// is due. Null and already destroyed objects are ignored.
void GameObject::Destroy(GameObject* object, float delay) {
  if (!object || object->destroyed_) return;
  if (delay > 0.0f) {
    Engine::Get().DestroyLater(object, delay);
  } else {
    object->scene_->MarkForDestroy(*object);
  }
}

void GameObject::DontDestroyOnLoad(GameObject* object) {
  if (!object || object->destroyed_) return;
  // The whole tree moves together: given a child, this warns and transfers the child's root.
  GameObject& root = object->transform_.root()->gameObject();
  if (&root != object) Log::Warn("DontDestroyOnLoad on '", object->name_, "' keeps its root");
  Scene& persistent = Engine::Get().scenes().persistent();
  if (root.scene_ != &persistent) root.scene_->TransferRoot(root, persistent);
}

}  // namespace engine
