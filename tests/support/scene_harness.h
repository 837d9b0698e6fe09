#pragma once
// Runs real scenes headless for tests: build a scene, step frames of a chosen length, find
// objects by name (inactive ones too).
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"

namespace testing_support {

class SceneHarness {
 public:
  explicit SceneHarness(float frameTime = 1.0f / 60.0f);
  ~SceneHarness();

  engine::Engine& engine() { return engine_; }
  engine::Scene& scene() { return engine::SceneManager::GetActiveScene(); }

  // Registers a scene and loads it at once.
  engine::Scene& Load(const std::function<void(engine::Scene&)>& builder, int buildIndex = 3,
                      const std::string& name = "TestScene");
  void Register(int buildIndex, const std::string& name,
                std::function<void(engine::Scene&)> builder);

  void Step(int frames = 1);
  void StepFrames(int frames, float frameTime);
  // Steps whole frames until at least this much real time has passed.
  void StepSeconds(double seconds);
  float frameTime() const { return frameTime_; }
  // The wall clock (fuel, daily bonus) is pinned to 2026-12-23 16:05:09 for every test; this
  // moves it on without running frames, as if the player had been away.
  void AdvanceRealTime(long long seconds);

  engine::GameObject* Find(std::string_view name) const;
  template <class T>
  T* FindComponent(std::string_view name) const {
    engine::GameObject* o = Find(name);
    return o ? o->GetComponent<T>() : nullptr;
  }

 private:
  float frameTime_;
  engine::Engine engine_;
};

}  // namespace testing_support
