/*
 * Maps build indexes and names to scene builders and swaps the active scene on request. A request
 * only records a pending load; ProcessPendingLoad later unloads the active scene, then builds and
 * wakes the next. The persistent scene stands outside these swaps and is emptied only by
 * UnloadAll. A pending load points into entries_, so no scene may be registered between the
 * request and the load.
 */
#include "engine/core/scene_manager.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"

namespace engine {

SceneManager::SceneManager() : persistent_(std::make_unique<Scene>(-1, "DontDestroyOnLoad")) {
  // Nothing is in it yet, so this only ends the build state and makes loaded() true.
  persistent_->FinishBuild();
}

SceneManager::~SceneManager() { UnloadAll(); }

void SceneManager::Register(int buildIndex, std::string name, SceneBuilder builder) {
  for (auto& e : entries_) {
    // A match on either key replaces the entry in place. Negative indexes never match each other,
    // so two scenes registered with -1 coexist under different names.
    if ((buildIndex >= 0 && e.buildIndex == buildIndex) || e.name == name) {
      e = Entry{buildIndex, std::move(name), std::move(builder)};
      return;
    }
  }
  entries_.push_back(Entry{buildIndex, std::move(name), std::move(builder)});
}

const SceneManager::Entry* SceneManager::FindEntry(int buildIndex) const {
  for (auto& e : entries_) {
    if (buildIndex >= 0 && e.buildIndex == buildIndex) return &e;
  }
  return nullptr;
}

const SceneManager::Entry* SceneManager::FindEntry(std::string_view name) const {
  for (auto& e : entries_) {
    if (e.name == name) return &e;
  }
  return nullptr;
}

bool SceneManager::Has(int buildIndex) const { return FindEntry(buildIndex) != nullptr; }
bool SceneManager::Has(std::string_view name) const { return FindEntry(name) != nullptr; }

bool SceneManager::RequestLoad(int buildIndex, std::shared_ptr<AsyncOperation> op) {
  const Entry* e = FindEntry(buildIndex);
  if (!e) {
    Log::Error("no scene has build index ", buildIndex);
    return false;
  }
  // The last request before the load wins; an operation it displaces is not completed.
  pending_ = Pending{e, std::move(op)};
  return true;
}

bool SceneManager::RequestLoad(std::string_view name, std::shared_ptr<AsyncOperation> op) {
  const Entry* e = FindEntry(name);
  if (!e) {
    Log::Error("no scene is named '", name, "'");
    return false;
  }
  pending_ = Pending{e, std::move(op)};
  return true;
}

void SceneManager::LoadScene(int buildIndex) {
  Engine::Get().scenes().RequestLoad(buildIndex, nullptr);
}
void SceneManager::LoadScene(std::string_view name) {
  Engine::Get().scenes().RequestLoad(name, nullptr);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
  auto op = std::make_shared<AsyncOperation>();
  // For an unknown index the operation is still returned, with progress 0 and isDone false.
  Engine::Get().scenes().RequestLoad(buildIndex, op);
  return op;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
  auto op = std::make_shared<AsyncOperation>();
  Engine::Get().scenes().RequestLoad(name, op);
  return op;
}

Scene& SceneManager::GetActiveScene() {
  SceneManager& m = Engine::Get().scenes();
  return m.active_ ? *m.active_ : *m.persistent_;
}

Scene& SceneManager::Activate(const Entry& entry) {
  // Made active before the builder runs, so GetActiveScene already gives the new scene to the
  // builder and to Awake.
  active_ = std::make_unique<Scene>(entry.buildIndex, entry.name);
  if (entry.builder) entry.builder(*active_);
  active_->FinishBuild();
  return *active_;
}

Scene* SceneManager::ProcessPendingLoad(const std::function<void(Scene&)>& beforeUnload,
                                        const std::function<void(Scene&)>& afterLoad) {
  if (!pending_) return nullptr;
  // The request stays pending, so this is tested again on the next call.
  if (pending_->op && !pending_->op->allowSceneActivation) {
    pending_->op->progress = 0.9f;
    return nullptr;
  }
  // Taken out before any hook runs, so a load requested during unload or Awake is kept for the
  // next call.
  Pending p = *pending_;
  pending_.reset();
  if (active_) {
    if (beforeUnload) beforeUnload(*active_);
    // Unloaded while still active, so its teardown hooks can reach it through GetActiveScene.
    active_->Unload();
    active_.reset();
  }
  Scene& s = Activate(*p.entry);
  if (p.op) {
    p.op->progress = 1.0f;
    p.op->isDone = true;
  }
  if (afterLoad) afterLoad(s);
  return &s;
}

std::vector<std::string> SceneManager::ObjectNamesOfAllScenes() const {
  std::vector<std::string> names;
  for (const Entry& e : entries_) {
    // Without FinishBuild its components stay unwoken, and its destructor then sends them no
    // OnDestroy.
    Scene scratch(e.buildIndex, e.name);
    if (e.builder) e.builder(scratch);
    for (auto& o : scratch.objects()) names.push_back(o->name());
  }
  return names;
}

std::unique_ptr<Scene> SceneManager::BuildUnwoken(int buildIndex) const {
  const Entry* e = FindEntry(buildIndex);
  if (!e) return nullptr;
  auto scene = std::make_unique<Scene>(e->buildIndex, e->name);
  if (e->builder) e->builder(*scene);
  return scene;
}

void SceneManager::UnloadAll() {
  pending_.reset();
  // The active scene goes first, so its teardown hooks still find the persistent objects in place.
  if (active_) active_->Unload();
  active_.reset();
  if (persistent_) persistent_->Unload();
}

}  // namespace engine
