#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/game_content.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/tween_position.h"
#include "engine/ui/widget.h"
#include "game/core/profile_store.h"
#include "game/core/run_state.h"
#include "game/hud/gui_key_strip.h"
#include "game/hud/hud_step_back.h"
#include "game/results/gui_pause_menu.h"
#include "game/vehicle/control_bindings.h"
#include "tests/support/game_scene_test.h"

using engine::ui::Rect;
using engine::ui::Widget;
using game::ProfileStore;
using game::TheRun;

namespace {

class RunHudTest : public testing_support::GameSceneTest {
 protected:
  void StartRun(int mode = 1) {
    ProfileStore::WriteInt("GameMode", mode);
    ProfileStore::WriteInt("GameplayTutorial", 1);
    h.engine().LoadSceneNow(3);
    h.Step(2);
    hud = h.FindComponent<Widget>("RunHud");
    ASSERT_NE(hud, nullptr);
  }
  float Alpha(const char* name) { return h.FindComponent<Widget>(name)->effectiveAlpha(); }
  Widget* hud = nullptr;
};

// The pause menu, the crash picture and the results lie over the run alone: the read-outs and
// the driving controls step back before a panel's text can land on theirs, and come back on
// resume.
TEST_F(RunHudTest, TheHudAndControlsStepBackWhilePauseCrashOrResultsAreOpen) {
  StartRun();
  h.StepSeconds(5.0);  // handed over: controls and read-outs on screen
  ASSERT_GT(Alpha("ScorePlate"), 0.9f);
  ASSERT_GT(Alpha("gasButton"), 0.9f);
  h.FindComponent<game::GUI_PauseMenu>("PauseMenu")->PauseGameButton();
  h.Step();
  h.StepSeconds(0.1);
  EXPECT_FLOAT_EQ(hud->alpha, 0.0f) << "gone while the menu is still fading in";
  EXPECT_LT(Alpha("PausePanel"), 1.0f);
  for (const char* name : {"ScorePlate", "SpeedPlate", "pauseButton", "gasButton", "nosButton"})
    EXPECT_FLOAT_EQ(Alpha(name), 0.0f) << name;
  h.FindComponent<game::GUI_PauseMenu>("PauseMenu")->ResumeGameButton();
  h.StepSeconds(1.5);
  EXPECT_FLOAT_EQ(hud->alpha, 1.0f) << "back with the run";

  // A crash: its picture shows at once, over the wreck, with the HUD gone from around it.
  h.Find("CollisionImage")->SetActive(true);
  h.StepSeconds(0.1);
  EXPECT_FLOAT_EQ(hud->alpha, 0.0f) << "the crash picture alone over the wreck";
  h.Find("CollisionImage")->SetActive(false);
  h.StepSeconds(0.3);
  ASSERT_FLOAT_EQ(hud->alpha, 1.0f);

  TheRun().gameplay.gameOver = true;
  for (int i = 0; i < 600 && Alpha("ResultsPanel") <= 0.0f; ++i) h.Step();
  ASSERT_GT(Alpha("ResultsPanel"), 0.0f) << "the results opened";
  h.StepSeconds(0.1);
  EXPECT_FLOAT_EQ(hud->alpha, 0.0f) << "no read-out under the results' top bar";
}

// Restart with an empty tank opens the fuel panel from the pause menu: the panel lies over the
// menu, whose buttons step back, and they come back when it closes.
TEST_F(RunHudTest, TheFuelPanelOpensOverThePauseMenuWhoseButtonsStepBack) {
  ProfileStore::WriteInt("FUEL", 0);
  StartRun();
  h.StepSeconds(5.0);
  auto* menu = h.FindComponent<game::GUI_PauseMenu>("PauseMenu");
  menu->PauseGameButton();
  h.StepSeconds(0.5);
  ASSERT_GT(Alpha("ResumeButton"), 0.9f);
  menu->RestartGameButton();
  h.StepSeconds(0.5);
  ASSERT_GT(Alpha("FuelPanel"), 0.9f) << "the empty tank's panel";
  EXPECT_GT(h.FindComponent<Widget>("FuelPanel")->depth,
            h.FindComponent<Widget>("PausePanel")->depth);
  for (const char* name : {"PausedTitle", "ResumeButton", "RestartButton", "OptionsButton"})
    EXPECT_FLOAT_EQ(Alpha(name), 0.0f) << name << " under the fuel panel";
  ASSERT_TRUE(engine::ui::EventSystem::Tap("FuelCloseButton"));
  h.StepSeconds(1.0);
  EXPECT_GT(Alpha("ResumeButton"), 0.9f) << "the menu is back";
}

// Every read-out, badge, plate, bar and pop-up a mode shows at once has a place of its own on the
// screen, at a laptop's 1280x720 and a phone's 2400x1080 alike.
struct ScreenCase {
  const char* name;
  int width, height;
};

class RunHudGridTest : public RunHudTest, public ::testing::WithParamInterface<ScreenCase> {
 protected:
  // Where a widget lies on the screen; for one that moves, everywhere it passes while seen.
  Rect Place(const std::string& name) {
    engine::GameObject* o = h.Find(name);
    EXPECT_NE(o, nullptr) << name;
    if (!o) return {};
    auto* w = o->GetComponent<Widget>();
    auto* slide = o->GetComponent<engine::ui::TweenPosition>();
    if (!slide) return w->screenRect();
    const engine::Vec3 was = o->transform().localPosition();
    o->transform().SetLocalPosition(slide->to);
    Rect r = w->screenRect();
    // Pop-ups rise in sight; the badges and bars come in from out of sight or behind a row's
    // edge, so only where they stop counts.
    if (name == "OvertakePopup" || name == "TimeBonus" || name == "BonusCoinPopup") {
      o->transform().SetLocalPosition(slide->from);
      Rect from = w->screenRect();
      float x0 = std::min(r.x, from.x), y0 = std::min(r.y, from.y);
      float x1 = std::max(r.xMax(), from.xMax()), y1 = std::max(r.yMax(), from.yMax());
      r = {x0, y0, x1 - x0, y1 - y0};
    }
    o->transform().SetLocalPosition(was);
    return r;
  }
};

TEST_P(RunHudGridTest, WhatAModeShowsTogetherNeverOverlaps) {
  const ScreenCase& screen = GetParam();
  engine::ui::Canvas::SetScreenSize(
      {static_cast<float>(screen.width), static_cast<float>(screen.height)});
  StartRun();
  const std::vector<std::string> always = {"ScorePlate",    "SpeedPlate",   "OvertakesPlate",
                                           "cameraButton",  "pauseButton",  "HighSpeedBadge",
                                           "WrongWayBadge", "OvertakePopup"};
  const std::vector<std::pair<const char*, std::vector<std::string>>> modes = {
      {"endless", {}},
      {"challenges", {"ChallengeDescription", "ChallengeClock", "ChallengeStars"}},
      {"police chase", {"PoliceBar"}},
      {"racing", {"RaceBar"}},
      {"time trial", {"TimerDisplay", "TimeBonus", "TimeTrialBar"}},
      {"free mode", {"freeModeTimer"}},
  };
  for (const auto& [mode, own] : modes) {
    std::vector<std::string> shown = always;
    shown.insert(shown.end(), own.begin(), own.end());
    std::vector<Rect> rects;
    for (const std::string& name : shown) rects.push_back(Place(name));
    for (size_t i = 0; i < shown.size(); ++i) {
      const Rect& a = rects[i];
      EXPECT_TRUE(a.x >= 0 && a.y >= 0 && a.xMax() <= screen.width && a.yMax() <= screen.height)
          << mode << ": " << shown[i] << " off the screen";
      for (size_t j = i + 1; j < shown.size(); ++j) {
        const Rect& b = rects[j];
        bool apart = a.xMax() <= b.x || b.xMax() <= a.x || a.yMax() <= b.y || b.yMax() <= a.y;
        EXPECT_TRUE(apart) << mode << ": " << shown[i] << " overlaps " << shown[j];
      }
    }
  }
}

// While the driving lesson waits for a button, its hint and its key strip lie clear of every
// driving button, the names over the buttons being taught and the top row, and the keys fit
// their plate in two lines.
TEST_P(RunHudGridTest, TheLessonsHintAndKeysLieClearOfTheControlsItTeaches) {
  const ScreenCase& screen = GetParam();
  engine::ui::Canvas::SetScreenSize(
      {static_cast<float>(screen.width), static_cast<float>(screen.height)});
  StartRun();
  const std::vector<std::string> lesson = {"TutorialBlackBGHint", "TutorialLessonKeyStrip"};
  const std::vector<std::string> others = {
      "leftButton",    "rightButton",   "gasButton",     "brakeButton",
      "nosButton",     "hornButton",    "slowmoButton",  "pauseButton",
      "cameraButton",  "ScorePlate",    "SpeedPlate",    "OvertakesPlate",
      "TutorialName0", "TutorialName1", "TutorialName2", "TutorialName3"};
  for (const std::string& mine : lesson) {
    const Rect a = Place(mine);
    EXPECT_TRUE(a.x >= 0 && a.y >= 0 && a.xMax() <= screen.width && a.yMax() <= screen.height)
        << mine << " off the screen";
    for (const std::string& other : others) {
      const Rect b = Place(other);
      bool apart = a.xMax() <= b.x || b.xMax() <= a.x || a.yMax() <= b.y || b.yMax() <= a.y;
      EXPECT_TRUE(apart) << mine << " overlaps " << other;
    }
  }
  const auto& controls = content::GameContent::controls();
  game::ControlBindings::SetDefaults(controls.actions, controls.bindings);
  h.Find("TutorialBlackBG")->SetActive(true);
  h.Step(1);
  auto* keys = h.FindComponent<engine::ui::Label>("TutorialLessonKeyStripText");
  ASSERT_NE(keys, nullptr);
  EXPECT_NE(keys->text.find('\n'), std::string::npos) << keys->text;
  const engine::Vec2 box = keys->gameObject().GetComponent<Widget>()->size();
  EXPECT_LE(keys->PreferredSize().x, box.x) << keys->text;
  EXPECT_LE(keys->PreferredSize().y, box.y) << keys->text;
}

INSTANTIATE_TEST_SUITE_P(BothScreens, RunHudGridTest,
                         ::testing::Values(ScreenCase{"laptop", 1280, 720},
                                           ScreenCase{"phone", 2400, 1080}),
                         [](const auto& info) { return std::string(info.param.name); });

// Two lines break between two hints, where the longer line is shortest, never inside one.
TEST(KeyStripTest, TwoLinesBreakBetweenHintsNeverInsideOne) {
  struct Case {
    std::string line, two;
  };
  const Case cases[] = {
      {"LEFT/RIGHT STEER   UP GAS   DOWN BRAKE   L-SHIFT NOS   E SLOW   H HORN",
       "LEFT/RIGHT STEER   UP GAS   DOWN BRAKE\nL-SHIFT NOS   E SLOW   H HORN"},
      {"A STEER   B GAS", "A STEER\nB GAS"},
      {"LEFT SHIFT NOS", "LEFT SHIFT NOS"},  // one hint stays whole
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(game::GUI_KeyStrip::InTwoLines(c.line), c.two) << c.line;
}

}  // namespace
