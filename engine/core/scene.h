#pragma once
// A loaded scene: it owns its objects and runs their components' per-frame hooks.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;
class GameObject;
class Transform;

class Scene {
 public:
  Scene(int buildIndex, std::string name);
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  ~Scene();

  int buildIndex() const { return buildIndex_; }
  const std::string& name() const { return name_; }
  bool loaded() const { return !building_; }

  GameObject& CreateObject(std::string name, Transform* parent = nullptr);
  // First object with this name in creation order.
  GameObject* Find(std::string_view name, bool includeInactive = false) const;
  std::vector<GameObject*> FindAll(std::string_view name, bool includeInactive = false) const;
  std::vector<GameObject*> FindWithTag(std::string_view tag, bool includeInactive = false) const;
  std::vector<GameObject*> roots() const;
  const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
  int objectCount() const { return static_cast<int>(objects_.size()); }
  int componentCount() const { return static_cast<int>(components_.size()); }

  // --- used by the engine's frame loop ---
  // Ends the build: Awake, then OnEnable, for every component of the active objects.
  void FinishBuild();
  void RunStarts();
  void RunFixedUpdate();
  void RunUpdate();
  void RunLateUpdate();
  template <class F>
  void ForEachActiveComponent(F&& f);
  // Frees objects whose destruction is due; returns how many went.
  int CollectDestroyed();
  // Tears every object down (OnDisable, OnDestroy) before the scene is dropped.
  void Unload();
  // Moves a root object and its children into another scene.
  void TransferRoot(GameObject& root, Scene& to);

 private:
  friend class Component;
  friend class GameObject;

  // The components a per-frame pass visits: started ones with that hook, in execution order.
  // Entries go null when a component leaves while the pass runs, and are swept before the next.
  struct Pass {
    std::vector<Component*> list;
    std::vector<Component*> joining;  // started while a pass ran; merged before the next
    bool holes = false;
  };

  static bool RunsBefore(const Component* a, const Component* b);
  static void InsertInOrder(std::vector<Component*>& list, Component* c);
  void Register(Component* c);
  void Unregister(Component* c);
  // Delivers OnEnable or OnDisable bookkeeping: a component waits for its Start only while it
  // is awoken and enabled, so a frame looks at the few about to start, not every switched-off
  // one (pooled cars and their lamps) that has yet to start.
  static void MarkEnableSent(Component& c, bool sent);
  void JoinPasses(Component* c);
  void LeavePasses(Component* c);
  void Settle(Pass& pass);
  template <class Hook>
  void RunPass(Pass& pass, unsigned char lacks, Hook hook);
  void MarkForDestroy(GameObject& object);
  void AwakeAndEnable(Component& c);
  void DisableAndDestroy(Component& c, bool sendDisable);
  static bool IsActiveAndEnabled(const Component& c);

  int buildIndex_;
  std::string name_;
  bool building_ = true;
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Component*> components_;    // sorted by execution order, then creation
  std::vector<Component*> waitingStart_;  // awoken, enabled, not yet started
  Pass fixedUpdates_, updates_, lateUpdates_;
  int passesRunning_ = 0;
  std::vector<GameObject*> pendingDestroy_;
};

template <class F>
void Scene::ForEachActiveComponent(F&& f) {
  std::vector<Component*> list = components_;
  for (Component* c : list) {
    if (IsActiveAndEnabled(*c)) f(*c);
  }
}

}  // namespace engine
