/*
 * Drives a real engine from a test. Constructing the harness fixes the random seed and the wall
 * clock, scenes are registered and then loaded by name, and time moves only through the stepping
 * calls. The seed and clock are global state, so harnesses with overlapping lifetimes would
 * disturb each other.
 */
#include "tests/support/scene_harness.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/platform/system_clock.h"

namespace testing_support {

SceneHarness::SceneHarness(float frameTime) : frameTime_(frameTime) {
  engine::Random::InitState(1);
  engine::SystemClock::SetFixed(engine::DateTime(2026, 12, 23, 16, 5, 9));
}

// Unpins the global clock so that later code doesn't inherit the fixed date.
SceneHarness::~SceneHarness() { engine::SystemClock::UseRealClock(); }

void SceneHarness::AdvanceRealTime(long long seconds) { engine::SystemClock::Advance(seconds); }

void SceneHarness::Register(int buildIndex, const std::string& name,
                            std::function<void(engine::Scene&)> builder) {
  engine_.scenes().Register(buildIndex, name, std::move(builder));
}

engine::Scene& SceneHarness::Load(const std::function<void(engine::Scene&)>& builder,
                                  int buildIndex, const std::string& name) {
  Register(buildIndex, name, builder);
  engine_.LoadSceneNow(name);
  return scene();
}

void SceneHarness::Step(int frames) { StepFrames(frames, frameTime_); }

void SceneHarness::StepFrames(int frames, float frameTime) {
  for (int i = 0; i < frames; ++i) engine_.Frame(frameTime);
}

void SceneHarness::StepSeconds(double seconds) {
  // The tiny slack stops rounding in the summed time from costing an extra frame; zero or negative
  // seconds run none.
  double end = engine::Time::unscaledTime + seconds - 1e-9;
  while (engine::Time::unscaledTime < end) engine_.Frame(frameTime_);
}

engine::GameObject* SceneHarness::Find(std::string_view name) const {
  auto& scenes = const_cast<engine::Engine&>(engine_).scenes();
  // No scene may be active yet. On duplicate names the active scene wins over the persistent one.
  if (engine::Scene* s = scenes.active()) {
    if (auto* o = s->Find(name, true)) return o;
  }
  return scenes.persistent().Find(name, true);
}

}  // namespace testing_support
