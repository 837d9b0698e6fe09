#pragma once
// A scene object: a name, a tag, a physics layer, an active flag, a transform, components.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/transform.h"

namespace engine {

class Component;
class Scene;

class GameObject {
 public:
  GameObject(Scene& scene, std::string name);
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void SetLayer(int layer);
  // Counts every change of any object's layer, so the physics world looks at its colliders'
  // layers only on the steps after one moved.
  static unsigned long layerChanges() { return layerChanges_; }

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  Scene& scene() const { return *scene_; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);
  // True from the moment Destroy took effect; the object is about to be freed.
  bool destroyed() const { return destroyed_; }
  bool pendingDestroy() const { return pendingDestroy_; }

  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *c;
    Attach(std::move(c));
    return ref;
  }
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    return out;
  }
  // Searches this object and its descendants depth first; inactive ones only when asked.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) {
    T* found = nullptr;
    FindInTree(includeInactive, [&](GameObject& o) {
      if (!found) found = o.GetComponent<T>();
      return found != nullptr;
    });
    return found;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) {
    std::vector<T*> out;
    FindInTree(includeInactive, [&](GameObject& o) {
      for (T* t : o.GetComponents<T>()) out.push_back(t);
      return false;
    });
    return out;
  }
  template <class T>
  T* GetComponentInParent() {
    for (Transform* t = &transform_; t; t = t->parent()) {
      if (T* c = t->gameObject().GetComponent<T>()) return c;
    }
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Delivers a named message to OnMessage of every component of this object.
  void SendMessage(std::string_view message);

  // A weak token that expires when the object is destroyed; see Ref.
  std::weak_ptr<void> lifetime() const { return lifetime_; }

  // Searches the loaded scenes (active objects only), like a player-facing lookup would.
  static GameObject* Find(std::string_view name);
  static GameObject* FindWithTag(std::string_view tag);
  static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);
  // Creates an object in the active scene.
  static GameObject& Create(std::string name, Transform* parent = nullptr);
  // Takes effect at the end of the frame, or after delay seconds of game time.
  static void Destroy(GameObject* object, float delay = 0.0f);
  // Keeps a root object (and its children) alive across scene loads.
  static void DontDestroyOnLoad(GameObject* object);

 private:
  friend class Transform;
  friend class Scene;

  void Attach(std::unique_ptr<Component> c);
  void OnParentChanged(bool wasActive);
  // Brings the kept activeInHierarchy of this subtree up to date after a flag or parent change.
  void RefreshActiveInHierarchy();
  // Delivers activation changes to this subtree; stops where a child is itself inactive.
  void PropagateActivation(bool nowActive);
  template <class F>
  void FindInTree(bool includeInactive, F&& visit);
  bool FindInTreeImpl(bool includeInactive, const std::function<bool(GameObject&)>& visit);

  Scene* scene_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  // activeInHierarchy is asked for every component several times a frame and changes rarely, so
  // it is kept, and only the subtree whose flag or parent changed is brought up to date.
  bool activeInHierarchy_ = true;
  bool destroyed_ = false;
  bool pendingDestroy_ = false;
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
  std::shared_ptr<int> lifetime_ = std::make_shared<int>(0);
  static inline unsigned long layerChanges_ = 0;
};

template <class F>
void GameObject::FindInTree(bool includeInactive, F&& visit) {
  FindInTreeImpl(includeInactive, std::function<bool(GameObject&)>(std::forward<F>(visit)));
}

// A reference to a component or object that reads as null once its object is destroyed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T* target) { Set(target); }  // NOLINT: converts like a pointer
  Ref& operator=(T* target) {
    Set(target);
    return *this;
  }
  T* get() const { return token_.expired() ? nullptr : target_; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }

 private:
  void Set(T* target) {
    target_ = target;
    if constexpr (std::is_same_v<T, GameObject>) {
      token_ = target ? target->lifetime() : std::weak_ptr<void>();
    } else {
      token_ = target ? target->gameObject().lifetime() : std::weak_ptr<void>();
    }
  }
  T* target_ = nullptr;
  std::weak_ptr<void> token_;
};

}  // namespace engine
