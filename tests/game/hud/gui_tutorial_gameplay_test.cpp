/*
 * Plays the first-run tutorial inside the real run scene, with taps sent through the event system
 * as a player's would be. A new player first gets four pages that stop the run and ask for a
 * steering scheme and an acceleration type, then a lesson that asks for the driving buttons one by
 * one. Three profile keys steer this: PLAYERLEVEL and GameplayTutorial decide whether the pages
 * open, and ButtonTutorial records that the lesson is finished. The pages share the pause state
 * and the time scale with the pause menu, so the tests keep checking that the car stands still.
 * The profile must be filled before the scene is loaded.
 */
#include "game/hud/gui_tutorial_gameplay.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "content/scene_registry.h"
#include "engine/core/time.h"
#include "engine/physics/physics_world.h"
#include "engine/sound/audio_listener.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/tween_alpha.h"
#include "engine/ui/widget.h"
#include "game/core/gameplay_handler.h"
#include "game/core/profile_store.h"
#include "game/core/run_state.h"
#include "game/results/gui_pause_menu.h"
#include "game/vehicle/my_input_manager.h"
#include "tests/support/game_scene_test.h"

using namespace engine;
using game::GUI_PauseMenu;
using game::GUI_TutorialGameplay;
using game::MyInputManager;
using game::ProfileStore;
using game::TheRun;

namespace {

// The run is handed over at 4.25 s; the tutorial opens 2 s later.
constexpr double kOpensAt = 6.25;

class TutorialTest : public testing_support::GameSceneTest {
 protected:
  // The game mode has to be in the profile before StartRun loads the scene. A test that reopens
  // the profile loses this value and must write it again.
  void SetUp() override {
    GameSceneTest::SetUp();
    ProfileStore::WriteInt("GameMode", 1);
  }
  // Every load builds a new scene, so the tutorial pointer is looked up anew each time. A failed
  // ASSERT in here leaves only this helper, not the test that called it.
  void StartRun() {
    h.engine().LoadSceneNow(3);
    h.Step();
    tutorial = h.FindComponent<GUI_TutorialGameplay>("TutorialGameplay");
    ASSERT_NE(tutorial, nullptr);
  }
  // Up to the first page, with its panel faded in.
  void OpenPages() {
    StartRun();
    // The extra 0.1 s steps clearly past the opening moment, so rounding of the frame times cannot
    // decide the result. The 0.4 s after it are for the fade.
    h.StepSeconds(kOpensAt + 0.1);
    h.StepSeconds(0.4);
    ASSERT_TRUE(tutorial->tutorial01->activeSelf());
  }
  // A failed tap marks the test as failed but returns only from this helper, so the caller's next
  // lines still run. The message names the button that could not be reached.
  void Tap(const char* name) { ASSERT_TRUE(ui::EventSystem::Tap(name)) << name; }
  // Every page, with the given choices, ending with the run going again.
  void ThroughPages(const char* scheme = "ButtonsCard", const char* acceleration = "ManualCard") {
    OpenPages();
    Tap("ContinueButton01");
    Tap(scheme);
    Tap(acceleration);
    Tap("LastContinueButton");
    h.StepSeconds(1.5);  // the slow resume, and the panel fades away
  }
  // A null object counts as hidden, so callers can pass a slot without checking it first.
  bool Shown(GameObject* o) const { return o && o->activeSelf(); }
  float CarZ() const { return GameObject::FindWithTag("Player")->transform().position().z; }
  // Where a widget comes in the canvas's drawing, back to front.
  int DrawIndex(const GameObject& o) const {
    // Collect returns the widgets in drawing order, so a higher index lies further in front. A
    // widget that is not drawn gives -1, below every drawn one.
    auto list = h.Find("GameplayCanvas")->GetComponent<ui::Canvas>()->Collect();
    auto it = std::find_if(list.begin(), list.end(),
                           [&](const ui::ResolvedWidget& w) { return w.object == &o; });
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
  }

  GUI_TutorialGameplay* tutorial = nullptr;
};

TEST_F(TutorialTest, OnlyANewPlayerWithoutTheTutorialDoneSeesThePages) {
  // The pages open at levels 0 and 1 and stay away from level 2 on. The last case shows that the
  // stored key wins even at level 0.
  struct Case {
    int level;
    bool done;
    bool opens;
  } cases[] = {
      {0, false, true}, {1, false, true}, {2, false, false}, {7, false, false}, {0, true, false}};
  for (const Case& c : cases) {
    ProfileStore::WriteInt("PLAYERLEVEL", c.level);
    if (c.done) ProfileStore::WriteInt("GameplayTutorial", 0);  // present is what counts
    StartRun();
    // The two checks stand on either side of the opening at 6.25 s: the first at about 6.10 s, the
    // second at about 6.40 s.
    h.StepSeconds(kOpensAt - 0.15);
    EXPECT_FALSE(Shown(tutorial->tutorial01)) << "not before two seconds of the run";
    h.StepSeconds(0.3);
    EXPECT_EQ(Shown(tutorial->tutorial01), c.opens) << c.level << " " << c.done;
    EXPECT_EQ(TheRun().pause.gamePaused, c.opens);
    EXPECT_FLOAT_EQ(Time::timeScale, c.opens ? 0.0f : 1.0f);
    // Reopening the profile in memory starts the next case without the keys of the last one.
    // GameMode goes with them, so it is written again.
    ProfileStore::Close();
    ProfileStore::OpenInMemory();
    ProfileStore::WriteInt("GameMode", 1);
  }
}

TEST_F(TutorialTest, ThePagesHoldTheRunOverAHiddenPauseMenuUntilTheLastOne) {
  OpenPages();
  auto* pause = h.FindComponent<GUI_PauseMenu>("PauseMenu");
  EXPECT_FLOAT_EQ(pause->pauseMenu->gameObject().GetComponent<ui::Widget>()->alpha, 0.0f)
      << "the pause menu's own panel stays hidden";
  EXPECT_FLOAT_EQ(tutorial->thisPanelTween->gameObject().GetComponent<ui::Widget>()->alpha, 1.0f);
  // The pages cover the driving controls and take the touches meant for them.
  EXPECT_GT(DrawIndex(tutorial->thisPanelTween->gameObject()), DrawIndex(*h.Find("gasButton")));
  // The tap finds its button covered by the page. If it got through, the pause menu could open on
  // top of the tutorial.
  EXPECT_FALSE(ui::EventSystem::Tap("pauseButton"));

  float z = CarZ();
  const char* pages[] = {"ContinueButton01", "WheelCard", "AutomaticCard"};
  // Entry i is the page that must appear after tapping entry i of pages, so the first tap leads to
  // tutorial02 and the third to tutorial04.
  GameObject* shownAfter[] = {tutorial->tutorial02, tutorial->tutorial03, tutorial->tutorial04};
  for (int i = 0; i < 3; ++i) {
    h.StepSeconds(2.0);
    // Switching away and back on a page leaves the run held.
    h.engine().SendApplicationFocus(false);
    // Regaining focus brings back the time scale from before. On a page that is 0, so the run must
    // not start moving behind it.
    h.engine().SendApplicationFocus(true);
    h.StepSeconds(0.5);
    Tap(pages[i]);
    EXPECT_TRUE(Shown(shownAfter[i])) << pages[i];
    EXPECT_FLOAT_EQ(Time::timeScale, 0.0f) << pages[i];
  }
  EXPECT_FALSE(Shown(tutorial->tutorial01) || Shown(tutorial->tutorial02) ||
               Shown(tutorial->tutorial03));
  EXPECT_FLOAT_EQ(CarZ(), z) << "the car stood still through the pages";
  // After three pages the key is still missing. It is written by the last button only, so a player
  // who leaves earlier sees the pages again.
  EXPECT_FALSE(ProfileStore::Contains("GameplayTutorial"));

  Tap("LastContinueButton");
  EXPECT_EQ(ProfileStore::ReadInt("GameplayTutorial"), 1);
  EXPECT_FLOAT_EQ(Time::timeScale, 0.25f) << "the pause menu's slow resume";
  h.StepSeconds(1.5);
  EXPECT_FLOAT_EQ(tutorial->thisPanelTween->gameObject().GetComponent<ui::Widget>()->alpha, 0.0f);
  // The button lesson waits with the run standing still: nothing can hit the car meanwhile.
  EXPECT_TRUE(tutorial->LessonWaiting());
  EXPECT_FLOAT_EQ(Time::timeScale, 0.0f);
  // The car is still exactly where it was before the pages, so the slow resume did not let it roll
  // before the lesson stopped the run again.
  EXPECT_FLOAT_EQ(CarZ(), z);
  // The wheel with automatic gas: the lesson starts at the brake.
  for (const char* b : {"brakeButton", "nosButton", "hornButton", "cameraButton"}) {
    h.StepSeconds(1.0);
    Tap(b);
  }
  h.StepSeconds(1.5);
  EXPECT_FALSE(tutorial->LessonWaiting());
  EXPECT_FLOAT_EQ(Time::timeScale, 1.0f);
  EXPECT_FALSE(TheRun().pause.gamePaused);
  EXPECT_GT(CarZ(), z + 5.0f);
}

// The lesson once sent a new player into a car ahead while asking for a button; however long
// each step is left waiting, the run does not end inside it, and the traffic stands still.
TEST_F(TutorialTest, NothingHitsTheCarWhileALessonStepWaits) {
  // The default cards choose buttons and manual gas, which keeps the gas pedal on screen and gives
  // the lesson all five steps.
  ThroughPages();
  for (int step = 0; step < 5; ++step) {
    float z = CarZ();
    // Five waits of six seconds make 30 s in all, which must pass without the car moving or the
    // run ending.
    h.StepSeconds(6.0);  // the player looks for the button
    EXPECT_FALSE(game::TheRun().gameplay.gameOver) << "step " << step;
    EXPECT_FLOAT_EQ(CarZ(), z) << "step " << step;
    const char* buttons[] = {"gasButton", "brakeButton", "nosButton", "hornButton", "cameraButton"};
    Tap(buttons[step]);
  }
  EXPECT_EQ(ProfileStore::ReadInt("ButtonTutorial"), 1);
  EXPECT_FALSE(game::TheRun().gameplay.gameOver);
}

// The lesson's last step names its button CAMERA: the button shows a camera, not the gear every
// other screen uses for its settings.
TEST_F(TutorialTest, TheButtonTheLessonNamesCameraShowsACamera) {
  ThroughPages();
  GameObject* camera = h.Find("cameraButton");
  ASSERT_NE(camera, nullptr);
  // The picture is a child of the button, so the icon is checked there and not on the button
  // itself.
  Transform* icon = camera->transform().Find("CameraIcon");
  ASSERT_NE(icon, nullptr);
  auto* sprite = icon->gameObject().GetComponent<ui::Sprite>();
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->icon, ui::Icon::Camera);
}

TEST_F(TutorialTest, TheChoicesAreSavedAsThePauseMenuSavesThem) {
  struct Case {
    const char* scheme;
    const char* acceleration;
    int controls, accType;
    MyInputManager::ControllerType controller;
    MyInputManager::AccelrationType input;
    // Index of the picture and description for the scheme. It runs opposite to the stored Controls
    // value: tilt is stored as 2 and uses 0, the wheel is 1 in both, and buttons are stored as 0
    // and use 2.
    int image;
  } cases[] = {
      {"TiltCard", "ManualCard", 2, 1, MyInputManager::ControllerType::Accelerometer,
       MyInputManager::AccelrationType::Manual, 0},
      {"WheelCard", "AutomaticCard", 1, 0, MyInputManager::ControllerType::Steering,
       MyInputManager::AccelrationType::Auto, 1},
      {"ButtonsCard", "AutomaticCard", 0, 0, MyInputManager::ControllerType::Buttons,
       MyInputManager::AccelrationType::Auto, 2},
  };
  for (const Case& c : cases) {
    OpenPages();
    Tap("ContinueButton01");
    Tap(c.scheme);
    Tap(c.acceleration);
    // The default of -1 tells a missing key from a stored 0, which is a valid choice for both
    // keys.
    EXPECT_EQ(ProfileStore::ReadInt("Controls", -1), c.controls) << c.scheme;
    EXPECT_EQ(ProfileStore::ReadInt("AccType", -1), c.accType) << c.scheme;
    auto* input = h.FindComponent<MyInputManager>("controlsPanel");
    EXPECT_EQ(input->thisController, c.controller) << c.scheme;
    EXPECT_EQ(input->thisAcceleration, c.input) << c.scheme;
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(Shown(tutorial->images[i]), i == c.image) << c.scheme << i;
    EXPECT_EQ(tutorial->descriptionLabel->text, tutorial->descriptions[c.image]);
    // Without this check, a label and a description that were both empty would count as a match.
    EXPECT_FALSE(tutorial->descriptionLabel->text.empty());
    ProfileStore::Close();
    ProfileStore::OpenInMemory();
    ProfileStore::WriteInt("GameMode", 1);
  }
}

TEST_F(TutorialTest, LeavingBeforeTheLastPageShowsThePagesAgainNextRun) {
  OpenPages();
  Tap("ContinueButton01");
  Tap("ButtonsCard");
  Tap("ManualCard");
  h.engine().LoadSceneNow(3);  // the player restarts from the pause menu instead
  h.Step();
  // The old tutorial object went away with its scene, so the pointer must be fetched again before
  // it is used.
  tutorial = h.FindComponent<GUI_TutorialGameplay>("TutorialGameplay");
  h.StepSeconds(kOpensAt + 0.1);
  EXPECT_TRUE(Shown(tutorial->tutorial01));
  Tap("ContinueButton01");
  Tap("ButtonsCard");
  Tap("ManualCard");
  Tap("LastContinueButton");
  h.engine().LoadSceneNow(3);
  h.Step();
  tutorial = h.FindComponent<GUI_TutorialGameplay>("TutorialGameplay");
  h.StepSeconds(kOpensAt + 0.5);
  EXPECT_FALSE(Shown(tutorial->tutorial01));
  // The button lesson was never finished here, yet the run goes at full speed. Once the pages are
  // done, a new run does not stop for the lesson.
  EXPECT_FLOAT_EQ(Time::timeScale, 1.0f);
}

TEST_F(TutorialTest, TheLessonWalksTheFiveButtonsInOrderAndThenLeavesThemAlone) {
  ThroughPages();
  GameObject* cover = tutorial->blackBG;
  ASSERT_TRUE(Shown(cover));
  const char* buttons[] = {"gasButton", "brakeButton", "nosButton", "hornButton", "cameraButton"};
  for (int step = 0; step < 5; ++step) {
    for (int i = 0; i < 5; ++i)
      EXPECT_EQ(Shown(tutorial->arrows[i]), i == step) << "step " << step << " arrow " << i;
    // There are four names for five steps. At step 4 no index matches, so all the names must be
    // hidden while the last arrow shows.
    for (int i = 0; i < 4; ++i)
      EXPECT_EQ(Shown(tutorial->buttonNames[i]), i == step) << "step " << step << " name " << i;
    // The current button is lifted from depth 10 to 20, and the one before it must drop back. The
    // dark cover is drawn between the two.
    EXPECT_EQ(tutorial->buttons[step]->depth, 20);
    if (step > 0) {
      EXPECT_EQ(tutorial->buttons[step - 1]->depth, 10);
    }
    if (step < 4) {
      // The raised button is drawn over the dark cover, the one before it under.
      EXPECT_GT(DrawIndex(tutorial->buttons[step]->gameObject()), DrawIndex(*cover)) << step;
      if (step > 0) {
        EXPECT_LT(DrawIndex(tutorial->buttons[step - 1]->gameObject()), DrawIndex(*cover)) << step;
      }
    }
    // A button out of turn does not move the lesson on.
    Tap(buttons[(step + 2) % 5]);
    EXPECT_TRUE(Shown(tutorial->arrows[step])) << "step " << step;
    EXPECT_EQ(ProfileStore::ReadInt("ButtonTutorial"), 0);
    Tap(buttons[step]);
    h.Step();
  }
  EXPECT_EQ(ProfileStore::ReadInt("ButtonTutorial"), 1);
  EXPECT_FALSE(Shown(cover));
  for (GameObject* arrow : tutorial->arrows) EXPECT_FALSE(Shown(arrow));
  for (ui::Widget* b : tutorial->buttons) EXPECT_EQ(b->depth, 10);
  // With the lesson over, the same five taps must act as plain driving buttons and bring back no
  // arrow, name or cover.
  for (const char* b : buttons) Tap(b);
  for (GameObject* arrow : tutorial->arrows) EXPECT_FALSE(Shown(arrow));
  for (GameObject* name : tutorial->buttonNames) EXPECT_FALSE(Shown(name));
  EXPECT_FALSE(Shown(cover));
}

TEST_F(TutorialTest, WithAutomaticAccelerationTheHiddenGasPedalIsPassedOver) {
  ThroughPages("ButtonsCard", "AutomaticCard");
  ASSERT_FALSE(h.Find("gasButton")->activeSelf());
  // The lesson opens on its second entry, because an arrow at the hidden pedal would wait for a
  // tap that cannot come.
  EXPECT_FALSE(Shown(tutorial->arrows[0]));
  EXPECT_TRUE(Shown(tutorial->arrows[1]));
  EXPECT_TRUE(Shown(tutorial->buttonNames[1]));
  EXPECT_EQ(tutorial->buttons[1]->depth, 20);
  Tap("brakeButton");
  EXPECT_TRUE(Shown(tutorial->arrows[2]));
}

TEST_F(TutorialTest, WithoutTheLessonRunningTheDrivingButtonsChangeNothingInTheHud) {
  // Two separate reasons keep the lesson away: at level 0 it is already done, and at level 3 it is
  // not done but the player is past the levels that get it.
  struct Case {
    int level;
    bool lessonDone;
  } cases[] = {{0, true}, {3, false}};
  for (const Case& c : cases) {
    ProfileStore::WriteInt("PLAYERLEVEL", c.level);
    // With this key stored the pages stay closed, so the driving buttons can be tapped.
    ProfileStore::WriteInt("GameplayTutorial", 1);
    if (c.lessonDone) ProfileStore::WriteInt("ButtonTutorial", 1);
    StartRun();
    h.StepSeconds(kOpensAt + 0.5);
    // The depths are noted before any tap and compared afterwards, so the check does not depend on
    // what the values are.
    std::vector<int> depths;
    for (ui::Widget* b : tutorial->buttons) depths.push_back(b->depth);
    for (const char* b : {"gasButton", "brakeButton", "nosButton", "hornButton", "cameraButton"}) {
      Tap(b);
      h.Step();
    }
    for (GameObject* arrow : tutorial->arrows) EXPECT_FALSE(Shown(arrow)) << c.level;
    for (GameObject* name : tutorial->buttonNames) EXPECT_FALSE(Shown(name)) << c.level;
    EXPECT_FALSE(Shown(tutorial->blackBG));
    for (size_t i = 0; i < depths.size(); ++i) EXPECT_EQ(tutorial->buttons[i]->depth, depths[i]);
    // In the second case the taps must not write the key, since pressing the buttons outside the
    // lesson does not count as finishing it.
    EXPECT_EQ(ProfileStore::ReadInt("ButtonTutorial"), c.lessonDone ? 1 : 0);
    // The second case needs ButtonTutorial to be missing, so the key stored by the first must not
    // carry over.
    ProfileStore::Close();
    ProfileStore::OpenInMemory();
    ProfileStore::WriteInt("GameMode", 1);
  }
}

}  // namespace
