#pragma once
// The frame loop. One frame: platform events (delivered by the backend before Frame) → fixed
// steps (systems' physics, then FixedUpdate) → Update → timed sequences and delayed calls →
// LateUpdate → render → end of frame (destroys, scene loads, profile flush).
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/routine_scheduler.h"
#include "engine/core/scene_manager.h"

namespace engine {

class GameObject;
class Scene;

// A module that follows the frame loop without being a component: physics, rendering, audio,
// UI layout, the profile's end-of-frame commit.
class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  virtual void FixedStep(float /*dt*/) {}       // before the components' FixedUpdate
  virtual void AfterFixedStep(float /*dt*/) {}  // after it (contact events)
  virtual void BeforeUpdate() {}                // input
  virtual void AfterLateUpdate() {}             // UI layout, audio, transforms for rendering
  virtual void Render(float /*interpolation*/) {}
  virtual void EndOfFrame() {}
  virtual void OnSceneUnloading(Scene&) {}
  virtual void OnSceneLoaded(Scene&) {}
  virtual void OnApplicationFocus(bool) {}
  virtual void OnApplicationPause(bool) {}
  virtual void OnApplicationQuit() {}
};

class Engine {
 public:
  Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  // The running engine; there is one per process at a time.
  static Engine& Get();
  static Engine* TryGet();

  SceneManager& scenes() { return scenes_; }
  RoutineScheduler& routines() { return routines_; }

  void AddSystem(EngineSystem* system);
  void RemoveSystem(EngineSystem* system);
  // The first system of that kind, or null.
  template <class T>
  T* FindSystem() const {
    for (EngineSystem* s : systems_) {
      if (T* t = dynamic_cast<T*>(s)) return t;
    }
    return nullptr;
  }

  // Runs one whole frame of the given real duration.
  void Frame(float realDelta);
  // The interpolation fraction of the last frame's fixed steps, for rendering.
  float interpolation() const { return interpolation_; }

  void SendApplicationFocus(bool hasFocus);
  void SendApplicationPause(bool paused);
  // Asks the loop to end after this frame; OnApplicationQuit is delivered once.
  void Quit(int exitCode = 0);
  bool quitRequested() const { return quitRequested_; }
  int exitCode() const { return exitCode_; }
  // Delivers OnApplicationQuit to components and systems (the loop calls this once).
  void SendApplicationQuit();

  void DestroyLater(GameObject* object, float delay);

  // Loads a scene right away, outside the frame (start-up, tests). False if it is unknown.
  bool LoadSceneNow(int buildIndex);
  bool LoadSceneNow(std::string_view name);

 private:
  template <class F>
  void ForEachScene(F&& f);
  void ProcessSceneLoad();

  SceneManager scenes_;
  RoutineScheduler routines_;
  std::vector<EngineSystem*> systems_;
  double accumulator_ = 0.0;
  float interpolation_ = 0.0f;
  bool quitRequested_ = false;
  bool quitSent_ = false;
  int exitCode_ = 0;
  struct DelayedDestroy {
    std::weak_ptr<void> token;
    GameObject* object;
    double due;
  };
  std::vector<DelayedDestroy> delayedDestroys_;
};

}  // namespace engine
