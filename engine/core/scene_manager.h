#pragma once
// Scene builders by build index and by name; loads happen at the end of the frame.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Scene;

using SceneBuilder = std::function<void(Scene&)>;

// A load in the background: it reaches progress 0.9 and waits there while
// allowSceneActivation is false, then activates at the end of a frame.
struct AsyncOperation {
  bool allowSceneActivation = true;
  float progress = 0.0f;
  bool isDone = false;
};

class SceneManager {
 public:
  SceneManager();
  ~SceneManager();

  // buildIndex < 0 registers a scene reachable by name only.
  void Register(int buildIndex, std::string name, SceneBuilder builder);
  bool Has(int buildIndex) const;
  bool Has(std::string_view name) const;

  // The game's calls; they act on the running engine.
  static void LoadScene(int buildIndex);
  static void LoadScene(std::string_view name);
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
  static Scene& GetActiveScene();

  // --- used by the engine ---
  Scene* active() const { return active_.get(); }
  Scene& persistent() { return *persistent_; }
  bool RequestLoad(int buildIndex, std::shared_ptr<AsyncOperation> op);
  bool RequestLoad(std::string_view name, std::shared_ptr<AsyncOperation> op);
  bool loadPending() const { return pending_.has_value(); }
  // Runs a pending load whose activation is allowed. Returns the new scene, if one loaded.
  Scene* ProcessPendingLoad(const std::function<void(Scene&)>& beforeUnload,
                            const std::function<void(Scene&)>& afterLoad);
  void UnloadAll();
  // The names of every object the registered scenes are built with, read from builds that are
  // never woken (no component hook runs), for checking names before a run.
  std::vector<std::string> ObjectNamesOfAllScenes() const;
  // A scene built from its registered builder but never woken (no component hook runs and it
  // is not loaded), for a look at what it holds; null for an unknown build index.
  std::unique_ptr<Scene> BuildUnwoken(int buildIndex) const;

 private:
  struct Entry {
    int buildIndex;
    std::string name;
    SceneBuilder builder;
  };
  struct Pending {
    const Entry* entry;
    std::shared_ptr<AsyncOperation> op;
  };
  const Entry* FindEntry(int buildIndex) const;
  const Entry* FindEntry(std::string_view name) const;
  Scene& Activate(const Entry& entry);

  std::vector<Entry> entries_;
  std::optional<Pending> pending_;
  std::unique_ptr<Scene> active_;
  std::unique_ptr<Scene> persistent_;
};

}  // namespace engine
