/*
 * Forwards a component's calls to its scene object and to the engine's routines, adding checks on
 * the component's own state. Sequences and delayed calls are filed under this as their owner,
 * which is how they are later stopped together. Methods that reach the object dereference object_
 * without a test, so it must be set first.
 */
#include "engine/core/component.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"

namespace engine {

Transform& Component::transform() const { return object_->transform(); }
const std::string& Component::name() const { return object_->name(); }

bool Component::isActiveAndEnabled() const {
  return enabled_ && !destroyed_ && object_->activeInHierarchy();
}

// A component that is destroyed, not yet awake or on an inactive object only has its flag changed.
// Otherwise enableSent_ is tested to keep the hooks paired, so OnEnable is not sent twice without
// an OnDisable between.
void Component::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  if (destroyed_ || !awoken_ || !object_->activeInHierarchy()) return;
  if (enabled && !enableSent_) {
    // Marked before the hook runs, so a hook that calls SetEnabled again finds the new state.
    Scene::MarkEnableSent(*this, true);
    OnEnable();
  } else if (!enabled && enableSent_) {
    Scene::MarkEnableSent(*this, false);
    OnDisable();
  }
}

RoutineId Component::StartCoroutine(Routine routine) {
  if (!object_->activeInHierarchy() || destroyed_) {
    Log::Warn("sequence not started: '", object_->name(), "' is inactive");
    // 0 stands for no sequence, and StopCoroutine ignores it.
    return 0;
  }
  return Engine::Get().routines().Start(this, std::move(routine));
}

void Component::StopCoroutine(RoutineId id) {
  if (id) Engine::Get().routines().Stop(id);
}

void Component::StopAllCoroutines() { Engine::Get().routines().StopOwner(this); }

void Component::Invoke(std::string name, std::function<void()> fn, float delay) {
  if (!object_->activeInHierarchy() || destroyed_) return;
  Engine::Get().routines().Invoke(this, std::move(name), std::move(fn), delay, 0.0f);
}

void Component::InvokeRepeating(std::string name, std::function<void()> fn, float delay,
                                float rate) {
  if (!object_->activeInHierarchy() || destroyed_) return;
  Engine::Get().routines().Invoke(this, std::move(name), std::move(fn), delay, rate);
}

void Component::CancelInvoke() { Engine::Get().routines().CancelInvoke(this); }

void Component::CancelInvoke(const std::string& name) {
  Engine::Get().routines().CancelInvoke(this, name);
}

bool Component::IsInvoking(const std::string& name) const {
  return Engine::Get().routines().IsInvoking(this, name);
}

}  // namespace engine
