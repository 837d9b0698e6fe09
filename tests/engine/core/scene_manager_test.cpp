/*
 * Checks when scene changes take effect and what outlives them. The fixture registers four scenes
 * that each build one named object and starts in "Splash", so a lookup by object name tells which
 * scene is loaded. Load requests only take hold once a frame has been stepped, so each test asks
 * for a scene, steps and then inspects the result.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "tests/support/scene_harness.h"

using namespace engine;
using testing_support::SceneHarness;

namespace {

class SceneManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    h.Register(1, "MainMenu", [](Scene& s) { s.CreateObject("Menu"); });
    h.Register(2, "Loading", [](Scene& s) { s.CreateObject("Loader"); });
    h.Register(3, "Highway", [](Scene& s) { s.CreateObject("Road"); });
    h.Register(-1, "Splash", [](Scene& s) { s.CreateObject("Logo"); });
    // Loads without waiting for a frame, so each test begins with the splash already active.
    h.engine().LoadSceneNow("Splash");
  }
  SceneHarness h;
};

TEST_F(SceneManagerTest, LoadHappensAtTheEndOfTheFrame) {
  // Static because a local class cannot use the automatic variables of the function around it. It
  // is reset below since it keeps its value if the test runs again.
  static int seenAfterCall;
  seenAfterCall = 0;
  class Loader : public Component {
   public:
    void Update() override {
      SceneManager::LoadScene(3);
      seenAfterCall = SceneManager::GetActiveScene().buildIndex();
    }
  };
  GameObject::Create("loader").AddComponent<Loader>();
  h.Step();
  EXPECT_EQ(seenAfterCall, -1) << "still the splash during the frame";
  EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 3);
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Highway");
  EXPECT_NE(h.Find("Road"), nullptr);
  EXPECT_EQ(h.Find("Logo"), nullptr);
}

TEST_F(SceneManagerTest, LoadByNameAndUnknownScenesAreRefused) {
  std::vector<std::string> errors;
  // The sink captures the local error list by reference, so the old one is put back before that
  // list goes out of scope.
  auto old = Log::SetSink([&](LogLevel, std::string_view m) { errors.emplace_back(m); });
  SceneManager::LoadScene(42);
  SceneManager::LoadScene("Nowhere");
  Log::SetSink(old);
  h.Step();
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Splash");
  // One error for the unknown index and one for the unknown name; the active scene stays as it
  // was.
  EXPECT_EQ(errors.size(), 2u);
  SceneManager::LoadScene("MainMenu");
  h.Step();
  EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 1);
}

TEST_F(SceneManagerTest, BackgroundLoadWaitsForActivation) {
  auto op = SceneManager::LoadSceneAsync(1);
  op->allowSceneActivation = false;
  h.Step(5);
  // Progress holds at 0.9 for as long as activation is withheld, however many frames pass.
  EXPECT_FLOAT_EQ(op->progress, 0.9f);
  EXPECT_FALSE(op->isDone);
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Splash");
  op->allowSceneActivation = true;
  h.Step();
  EXPECT_TRUE(op->isDone);
  EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 1);
}

TEST_F(SceneManagerTest, PersistentObjectsSurviveLoadsAndOthersAreTornDown) {
  // Counts teardowns through a pointer, because the component is gone by the time the result is
  // read. The pointer must be set before the object is destroyed, as OnDestroy does not test it.
  class Counter : public Component {
   public:
    int* destroyed = nullptr;
    void OnDestroy() override { ++*destroyed; }
  };
  static int keptDestroyed, droppedDestroyed;
  keptDestroyed = droppedDestroyed = 0;
  GameObject& kept = GameObject::Create("Music");
  // Never marked persistent itself; it survives because its parent is.
  GameObject::Create("Child", &kept.transform());
  kept.AddComponent<Counter>().destroyed = &keptDestroyed;
  GameObject::DontDestroyOnLoad(&kept);
  GameObject::Create("Temp").AddComponent<Counter>().destroyed = &droppedDestroyed;

  SceneManager::LoadScene(2);
  h.Step();
  // A second load shows that persistence is not used up by the first.
  SceneManager::LoadScene(1);
  h.Step();
  EXPECT_EQ(keptDestroyed, 0);
  EXPECT_EQ(droppedDestroyed, 1);
  EXPECT_NE(GameObject::Find("Music"), nullptr);
  EXPECT_NE(GameObject::Find("Child"), nullptr);
  EXPECT_EQ(GameObject::Find("Temp"), nullptr);
}

TEST_F(SceneManagerTest, ReloadingTheActiveSceneBuildsItAfresh) {
  SceneManager::LoadScene(3);
  h.Step();
  GameObject* first = h.Find("Road");
  // The new name marks this instance: had the reload kept the object, it would still be found
  // under that name.
  first->SetName("RoadMarked");
  SceneManager::LoadScene(SceneManager::GetActiveScene().buildIndex());
  h.Step();
  EXPECT_EQ(h.Find("RoadMarked"), nullptr);
  EXPECT_NE(h.Find("Road"), nullptr);
}

}  // namespace
