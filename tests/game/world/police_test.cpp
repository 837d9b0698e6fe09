/*
 * Runs the police chase as a whole: the police group, the siren, the screen tint, the bust meter
 * and the light bar, all driven by the run state. Build stores the game mode, creates the player's
 * car with the police group as its child and connects the components by pointer. The tests then
 * change the chase speed and step whole frames. The meter gains 0.004 in a 0.02 s frame, so it is
 * full after 5 s, and many step counts here are chosen to stay below or go beyond that limit.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/animation/animation.h"
#include "engine/core/scene.h"
#include "engine/sound/audio_source.h"
#include "engine/ui/sprite.h"
#include "engine/ui/widget.h"
#include "game/core/gameplay_handler.h"
#include "game/core/profile_store.h"
#include "game/core/run_state.h"
#include "game/hud/gui_dashboard_display.h"
#include "game/vehicle/player_handler.h"
#include "game/world/police_animation.h"
#include "game/world/police_lights.h"
#include "game/world/police_sound.h"
#include "tests/support/scene_harness.h"

using namespace engine;
using game::GameplayHandler;
using game::PlayerHandler;
using game::PoliceSound;
using game::TheRun;

namespace {

constexpr int kPoliceChase = 3;

// The player's car stands still (speed 0, no engine), so the chase speed alone decides
// whether the player is slower than the police (chase speed above 0), exactly as fast (0)
// or faster (below 0).
constexpr float kSlower = 10.0f;
constexpr float kExactly = 0.0f;
constexpr float kFaster = -1.0f;

AnimationClip Clip(const std::string& name, float length) {
  AnimationClip clip;
  clip.name = name;
  AnimationTrack track;
  // Two keys make the clip a slide from x 0 to x -3 at a constant z of -12, lasting `length`
  // seconds.
  track.position = {{0.0f, Vec3(0.0f, 0.0f, -12.0f)}, {length, Vec3(-3.0f, 0.0f, -12.0f)}};
  clip.tracks.push_back(track);
  return clip;
}

class PoliceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game::ResetRun();
    game::ProfileStore::OpenInMemory();
    // Set before Build, so the run counts as started from the first frame. The clip test turns it
    // off again before it builds its scene.
    TheRun().gameplay.gameStarted = true;
    TheRun().gameplay.policeChaseSpeed = kSlower;
  }
  void TearDown() override {
    game::ProfileStore::Close();
    game::ResetRun();
  }
  void Build(int gameMode) {
    // Stored before the scene loads, so that components which look up the mode when they start
    // find this test's value.
    game::ProfileStore::WriteInt("GameMode", gameMode);
    h.Load([&](Scene& s) {
      GameObject& car = s.CreateObject("Car");
      car.SetTag("Player");
      player = &car.AddComponent<PlayerHandler>();
      // As a child of the car the group moves with it, and switching the group off hides the light
      // bar beneath it as well.
      GameObject& group = s.CreateObject("PoliceCars", &car.transform());
      player->policeCars = &group;
      // The dashboard keeps the meter and hands it to the run tracker.
      s.CreateObject("Dashboard").AddComponent<game::GUI_DashboardDisplay>();
      auto& anim = group.AddComponent<Animation>();
      for (const char* name : {"Left", "Right", "Centre", "Back", "Close"})
        anim.AddClip(Clip(name, 1.0f));
      auto& moves = group.AddComponent<game::PoliceAnimation>();
      moves.thisAnimation = &anim;
      moves.animationNames = {"Left", "Right", "Centre", "Back", "Close"};
      GameObject& police = s.CreateObject("Police", &group.transform());
      auto& bar = police.AddComponent<game::PoliceLights>();
      bar.redLight = &s.CreateObject("RedLight", &police.transform());
      bar.redHalo = &s.CreateObject("RedHalo", &police.transform());
      bar.blueLight = &s.CreateObject("BlueLight", &police.transform());
      bar.blueHalo = &s.CreateObject("BlueHalo", &police.transform());

      GameObject& gui = s.CreateObject("GuiPoliceLights");
      auto& overlay = gui.AddComponent<ui::Widget>();
      GameObject& siren = s.CreateObject("PoliceSound");
      sound = &siren.AddComponent<PoliceSound>();
      sound->guiPoliceLights = &overlay;
      sound->redColor = &s.CreateObject("Red", &gui.transform()).AddComponent<ui::Sprite>();
      sound->blueColor = &s.CreateObject("Blue", &gui.transform()).AddComponent<ui::Sprite>();
      sound->policeSound = &siren.AddComponent<AudioSource>("siren_loop", true);
      sound->speed = 2.0f;
    });
    // The member points at the whole group, the object that is shown and hidden. The lambda's
    // local of the same name is the single car inside it.
    police = h.Find("PoliceCars");
    siren = sound->policeSound;
  }
  // Takes the parents into account: a lamp that is itself switched on still counts as not shown
  // while the police group is off.
  bool Shown(const char* name) const { return h.Find(name)->activeInHierarchy(); }

  testing_support::SceneHarness h{0.02f};
  PlayerHandler* player = nullptr;
  PoliceSound* sound = nullptr;
  AudioSource* siren = nullptr;
  GameObject* police = nullptr;
};

TEST_F(PoliceTest, SirenAndTintFollowHowCloseThePoliceAre) {
  // One row for each side of the speed comparison. At equal speed the two rules part: the meter
  // fills as if the player were slower, while the siren fades as if the player were faster.
  struct Case {
    float chaseSpeed;
    bool policeShown;
    float meterAfterOneSecond;
    float sirenTarget;
  } cases[] = {
      {kSlower, true, 0.2f, 0.5f},
      {kExactly, true, 0.2f, 0.1f},  // on the tail, though the siren already fades
      {kFaster, false, 0.0f, 0.1f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chaseSpeed);
    game::ResetRun();  // each case is a run of its own
    TheRun().gameplay.gameStarted = true;
    TheRun().gameplay.policeChaseSpeed = c.chaseSpeed;
    Build(kPoliceChase);
    h.Step(1);
    EXPECT_TRUE(Shown("GuiPoliceLights"));
    EXPECT_TRUE(siren->isPlaying());
    // Together with the step before, this makes 51 frames or 1.02 s, so the meter stands near 51 ×
    // 0.004 = 0.204. The tolerance leaves room for a few frames more or less.
    h.Step(50);
    EXPECT_EQ(police->activeSelf(), c.policeShown);
    EXPECT_NEAR(game::TheRun().dashboard.fillAmount, c.meterAfterOneSecond, 0.021f);
    // The volume glides to its target, so the tolerance is wide after one second and narrow after
    // four.
    EXPECT_NEAR(siren->volume, c.sirenTarget, 0.1f);
    h.Step(150);  // 4 s in all, short of a bust
    ASSERT_FALSE(TheRun().gameplay.gameOver);
    EXPECT_NEAR(siren->volume, c.sirenTarget, 1e-3f);
    EXPECT_NEAR(sound->alphaValue, c.sirenTarget, 1e-3f);
    EXPECT_FLOAT_EQ(sound->redColor->color.r, 1.0f);
    EXPECT_NEAR(sound->redColor->color.a, sound->alphaValue, 1e-3f);  // a frame behind
    EXPECT_FLOAT_EQ(sound->blueColor->color.b, 1.0f);
    EXPECT_NEAR(sound->blueColor->color.a, sound->alphaValue, 1e-3f);
  }
}

TEST_F(PoliceTest, OneFastMomentEmptiesTheMeter) {
  Build(kPoliceChase);
  h.Step(245);  // 4.9 s on the tail
  // 245 frames × 0.004 = 0.98, five frames short of a bust.
  EXPECT_NEAR(game::TheRun().dashboard.fillAmount, 0.98f, 1e-3f);
  TheRun().gameplay.policeChaseSpeed = kFaster;
  h.Step(1);
  // The meter drops to 0 within a single frame instead of draining at the rate it filled.
  EXPECT_FLOAT_EQ(game::TheRun().dashboard.fillAmount, 0.0f);
  EXPECT_FALSE(police->activeSelf());
  TheRun().gameplay.policeChaseSpeed = kSlower;
  h.Step(1);
  EXPECT_NEAR(game::TheRun().dashboard.fillAmount, 0.004f, 1e-4f)
      << "the meter starts again from 0";
  EXPECT_TRUE(police->activeSelf());
  EXPECT_FALSE(player->gameOver);
}

TEST_F(PoliceTest, FiveSlowSecondsInARowAreABust) {
  Build(kPoliceChase);
  // The meter is full after 250 frames. The ten extra frames show that it stops at 1 and that the
  // end of the run reaches the group and the siren.
  h.Step(260);
  EXPECT_FLOAT_EQ(game::TheRun().dashboard.fillAmount, 1.0f) << "the meter never passes full";
  EXPECT_TRUE(player->gameOver);
  EXPECT_TRUE(TheRun().gameplay.gameOver);
  EXPECT_FALSE(police->activeSelf());
  EXPECT_FALSE(siren->isPlaying()) << "the siren stops with the run";
  EXPECT_FLOAT_EQ(siren->volume, 0.0f);
}

TEST_F(PoliceTest, OtherModesHaveNoPolice) {
  Build(0);
  h.Step(1);
  EXPECT_FALSE(Shown("PoliceSound"));
  EXPECT_FALSE(Shown("GuiPoliceLights"));
  // 300 frames are 6 s, longer than the 5 s that lead to a bust in a chase.
  h.Step(300);
  EXPECT_FALSE(siren->isPlaying());
  EXPECT_FALSE(police->activeSelf());
  EXPECT_FALSE(player->gameOver) << "slow driving busts nobody outside a chase";
}

TEST_F(PoliceTest, TheGroupPlaysARandomClipThenLeftForTheWholeRun) {
  TheRun().gameplay.gameStarted = false;
  Build(kPoliceChase);
  auto* anim = police->GetComponent<Animation>();
  h.Step(1);
  EXPECT_TRUE(anim->isPlaying()) << "one of the five clips at the start";
  // The clips last 1 s, so after 61 frames or 1.22 s the opening clip has ended, whichever one was
  // picked.
  h.Step(60);
  EXPECT_FALSE(anim->isPlaying()) << "nothing more before the run starts";
  TheRun().gameplay.gameStarted = true;
  for (int round = 0; round < 3; ++round) {
    // Half a clip before the check and half after it, so the checks fall at about 0.5, 1.5 and 2.5
    // s, in the middle of a clip and away from the moment when one ends and the next begins.
    h.Step(25);
    EXPECT_TRUE(anim->IsPlaying("Left")) << round;
    h.Step(25);
  }
}

// The light bar, sampled in the middle of each phase of its 1.35 s cycle.
class PoliceLightsTest : public PoliceTest {};

TEST_F(PoliceLightsTest, RedTwiceThenBlueTwiceAndAgainWhenShownAgain) {
  Build(kPoliceChase);  // slower than the police: they stay on the tail
  // Frame 28 is 1.4 s, which is 0.05 s into the second cycle of 1.35 s. It therefore has to look
  // like frame 1.
  struct Phase {
    int frame;
    bool red, blue;
  } phases[] = {{1, true, false},   {4, false, false},  {7, true, false},
                {12, false, false}, {16, false, true},  {19, false, false},
                {22, false, true},  {25, false, false}, {28, true, false}};
  auto check = [&](const char* when) {
    int at = 0;
    for (const Phase& p : phases) {
      // The frame numbers count from the start of the check, so only the difference is stepped:
      // from frame 1 to frame 4 that is 3 frames.
      h.StepFrames(p.frame - at, 0.05f);  // the phases are whole frames at 20 fps
      at = p.frame;
      SCOPED_TRACE(std::string(when) + " frame " + std::to_string(p.frame));
      EXPECT_EQ(Shown("RedLight"), p.red);
      EXPECT_EQ(Shown("RedHalo"), p.red);
      EXPECT_EQ(Shown("BlueLight"), p.blue);
      EXPECT_EQ(Shown("BlueHalo"), p.blue);
    }
  };
  check("first");
  // The player pulls away mid-cycle, then lets the police catch up again.
  TheRun().gameplay.policeChaseSpeed = kFaster;
  // Hidden for 0.35 s. The second check counts from frame 0 again, so it passes only if the bar
  // begins a new cycle with red when it reappears and does not resume where it stopped.
  h.StepFrames(7, 0.05f);
  ASSERT_FALSE(police->activeSelf());
  TheRun().gameplay.policeChaseSpeed = kSlower;
  check("shown again");
}

// The colour-blind-safe bar tells its sides apart by rhythm: one long red, three quick blue.
TEST_F(PoliceLightsTest, TheSafeLookFlashesOneLongRedThenThreeQuickBlue) {
  // Saved before Build, so that the bar can find the setting when it starts.
  game::ProfileStore::WriteInt("ColourBlindMode", 1);
  Build(kPoliceChase);
  // The quick blue flashes need the finer frame time: the dark gap from 1.0 to 1.05 s has its
  // middle at 1.025 s, which is frame 41 at 40 fps but no whole frame at 20 fps. Frame 66 lies 54
  // frames or 1.35 s after frame 12, one full cycle later, so it is red again.
  struct Phase {
    int frame;  // at 40 fps, the middle of each phase
    bool red, blue;
  } phases[] = {{12, true, false},  {30, false, false}, {38, false, true},
                {41, false, false}, {44, false, true},  {47, false, false},
                {50, false, true},  {53, false, false}, {66, true, false}};
  int at = 0;
  for (const Phase& p : phases) {
    h.StepFrames(p.frame - at, 0.025f);
    at = p.frame;
    SCOPED_TRACE("frame " + std::to_string(p.frame));
    EXPECT_EQ(Shown("RedLight"), p.red);
    EXPECT_EQ(Shown("BlueHalo"), p.blue);
  }
}

}  // namespace
