/*
 * Advances the clocks, then takes the registered systems, the persistent scene and the active
 * scene through a fixed order of phases each frame. accumulator_ carries timing state from one
 * frame to the next. Delayed destroys that have come due are handed on before rendering, and a
 * requested scene load is processed after it. The newest engine sits in a global pointer, through
 * which static helpers such as GameObject::Find reach it.
 */
#include "engine/core/engine.h"

#include <algorithm>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"

namespace engine {

namespace {
Engine* g_current = nullptr;
}

Engine::Engine() {
  if (g_current) Log::Warn("a second engine replaces the running one");
  g_current = this;
  Time::Reset();
}

// Unloading comes first so that code it triggers can still reach the engine through TryGet. The
// pointer is cleared only if no newer engine has taken it over.
Engine::~Engine() {
  scenes_.UnloadAll();
  if (g_current == this) g_current = nullptr;
}

Engine& Engine::Get() {
  if (!g_current) {
    Log::Error("no engine is running");
    std::terminate();
  }
  return *g_current;
}

Engine* Engine::TryGet() { return g_current; }

// The engine keeps a bare pointer and calls it every frame, so a system must be removed before it
// is freed. A repeated add is ignored, which avoids doubled callbacks.
void Engine::AddSystem(EngineSystem* system) {
  if (std::find(systems_.begin(), systems_.end(), system) == systems_.end())
    systems_.push_back(system);
}

void Engine::RemoveSystem(EngineSystem* system) {
  systems_.erase(std::remove(systems_.begin(), systems_.end(), system), systems_.end());
}

template <class F>
void Engine::ForEachScene(F&& f) {
  f(scenes_.persistent());
  if (Scene* s = scenes_.active()) f(*s);
}

void Engine::Frame(float realDelta) {
  FrameTiming t = ComputeFrameTiming(accumulator_, realDelta, Time::timeScale, Time::fixedDeltaTime,
                                     Time::maximumDeltaTime);
  accumulator_ = t.accumulator;
  ++Time::frameCount;
  Time::unscaledDeltaTime = t.unscaledDelta;
  Time::unscaledTime += t.unscaledDelta;
  Time::time += t.scaledDelta;

  ForEachScene([](Scene& s) { s.RunStarts(); });

  for (int i = 0; i < t.fixedSteps; ++i) {
    Time::inFixedStep = true;
    Time::deltaTime = Time::fixedDeltaTime;
    Time::fixedTime += Time::fixedDeltaTime;
    for (EngineSystem* sys : systems_) sys->FixedStep(Time::fixedDeltaTime);
    ForEachScene([](Scene& s) { s.RunFixedUpdate(); });
    for (EngineSystem* sys : systems_) sys->AfterFixedStep(Time::fixedDeltaTime);
    Time::inFixedStep = false;
  }

  // The fixed steps may have left deltaTime at the step length; Update code needs the frame's own.
  Time::deltaTime = t.scaledDelta;
  for (EngineSystem* sys : systems_) sys->BeforeUpdate();
  // Repeated so that components added during the fixed steps can start before RunUpdate.
  ForEachScene([](Scene& s) { s.RunStarts(); });
  ForEachScene([](Scene& s) { s.RunUpdate(); });
  routines_.Tick();
  ForEachScene([](Scene& s) { s.RunLateUpdate(); });
  for (EngineSystem* sys : systems_) sys->AfterLateUpdate();

  // Destroys that are due take effect before the frame is drawn.
  double now = Time::time;
  // The token is tested before the pointer is used, since the object may already be freed. The
  // 1e-6 absorbs rounding: a due time of 2.0 counts as reached at 1.9999995. The erase below uses
  // the same test, so an entry goes in the pass that acts on it.
  for (auto& d : delayedDestroys_) {
    if (!d.token.expired() && now + 1e-6 >= d.due) GameObject::Destroy(d.object);
  }
  std::erase_if(delayedDestroys_, [now](const DelayedDestroy& d) {
    return d.token.expired() || now + 1e-6 >= d.due;
  });
  ForEachScene([](Scene& s) { s.CollectDestroyed(); });

  interpolation_ = t.interpolation;
  for (EngineSystem* sys : systems_) sys->Render(interpolation_);

  ProcessSceneLoad();
  for (EngineSystem* sys : systems_) sys->EndOfFrame();
}

void Engine::ProcessSceneLoad() {
  scenes_.ProcessPendingLoad(
      [this](Scene& old) {
        for (EngineSystem* sys : systems_) sys->OnSceneUnloading(old);
      },
      [this](Scene& loaded) {
        for (EngineSystem* sys : systems_) sys->OnSceneLoaded(loaded);
      });
}

bool Engine::LoadSceneNow(int buildIndex) {
  if (!scenes_.RequestLoad(buildIndex, nullptr)) return false;
  ProcessSceneLoad();
  return true;
}

bool Engine::LoadSceneNow(std::string_view name) {
  if (!scenes_.RequestLoad(name, nullptr)) return false;
  ProcessSceneLoad();
  return true;
}

void Engine::SendApplicationFocus(bool hasFocus) {
  ForEachScene([&](Scene& s) {
    s.ForEachActiveComponent([&](Component& c) { c.OnApplicationFocus(hasFocus); });
  });
  for (EngineSystem* sys : systems_) sys->OnApplicationFocus(hasFocus);
}

void Engine::SendApplicationPause(bool paused) {
  ForEachScene([&](Scene& s) {
    s.ForEachActiveComponent([&](Component& c) { c.OnApplicationPause(paused); });
  });
  for (EngineSystem* sys : systems_) sys->OnApplicationPause(paused);
}

// The first code wins: Quit(3) followed by Quit(0) leaves 3.
void Engine::Quit(int exitCode) {
  if (!quitRequested_) exitCode_ = exitCode;
  quitRequested_ = true;
}

void Engine::SendApplicationQuit() {
  if (quitSent_) return;
  // Set before delivery, so a handler that calls back in cannot start a second round.
  quitSent_ = true;
  ForEachScene(
      [](Scene& s) { s.ForEachActiveComponent([](Component& c) { c.OnApplicationQuit(); }); });
  for (EngineSystem* sys : systems_) sys->OnApplicationQuit();
}

void Engine::DestroyLater(GameObject* object, float delay) {
  // Counted in scaled game time: at time 10, a delay of 2.5 is due at 12.5.
  delayedDestroys_.push_back({object->lifetime(), object, Time::time + delay});
}

}  // namespace engine
