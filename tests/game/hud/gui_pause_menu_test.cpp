#include "game/results/gui_pause_menu.h"

#include <gtest/gtest.h>

#include "content/scene_registry.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/physics/physics_world.h"
#include "engine/sound/audio_listener.h"
#include "engine/sound/audio_source.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "game/core/profile_store.h"
#include "game/core/run_state.h"
#include "game/vehicle/my_input_manager.h"
#include "game/vehicle/player_handler.h"
#include "tests/support/game_scene_test.h"

using namespace engine;
using game::GUI_PauseMenu;
using game::MyInputManager;
using game::ProfileStore;
using game::TheRun;

namespace {

class PauseMenuTest : public testing_support::GameSceneTest {
 protected:
  void StartRun() {
    ProfileStore::WriteInt("GameMode", 1);
    h.engine().LoadSceneNow(3);
    h.Step(2);
    menu = h.FindComponent<GUI_PauseMenu>("PauseMenu");
    ASSERT_NE(menu, nullptr);
  }
  GUI_PauseMenu* menu = nullptr;
};

TEST_F(PauseMenuTest, AFreshProfileGetsTheDefaultSettingsAndNoQualityChange) {
  ProfileStore::WriteFloat("VOLUME", 0.3f);
  StartRun();
  EXPECT_EQ(ProfileStore::ReadInt("AccType"), 1);
  EXPECT_EQ(ProfileStore::ReadInt("HorizonTilt"), 1);
  EXPECT_EQ(ProfileStore::ReadInt("DriveMode"), 0);
  EXPECT_FLOAT_EQ(ProfileStore::ReadFloat("TiltSensitivity"), 0.5f);
  EXPECT_EQ(ProfileStore::ReadInt("QUALITY"), 0);
  EXPECT_FALSE(menu->qualityChnage->activeSelf()) << "no quality change applied";
  EXPECT_TRUE(menu->low->isOn()) << "the options page shows the level in effect";
  EXPECT_FALSE(menu->high->isOn());
  // No music volume stored: the master slider and the listener go to 1 whatever VOLUME holds.
  EXPECT_FLOAT_EQ(menu->volumeSlider->value(), 1.0f);
  EXPECT_FLOAT_EQ(AudioListener::volume(), 1.0f);
  // The music plays at its default, and pausing and closing the options page keep it there.
  EXPECT_FLOAT_EQ(menu->musicSlider->value(), 0.5f);
  h.StepSeconds(5.0);  // the controls are on screen
  ASSERT_TRUE(ui::EventSystem::Tap("pauseButton"));
  h.StepSeconds(0.3);
  EXPECT_FLOAT_EQ(menu->gamePlayMusic->volume, 0.5f) << "the first pause does not mute the music";
  ASSERT_TRUE(ui::EventSystem::Tap("OptionsButton"));
  ASSERT_TRUE(ui::EventSystem::Tap("OptionsBackButton"));
  EXPECT_FLOAT_EQ(ProfileStore::ReadFloat("MusicVolume"), 0.5f);
}

TEST_F(PauseMenuTest, PauseStopsTheRunAndResumeComesBackInSlowMotion) {
  StartRun();
  ASSERT_TRUE(ui::EventSystem::Tap("pauseButton"));
  EXPECT_TRUE(TheRun().pause.gamePaused);
  EXPECT_FLOAT_EQ(Time::timeScale, 0.0f);
  EXPECT_TRUE(AudioListener::pause());
  h.StepSeconds(1.0);
  ASSERT_TRUE(ui::EventSystem::Tap("ResumeButton"));
  EXPECT_FLOAT_EQ(Time::timeScale, 0.25f);
  EXPECT_FALSE(AudioListener::pause());
  h.StepSeconds(1.1);
  EXPECT_TRUE(TheRun().pause.gamePaused) << "still in the slow resume";
  h.StepSeconds(0.2);
  EXPECT_FALSE(TheRun().pause.gamePaused);
  EXPECT_FLOAT_EQ(Time::timeScale, 1.0f);
}

TEST_F(PauseMenuTest, AFocusChangeGivesBackTheStateTheRunWasIn) {
  ProfileStore::WriteInt("GameplayTutorial", 1);
  StartRun();
  h.StepSeconds(5.0);  // the run is live
  auto* car = h.FindComponent<game::PlayerHandler>("PlayerCar");
  ASSERT_NE(car, nullptr);
  struct Case {
    const char* name;
    float scale;  // the run's time scale when focus goes
  } cases[] = {{"running", 1.0f}, {"slow motion", 0.5f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Time::timeScale = c.scale;
    h.engine().SendApplicationFocus(false);
    EXPECT_FLOAT_EQ(Time::timeScale, 0.0f) << "the game stands still in the background";
    h.engine().SendApplicationFocus(true);
    EXPECT_FLOAT_EQ(Time::timeScale, c.scale);
  }
  Time::timeScale = 1.0f;

  // Paused in the pause menu, the run stays paused behind the panel.
  ASSERT_TRUE(ui::EventSystem::Tap("pauseButton"));
  float distance = car->distance;
  h.engine().SendApplicationFocus(false);
  h.StepSeconds(0.5);
  h.engine().SendApplicationFocus(true);
  h.StepSeconds(2.0);
  EXPECT_FLOAT_EQ(Time::timeScale, 0.0f);
  EXPECT_TRUE(TheRun().pause.gamePaused);
  EXPECT_FLOAT_EQ(car->distance, distance) << "the car does not drive on hidden by the panel";
  ASSERT_TRUE(ui::EventSystem::Tap("ResumeButton"));
  h.StepSeconds(1.5);
  EXPECT_FLOAT_EQ(Time::timeScale, 1.0f);
  EXPECT_GT(car->distance, distance);
}

// A phone app sent to the background mid-run comes back to the pause menu; before the start
// and after the end there is nothing to pause.
TEST_F(PauseMenuTest, GoingToTheBackgroundMidRunOpensThePauseMenu) {
  ProfileStore::WriteInt("GameplayTutorial", 1);
  StartRun();
  h.engine().SendApplicationPause(true);
  EXPECT_FALSE(TheRun().pause.gamePaused) << "the start sequence is still running";
  h.engine().SendApplicationPause(false);
  h.StepSeconds(5.0);
  ASSERT_TRUE(TheRun().gameplay.gameStarted);
  h.engine().SendApplicationPause(true);
  EXPECT_TRUE(TheRun().pause.gamePaused);
  EXPECT_FLOAT_EQ(Time::timeScale, 0.0f);
  h.engine().SendApplicationPause(false);
  h.StepSeconds(1.0);
  EXPECT_TRUE(TheRun().pause.gamePaused) << "coming back finds the pause menu, not the road";
  EXPECT_FLOAT_EQ(Time::timeScale, 0.0f);
  ASSERT_TRUE(ui::EventSystem::Tap("ResumeButton"));
  h.StepSeconds(1.5);
  TheRun().gameplay.gameOver = true;
  h.engine().SendApplicationPause(true);
  EXPECT_FALSE(TheRun().pause.gamePaused) << "the results are not paused over";
}

TEST_F(PauseMenuTest, ChoicesReachTheInputAndTheProfile) {
  StartRun();
  menu->PauseGameButton();
  h.StepSeconds(0.3);  // the panel fades in, in real time
  ASSERT_TRUE(ui::EventSystem::Tap("OptionsButton"));
  ASSERT_TRUE(ui::EventSystem::Tap("SchemeTILT"));
  EXPECT_EQ(ProfileStore::ReadInt("Controls"), 2);
  EXPECT_EQ(menu->inputs->thisController, MyInputManager::ControllerType::Accelerometer);
  ui::EventSystem::Tap("AccelerationAUTO");
  EXPECT_EQ(ProfileStore::ReadInt("AccType"), 0);
  EXPECT_EQ(menu->inputs->thisAcceleration, MyInputManager::AccelrationType::Auto);
  menu->volumeSlider->SetValue(0.4f);
  menu->musicSlider->SetValue(0.2f);
  EXPECT_FALSE(ProfileStore::Contains("MusicVolume")) << "written only when the page closes";
  ASSERT_TRUE(ui::EventSystem::Tap("OptionsBackButton"));
  EXPECT_FLOAT_EQ(ProfileStore::ReadFloat("VOLUME"), 0.4f);
  EXPECT_FLOAT_EQ(ProfileStore::ReadFloat("MusicVolume"), 0.2f);
}

TEST_F(PauseMenuTest, AStoredQualityIsAppliedInRealTimeEvenWhilePaused) {
  ProfileStore::WriteInt("QUALITY", 2);
  StartRun();
  EXPECT_TRUE(menu->qualityChnage->activeSelf());
  Time::timeScale = 0.0f;
  h.StepSeconds(0.3);
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
  EXPECT_EQ(menu->roads.front()->material, menu->standardShader);
  h.StepSeconds(2.0);
  EXPECT_FALSE(menu->qualityChnage->activeSelf());
  QualitySettings::SetQualityLevel(0);
}

// Every run applies the stored level when it starts; the notice is for a change the player will
// see, not for a restart at the level already in effect.
TEST_F(PauseMenuTest, TheQualityNoticeShowsOnlyWhenTheLevelChanges) {
  ProfileStore::WriteInt("QUALITY", 1);
  QualitySettings::SetQualityLevel(1);  // as the run before left it
  StartRun();
  EXPECT_FALSE(menu->qualityChnage->activeSelf()) << "the same level again: nothing to say";
  h.StepSeconds(0.3);
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 1);
  menu->GraphicsBetter();
  EXPECT_FALSE(menu->qualityChnage->activeSelf());
  menu->GraphicsGreat();
  EXPECT_TRUE(menu->qualityChnage->activeSelf()) << "a new level is announced";
  h.StepSeconds(2.5);
  EXPECT_FALSE(menu->qualityChnage->activeSelf());
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
  QualitySettings::SetQualityLevel(0);
}

// A run that applies the stored level at its start (every run after a profile's first) keeps a
// desktop window a window: the player's second run used to open full screen.
TEST_F(PauseMenuTest, ApplyingTheStoredQualityLeavesAWindowAWindow) {
  Screen::fullScreenMode = FullScreenMode::Windowed;
  ProfileStore::WriteInt("QUALITY", 1);
  StartRun();
  h.StepSeconds(0.5);
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 1) << "the level is applied";
  EXPECT_FALSE(Screen::fullScreen()) << "the window stays a window";
  menu->GraphicsGreat();
  h.StepSeconds(0.5);
  EXPECT_FALSE(Screen::fullScreen()) << "a choice on the options page changes no window either";
  menu->fullScreenWithQuality = true;  // as a phone's build has it
  menu->GraphicsNormal();
  h.StepSeconds(0.5);
  EXPECT_TRUE(Screen::fullScreen());
  Screen::fullScreenMode = FullScreenMode::Windowed;
  QualitySettings::SetQualityLevel(0);
}

}  // namespace
