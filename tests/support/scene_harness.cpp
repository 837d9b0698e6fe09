#include "tests/support/scene_harness.h"

#include "engine/core/random.h"
#include "engine/core/time.h"

namespace testing_support {

SceneHarness::SceneHarness(float frameTime) : frameTime_(frameTime) {
  engine::Random::InitState(1);
}

SceneHarness::~SceneHarness() = default;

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
  double end = engine::Time::unscaledTime + seconds - 1e-9;
  while (engine::Time::unscaledTime < end) engine_.Frame(frameTime_);
}

engine::GameObject* SceneHarness::Find(std::string_view name) const {
  auto& scenes = const_cast<engine::Engine&>(engine_).scenes();
  if (engine::Scene* s = scenes.active()) {
    if (auto* o = s->Find(name, true)) return o;
  }
  return scenes.persistent().Find(name, true);
}

}  // namespace testing_support
