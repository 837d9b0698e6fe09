#pragma once
// A behaviour attached to a scene object. The engine calls its hooks in this order: Awake
// (once, when its object is first active), OnEnable, Start (before its first Update), then every
// frame FixedUpdate (per fixed step), Update and LateUpdate; OnDisable when it or its object is
// switched off; OnDestroy when it goes away.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/routine.h"

namespace engine {

class GameObject;
class Transform;
class Collider;
struct Collision;

class Component {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  GameObject& gameObject() const { return *object_; }
  Transform& transform() const;
  const std::string& name() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;

  template <class T>
  T* GetComponent() const;

  // Components with a lower order run each hook before those with a higher one; equal orders
  // run in creation order. A component that must come "before any other" returns a negative.
  virtual int ExecutionOrder() const { return 0; }

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // A component that does not override a per-frame hook lands in the base version once and is
  // then left out of that pass: most components (meshes, colliders, widgets) have none.
  virtual void FixedUpdate() { lacksHooks_ |= kLacksFixedUpdate; }
  virtual void Update() { lacksHooks_ |= kLacksUpdate; }
  virtual void LateUpdate() { lacksHooks_ |= kLacksLateUpdate; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  virtual void OnTriggerEnter(Collider&) {}
  virtual void OnTriggerStay(Collider&) {}
  virtual void OnTriggerExit(Collider&) {}
  virtual void OnCollisionEnter(const Collision&) {}
  virtual void OnCollisionExit(const Collision&) {}

  virtual void OnApplicationFocus(bool /*hasFocus*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

  // The game's named messages ("ChangeLines", "SpeedUp", ...), sent with SendMessage.
  virtual void OnMessage(std::string_view /*message*/) {}

  // Timed sequences owned by this component; they stop when its object is deactivated or
  // destroyed.
  RoutineId StartCoroutine(Routine routine);
  void StopCoroutine(RoutineId id);
  void StopAllCoroutines();

  // Delayed calls in game seconds, cancelled with their owner like sequences.
  void Invoke(std::string name, std::function<void()> fn, float delay);
  void InvokeRepeating(std::string name, std::function<void()> fn, float delay, float rate);
  void CancelInvoke();
  void CancelInvoke(const std::string& name);
  bool IsInvoking(const std::string& name) const;

 private:
  friend class GameObject;
  friend class Scene;

  static constexpr unsigned char kLacksFixedUpdate = 1;
  static constexpr unsigned char kLacksUpdate = 2;
  static constexpr unsigned char kLacksLateUpdate = 4;

  GameObject* object_ = nullptr;
  long sequence_ = 0;  // creation order across the process
  // Where the scene runs it: the execution order and when it joined the scene, kept so the
  // scene's lists sort without asking the component again.
  int order_ = 0;
  long joined_ = 0;
  unsigned char lacksHooks_ = 0;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enableSent_ = false;  // OnEnable delivered and OnDisable not yet
  bool destroyed_ = false;
};

}  // namespace engine

#include "engine/core/game_object.h"

namespace engine {
template <class T>
T* Component::GetComponent() const {
  return object_->GetComponent<T>();
}
}  // namespace engine
