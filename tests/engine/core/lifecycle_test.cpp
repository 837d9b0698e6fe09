/*
 * Drives small scenes through a harness and checks which component hooks run, and in what order,
 * as scenes are built, stepped, switched off and torn down. Recorder components append a line to
 * one shared log from each hook, and a test compares the lines gathered since it last emptied that
 * log. Most cases therefore follow one rhythm: load a scene, empty the log, change something or
 * step frames, then compare. Other cases use local components that act from inside a hook, or
 * query activity flags, tags and lookups directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/scene_harness.h"

using namespace engine;
using testing_support::SceneHarness;

namespace {

// Shared by all recorders, so the position of an entry gives the order across objects and not just
// within one component.
std::vector<std::string> g_log;

// Overrides each hook the log tests care about and writes "label.Hook", for example "a.Awake". The
// order passed in is what ExecutionOrder reports; at the default of 0, recorders are expected to
// run in creation order.
class Recorder : public Component {
 public:
  explicit Recorder(std::string label, int order = 0) : label_(std::move(label)), order_(order) {}
  int ExecutionOrder() const override { return order_; }
  void Awake() override { g_log.push_back(label_ + ".Awake"); }
  void OnEnable() override { g_log.push_back(label_ + ".OnEnable"); }
  void Start() override { g_log.push_back(label_ + ".Start"); }
  void Update() override { g_log.push_back(label_ + ".Update"); }
  void FixedUpdate() override { g_log.push_back(label_ + ".FixedUpdate"); }
  void LateUpdate() override { g_log.push_back(label_ + ".LateUpdate"); }
  void OnDisable() override { g_log.push_back(label_ + ".OnDisable"); }
  void OnDestroy() override { g_log.push_back(label_ + ".OnDestroy"); }
  void OnMessage(std::string_view m) override { g_log.push_back(label_ + "." + std::string(m)); }

 private:
  std::string label_;
  int order_;
};

class LifecycleTest : public ::testing::Test {
 protected:
  // The log is global and outlives the fixture, so entries left by an earlier test have to go
  // before this one starts.
  void SetUp() override { g_log.clear(); }
  // Returns the entries and leaves the log empty in one move. Each expectation thus covers only
  // what happened since the previous call, and calling it without using the result discards setup
  // noise.
  std::vector<std::string> Take() { return std::exchange(g_log, {}); }
  SceneHarness h{0.02f};  // one fixed step per frame
};

// Hooks go pass by pass over all components, not object by object: both Awakes come before either
// OnEnable. Loading stops after OnEnable; Start waits for the first step, where it precedes even
// FixedUpdate.
TEST_F(LifecycleTest, BuildRunsAwakeThenEnableThenStartBeforeFirstUpdate) {
  h.Load([](Scene& s) {
    s.CreateObject("a").AddComponent<Recorder>("a");
    s.CreateObject("b").AddComponent<Recorder>("b");
  });
  EXPECT_EQ(Take(), (std::vector<std::string>{"a.Awake", "b.Awake", "a.OnEnable", "b.OnEnable"}));
  h.Step();
  EXPECT_EQ(Take(),
            (std::vector<std::string>{"a.Start", "b.Start", "a.FixedUpdate", "b.FixedUpdate",
                                      "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
}

TEST_F(LifecycleTest, NegativeExecutionOrderComesBeforeAnyOther) {
  h.Load([](Scene& s) {
    s.CreateObject("late").AddComponent<Recorder>("late");
    // Created second, but -100 sorts ahead of the default 0, so creation order decides only
    // between equal values.
    s.CreateObject("first").AddComponent<Recorder>("first", -100);
  });
  auto log = Take();
  // Must be an ASSERT: the indexing below would read past the end of a shorter log.
  ASSERT_GE(log.size(), 2u);
  EXPECT_EQ(log[0], "first.Awake");
  EXPECT_EQ(log[1], "late.Awake");
}

TEST_F(LifecycleTest, InactiveObjectWakesOnlyWhenFirstActivated) {
  GameObject* obj = nullptr;
  h.Load([&](Scene& s) {
    obj = &s.CreateObject("sleeper");
    obj->AddComponent<Recorder>("s");
    // Switched off while the scene is still being built, before the load hands out Awake, so the
    // component stays silent through the load and three frames.
    obj->SetActive(false);
  });
  h.Step(3);
  EXPECT_TRUE(Take().empty());
  // Awake and OnEnable run inside this call, which is why the log is checked without a step.
  obj->SetActive(true);
  EXPECT_EQ(Take(), (std::vector<std::string>{"s.Awake", "s.OnEnable"}));
  obj->SetActive(false);
  obj->SetActive(true);
  // Awake belongs to the first activation only; later switches give just the OnDisable and
  // OnEnable pair.
  EXPECT_EQ(Take(), (std::vector<std::string>{"s.OnDisable", "s.OnEnable"}));
}

// An object counts as active in the hierarchy when its own flag and those of all its ancestors are
// on. The steps change a flag two levels up, then the parent link, then both in a longer chain.
TEST_F(LifecycleTest, ActiveInHierarchyFollowsEveryFlagAndParentChangeAboveIt) {
  GameObject *root = nullptr, *middle = nullptr, *leaf = nullptr, *off = nullptr;
  h.Load([&](Scene& s) {
    root = &s.CreateObject("root");
    middle = &s.CreateObject("middle", &root->transform());
    leaf = &s.CreateObject("leaf", &middle->transform());
    off = &s.CreateObject("off");
    off->SetActive(false);
  });
  // Each step asks first, so an answer kept from before a change would show.
  EXPECT_TRUE(leaf->activeInHierarchy());
  root->SetActive(false);
  EXPECT_FALSE(leaf->activeInHierarchy());
  EXPECT_FALSE(middle->activeInHierarchy());
  root->SetActive(true);
  EXPECT_TRUE(leaf->activeInHierarchy());
  // Moves leaf out of the active root branch to below an inactive object. Its own flag is
  // untouched, yet the answer must flip.
  leaf->transform().SetParent(&off->transform());
  EXPECT_FALSE(leaf->activeInHierarchy());
  off->SetActive(true);
  EXPECT_TRUE(leaf->activeInHierarchy());
  // The chain is now off, leaf, middle. This makes no cycle, because leaf left middle a few steps
  // earlier. Switching off the top must reach middle through two links.
  middle->transform().SetParent(&leaf->transform());
  off->SetActive(false);
  EXPECT_FALSE(middle->activeInHierarchy());
  // With no parent, only the object's own flag counts, and middle was never switched off itself.
  middle->transform().SetParent(nullptr);
  EXPECT_TRUE(middle->activeInHierarchy());
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesChildrenButKeepsTheirOwnFlag) {
  GameObject *parent = nullptr, *child = nullptr, *offChild = nullptr;
  h.Load([&](Scene& s) {
    parent = &s.CreateObject("p");
    child = &s.CreateObject("c", &parent->transform());
    offChild = &s.CreateObject("off", &parent->transform());
    child->AddComponent<Recorder>("c");
    offChild->AddComponent<Recorder>("off");
    // This child has its own flag off before anything wakes, so its recorder must stay silent
    // through each change of the parent.
    offChild->SetActive(false);
  });
  Take();
  parent->SetActive(false);
  // Only "c" reports: "off" was never enabled, so it has nothing to disable.
  EXPECT_EQ(Take(), std::vector<std::string>{"c.OnDisable"});
  EXPECT_TRUE(child->activeSelf());
  EXPECT_FALSE(child->activeInHierarchy());
  h.Step();
  EXPECT_TRUE(Take().empty()) << "no hooks on an inactive branch";
  // The parent's return revives only the child whose own flag stayed on; "off" remains asleep.
  parent->SetActive(true);
  EXPECT_EQ(Take(), std::vector<std::string>{"c.OnEnable"});
}

TEST_F(LifecycleTest, DisabledComponentGetsNoFrameHooks) {
  Recorder* r = nullptr;
  h.Load([&](Scene& s) { r = &s.CreateObject("a").AddComponent<Recorder>("a"); });
  h.Step();
  Take();
  r->SetEnabled(false);
  h.Step(2);
  // The single entry comes from SetEnabled itself; the two frames after it add nothing.
  EXPECT_EQ(Take(), std::vector<std::string>{"a.OnDisable"});
  r->SetEnabled(true);
  h.Step();
  // No second Start: it already ran in the first frame and is not repeated on re-enabling.
  EXPECT_EQ(Take(),
            (std::vector<std::string>{"a.OnEnable", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, ComponentAddedAtRunTimeWakesAtOnceAndStartsNextFrame) {
  h.Load([](Scene&) {});
  GameObject& o = GameObject::Create("late");
  o.AddComponent<Recorder>("x");
  EXPECT_EQ(Take(), (std::vector<std::string>{"x.Awake", "x.OnEnable"}));
  h.Step();
  // Only the first entry matters here: Start is held back to the next frame but comes before that
  // frame's other hooks.
  EXPECT_EQ(Take().front(), "x.Start");
}

TEST_F(LifecycleTest, DestroyTakesEffectAtTheEndOfTheFrame) {
  // Destroys its victim from Update and looks it up again straight away, to show that the object
  // can still be found for the rest of that frame. Clearing the pointer makes this happen once, so
  // the destroyed object is not touched in a later frame.
  class Killer : public Component {
   public:
    GameObject* victim = nullptr;
    bool sawVictimAfterDestroy = false;
    void Update() override {
      if (!victim) return;
      GameObject::Destroy(victim);
      sawVictimAfterDestroy = GameObject::Find("victim") != nullptr;
      victim = nullptr;
    }
  };
  Killer* killer = nullptr;
  GameObject* victim = nullptr;
  h.Load([&](Scene& s) {
    victim = &s.CreateObject("victim");
    victim->AddComponent<Recorder>("v");
    s.CreateObject("child", &victim->transform()).AddComponent<Recorder>("vc");
    killer = &s.CreateObject("killer").AddComponent<Killer>();
  });
  // A Ref tests false once its object is gone, whereas the raw pointer beside it would dangle. It
  // is taken before the step so that the change can be seen.
  Ref<GameObject> ref = victim;
  killer->victim = victim;
  h.Step();
  EXPECT_TRUE(killer->sawVictimAfterDestroy);
  EXPECT_FALSE(ref);
  EXPECT_EQ(h.Find("victim"), nullptr);
  EXPECT_EQ(h.Find("child"), nullptr);
  auto log = Take();
  // Tests membership only, so the order of teardown between parent and child is left open.
  auto has = [&](const std::string& s) {
    return std::find(log.begin(), log.end(), s) != log.end();
  };
  // Destroy was called on the parent alone; "vc.OnDestroy" shows that children go with it.
  EXPECT_TRUE(has("v.OnDisable") && has("v.OnDestroy") && has("vc.OnDestroy"));
}

TEST_F(LifecycleTest, DelayedDestroyWaitsGameTime) {
  h.Load([](Scene& s) { s.CreateObject("bomb"); });
  GameObject::Destroy(h.Find("bomb"), 0.5f);
  h.Step(24);  // 0.48 s
  EXPECT_NE(h.Find("bomb"), nullptr);
  // The 25th frame brings game time to 0.5 s, and the object is gone by the end of that same
  // frame.
  h.Step(1);
  EXPECT_EQ(h.Find("bomb"), nullptr);
}

TEST_F(LifecycleTest, SendMessageReachesEveryComponentOfTheObject) {
  GameObject* o = nullptr;
  h.Load([&](Scene& s) {
    o = &s.CreateObject("car");
    o->AddComponent<Recorder>("one");
    o->AddComponent<Recorder>("two");
  });
  Take();
  o->SendMessage("ChangeLines");
  // Delivery is immediate, needs no step, and follows the order in which the components were
  // added.
  EXPECT_EQ(Take(), (std::vector<std::string>{"one.ChangeLines", "two.ChangeLines"}));
  o->SetActive(false);
  // Drops the two OnDisable entries, so the empty log below speaks for the message alone.
  Take();
  o->SendMessage("ChangeLines");
  EXPECT_TRUE(Take().empty());
}

TEST_F(LifecycleTest, TagsAndLayers) {
  h.Load([](Scene& s) {
    GameObject& p = s.CreateObject("player");
    p.SetTag("Player");
    p.SetLayer(11);
    s.CreateObject("cam").SetTag("Camera");
  });
  GameObject* p = GameObject::FindWithTag("Player");
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->name(), "player");
  EXPECT_EQ(p->layer(), 11);
  EXPECT_TRUE(p->CompareTag("Player"));
  EXPECT_EQ(GameObject::FindGameObjectsWithTag("Camera").size(), 1u);
}

// The engine's own Find passes over inactive objects while the harness lookup returns them, which
// lets tests inspect objects that are switched off.
TEST_F(LifecycleTest, FindSkipsInactiveObjects) {
  h.Load([](Scene& s) { s.CreateObject("hidden").SetActive(false); });
  EXPECT_EQ(GameObject::Find("hidden"), nullptr);
  EXPECT_NE(h.Find("hidden"), nullptr);
}

TEST_F(LifecycleTest, FocusAndPauseReachActiveComponents) {
  class Listener : public Component {
   public:
    std::vector<std::string> seen;
    void OnApplicationFocus(bool f) override { seen.push_back(f ? "focus" : "blur"); }
    void OnApplicationPause(bool p) override { seen.push_back(p ? "pause" : "resume"); }
    void OnApplicationQuit() override { seen.push_back("quit"); }
  };
  Listener* l = nullptr;
  h.Load([&](Scene& s) { l = &s.CreateObject("l").AddComponent<Listener>(); });
  h.engine().SendApplicationFocus(false);
  h.engine().SendApplicationPause(true);
  h.engine().SendApplicationPause(false);
  h.engine().SendApplicationFocus(true);
  h.engine().SendApplicationQuit();
  // Sent twice on purpose: the expected list holds one "quit", so the second call must not reach
  // the component.
  h.engine().SendApplicationQuit();
  EXPECT_EQ(l->seen, (std::vector<std::string>{"blur", "pause", "resume", "focus", "quit"}));
}

}  // namespace

// The passes keep their own lists of started components; these are the changes a hook can make
// to those lists while a pass walks them.
TEST_F(LifecycleTest, HooksThatChangeTheSceneMidPassLeaveTheOthersTheirFrame) {
  // Makes three changes in one Update: destroys an object, deactivates another and creates a
  // third. It is created first, so the victim and the sleeper are still ahead in the pass when it
  // acts.
  class Meddler : public Component {
   public:
    GameObject* victim = nullptr;
    GameObject* sleeper = nullptr;
    int updates = 0;
    void Update() override {
      // The first frame passes untouched, so victim and sleeper have started by the time the
      // changes come in the second.
      if (++updates != 2) return;
      GameObject::Destroy(victim);  // still updated this frame: it goes at the end of it
      sleeper->SetActive(false);    // comes after this one: no Update this frame
      GameObject::Create("newcomer").AddComponent<Recorder>("n");
    }
  };
  Meddler* m = nullptr;
  h.Load([&](Scene& s) {
    m = &s.CreateObject("meddler").AddComponent<Meddler>();
    m->victim = &s.CreateObject("victim");
    m->victim->AddComponent<Recorder>("v");
    m->sleeper = &s.CreateObject("sleeper");
    m->sleeper->AddComponent<Recorder>("s");
  });
  h.Step();
  Take();
  h.Step();
  // Both recorders get FixedUpdate because that pass ends before Meddler acts. The sleeper's
  // OnDisable and the newcomer's Awake and OnEnable then run inside Update, the victim still
  // finishes Update and LateUpdate, and its teardown closes the frame. The newcomer has no frame
  // hooks yet.
  EXPECT_EQ(Take(), (std::vector<std::string>{"v.FixedUpdate", "s.FixedUpdate", "s.OnDisable",
                                              "n.Awake", "n.OnEnable", "v.Update", "v.LateUpdate",
                                              "v.OnDisable", "v.OnDestroy"}));
  h.Step();
  EXPECT_EQ(Take(),
            (std::vector<std::string>{"n.Start", "n.FixedUpdate", "n.Update", "n.LateUpdate"}));
  m->sleeper->SetActive(true);
  h.Step();
  // The sleeper runs ahead of the newcomer again, so it returns to its old place in the order and
  // not to the end. It has started before, so it gets no Start.
  EXPECT_EQ(Take(),
            (std::vector<std::string>{"s.OnEnable", "s.FixedUpdate", "n.FixedUpdate", "s.Update",
                                      "n.Update", "s.LateUpdate", "n.LateUpdate"}));
}

TEST_F(LifecycleTest, AStartThatSwitchesOnAnotherStartsItBeforeAnyUpdate) {
  // Activates a sleeping object from its own Start, while the start pass is still under way.
  class Opener : public Component {
   public:
    GameObject* panel = nullptr;
    void Start() override { panel->SetActive(true); }
  };
  h.Load([&](Scene& s) {
    GameObject& panel = s.CreateObject("panel");
    panel.AddComponent<Recorder>("p", -10);  // runs before the opener once started
    panel.SetActive(false);
    s.CreateObject("opener").AddComponent<Opener>().panel = &panel;
  });
  // The panel woke while inactive? No: Awake waits for the first activation.
  Take();
  h.Step();
  // The panel wakes, is enabled and starts within the opener's start pass, so its first
  // FixedUpdate and Update fall in the same frame, not one later.
  EXPECT_EQ(Take(), (std::vector<std::string>{"p.Awake", "p.OnEnable", "p.Start", "p.FixedUpdate",
                                              "p.Update", "p.LateUpdate"}));
}

// A pooled object wakes with its scene, is put away before its first frame and comes back later:
// it starts then, once, before its first Update, as does a component switched off at build time.
TEST_F(LifecycleTest, AComponentPutAwayBeforeItsFirstFrameStartsWhenItComesBack) {
  GameObject* pooled = nullptr;
  Recorder* held = nullptr;
  h.Load([&](Scene& s) {
    pooled = &s.CreateObject("pooled");
    pooled->AddComponent<Recorder>("p");
    held = &s.CreateObject("held").AddComponent<Recorder>("q");
    held->SetEnabled(false);
  });
  pooled->SetActive(false);
  // A disabled component on an active object still gets Awake but no OnEnable, so "q" appears
  // once. "p" goes through both and is then put away.
  EXPECT_EQ(Take(), (std::vector<std::string>{"p.Awake", "q.Awake", "p.OnEnable", "p.OnDisable"}));
  h.Step(2);
  EXPECT_EQ(Take(), std::vector<std::string>{});
  // Out and back in within one frame: still one Start, when the frame comes.
  held->SetEnabled(true);
  held->SetEnabled(false);
  held->SetEnabled(true);
  pooled->SetActive(true);
  EXPECT_EQ(Take(),
            (std::vector<std::string>{"q.OnEnable", "q.OnDisable", "q.OnEnable", "p.OnEnable"}));
  h.Step();
  // "p" comes before "q" although "q" was enabled first: creation order decides, not the order of
  // coming back.
  EXPECT_EQ(Take(),
            (std::vector<std::string>{"p.Start", "q.Start", "p.FixedUpdate", "q.FixedUpdate",
                                      "p.Update", "q.Update", "p.LateUpdate", "q.LateUpdate"}));
  pooled->SetActive(false);
  pooled->SetActive(true);
  h.Step();
  // Having started once, "p" gets no further Start after another round trip.
  EXPECT_EQ(Take(),
            (std::vector<std::string>{"p.OnDisable", "p.OnEnable", "p.FixedUpdate", "q.FixedUpdate",
                                      "p.Update", "q.Update", "p.LateUpdate", "q.LateUpdate"}));
}

// Kept across a scene change before its first frame, it starts in the scene it was taken to.
TEST_F(LifecycleTest, AComponentKeptAcrossALoadBeforeItsFirstFrameStartsThere) {
  h.Load([](Scene&) {});
  GameObject& kept = GameObject::Create("kept");
  kept.AddComponent<Recorder>("k");
  // Called before any step, so the component moves to the next scene awake but not yet started.
  GameObject::DontDestroyOnLoad(&kept);
  h.Load([](Scene& s) { s.CreateObject("other").AddComponent<Recorder>("o"); });
  Take();
  h.Step();
  std::vector<std::string> log = Take();
  // Counts single entries because the other object's hooks are mixed in, and their order relative
  // to "k" is not at issue.
  EXPECT_EQ(std::count(log.begin(), log.end(), "k.Start"), 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "k.Update"), 1);
  EXPECT_LT(std::find(log.begin(), log.end(), "k.Start") - log.begin(),
            std::find(log.begin(), log.end(), "k.FixedUpdate") - log.begin());
}

TEST_F(LifecycleTest, AComponentWithoutFrameHooksStillWakesStartsAndStops) {
  // Overrides no per-frame hook, so being left out of the frame passes must not cost it Start,
  // OnDisable or its enabled state.
  class Quiet : public Component {
   public:
    int starts = 0, disables = 0;
    void Start() override { ++starts; }
    void OnDisable() override { ++disables; }
  };
  Quiet* q = nullptr;
  h.Load([&](Scene& s) {
    q = &s.CreateObject("quiet").AddComponent<Quiet>();
    s.CreateObject("loud").AddComponent<Recorder>("l");
  });
  h.Step(3);
  // Three frames, one Start.
  EXPECT_EQ(q->starts, 1);
  q->gameObject().SetActive(false);
  EXPECT_EQ(q->disables, 1);
  EXPECT_FALSE(q->isActiveAndEnabled());
  EXPECT_EQ(Take().back(), "l.LateUpdate");
}
