// The accessibility options in a real run, headless: the colour-blind-safe chase tint and start
// countdown (a second cue besides hue) and the captions of the sounds that carry news.
#include <string>

#include "content/traffic/traffic_kinds.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/physics/rigidbody.h"
#include "engine/sound/audio_source.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/widget.h"
#include "game/core/run_state.h"
#include "game/hud/sound_captions.h"
#include "game/modes/check_point_script.h"
#include "tests/support/game_scene_test.h"

namespace {

using engine::Vec3;
using engine::Vec4;

class AccessibilityRunTest : public testing_support::GameSceneTest {
 protected:
  void StartRun(int mode) {
    game::ProfileStore::WriteInt("GameMode", mode);
    game::ProfileStore::WriteInt("RaceSelected", 1);
    game::ProfileStore::WriteInt("GameplayTutorial", 1);
    h.engine().LoadSceneNow(3);
  }
  // Keeps the player's car slow, so the police sit on its tail without catching it.
  void DriveSlowly(double seconds) {
    auto* body = h.Find("PlayerCar")->GetComponent<engine::Rigidbody>();
    for (double t = 0.0; t < seconds; t += 0.25) {
      body->SetVelocity({0.0f, 0.0f, 20.0f});
      game::TheRun().dashboard.fillAmount = 0.0f;
      h.StepSeconds(0.25);
    }
  }
  Vec4 Colour(const char* sprite) { return h.FindComponent<engine::ui::Sprite>(sprite)->color; }
  bool Active(const char* name) { return h.Find(name)->activeInHierarchy(); }
};

TEST_F(AccessibilityRunTest, TheColourBlindChaseTintAddsStripesAndDotsInHuesThatStayApart) {
  for (bool safe : {false, true}) {
    SCOPED_TRACE(safe ? "colour-blind safe" : "as designed");
    game::ProfileStore::WriteInt("ColourBlindMode", safe ? 1 : 0);
    StartRun(3);
    h.StepSeconds(5.0);
    ASSERT_TRUE(game::TheRun().gameplay.gameStarted);
    DriveSlowly(2.0);
    Vec4 red = Colour("RedSide"), blue = Colour("BlueSide");
    EXPECT_GT(red.a, 0.3f) << "the police are close: the tint shows";
    EXPECT_EQ(Active("RedSideStripes"), safe);
    EXPECT_EQ(Active("BlueSideDots"), safe);
    if (safe) {
      EXPECT_GT(h.FindComponent<engine::ui::Widget>("RedSideStripes")->alpha, 0.3f);
      // Vermilion keeps some green; the blue keeps some green too: neither is a pure primary
      // that red-green colour blindness would merge into the same dark shade.
      EXPECT_GT(red.g, 0.2f);
      EXPECT_GT(blue.g, 0.2f);
    } else {
      EXPECT_EQ(Vec3(red), Vec3(1.0f, 0.0f, 0.0f));
      EXPECT_EQ(Vec3(blue), Vec3(0.0f, 0.0f, 1.0f));
    }
  }
}

TEST_F(AccessibilityRunTest, TheStartLampsCountDownAndTheSafeLookTurnsThemToArrowsAtGo) {
  for (bool safe : {false, true}) {
    SCOPED_TRACE(safe ? "colour-blind safe" : "as designed");
    game::ProfileStore::WriteInt("ColourBlindMode", safe ? 1 : 0);
    StartRun(4);
    auto* label = h.FindComponent<engine::ui::Label>("CountdownLabel");
    auto lamp = [&](int i) {
      return h.FindComponent<engine::ui::Sprite>("CountdownLamp" + std::to_string(i));
    };
    auto litLamps = [&](Vec4 lit) {
      int n = 0;
      for (int i = 0; i < 3; ++i) n += lamp(i)->color == lit ? 1 : 0;
      return n;
    };
    std::string seen;
    int numbers = 0;
    Vec4 stop{}, go{};
    for (int frame = 0; frame < 500 && label->text != "GO"; ++frame) {
      h.Step();
      if (label->text.empty() || label->text == seen) continue;
      seen = label->text;
      if (seen == "GO") break;
      stop = label->color;
      ++numbers;
      EXPECT_EQ(litLamps(stop), 4 - std::stoi(seen)) << "at " << seen;
      EXPECT_EQ(lamp(0)->icon, engine::ui::Icon::None);
    }
    ASSERT_EQ(label->text, "GO");
    EXPECT_EQ(numbers, 3) << "3, 2 and 1 were each seen";
    h.Step();
    go = label->color;
    EXPECT_NE(go, stop);
    EXPECT_EQ(litLamps(go), 3);
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(lamp(i)->icon, safe ? engine::ui::Icon::Arrow : engine::ui::Icon::None);
    if (safe) EXPECT_GT(go.b, go.g) << "the safe GO is sky blue, not green";
  }
}

TEST_F(AccessibilityRunTest, CaptionsSayTheSirenAHornAndItsSideAndACheckpoint) {
  game::ProfileStore::WriteInt("Captions", 1);
  StartRun(3);
  h.StepSeconds(5.0);
  DriveSlowly(2.0);
  auto* captions = h.FindComponent<game::SoundCaptions>("SoundCaptions");
  ASSERT_NE(captions, nullptr);
  EXPECT_EQ(captions->Shown(), std::vector<std::string>{"SIREN NEAR"});

  // A horn to the left of the eye, and a checkpoint gantry's jingle.
  engine::Scene& scene = *h.engine().scenes().active();
  engine::Transform& eye = engine::GameObject::FindWithTag("MainCamera")->transform();
  engine::GameObject& car = scene.CreateObject("HonkingCar");
  car.transform().SetPosition(eye.position() - eye.right() * 6.0f + eye.forward() * 10.0f);
  auto& horn = car.AddComponent<engine::AudioSource>(content::TrafficKinds::Instance().hornSound);
  engine::GameObject& gantry = scene.CreateObject("Gantry");
  gantry.AddComponent<game::CheckPointScript>();
  auto& jingle = gantry.AddComponent<engine::AudioSource>("checkpoint");
  // The same jingle from a pickup is shown by the HUD already and gets no caption.
  auto& pickup = scene.CreateObject("Pickup").AddComponent<engine::AudioSource>("checkpoint");
  h.Step();
  horn.Play();
  jingle.Play();
  pickup.Play();
  h.Step();
  EXPECT_EQ(captions->Shown(),
            (std::vector<std::string>{"SIREN NEAR", "HORN, LEFT", "CHECKPOINT"}));
  EXPECT_EQ(h.FindComponent<engine::ui::Label>("SoundCaptionText1")->text, "HORN, LEFT");
  EXPECT_EQ(h.FindComponent<engine::ui::Widget>("SoundCaptions")->alpha, 1.0f);

  // One-off sounds fade after a moment; the siren stays while the police do.
  DriveSlowly(2.5);
  EXPECT_EQ(captions->Shown(), std::vector<std::string>{"SIREN NEAR"});

  // Off: nothing shows, whatever plays.
  game::ProfileStore::WriteInt("Captions", 0);
  jingle.Play();
  h.Step();
  EXPECT_TRUE(captions->Shown().empty());
  EXPECT_EQ(h.FindComponent<engine::ui::Widget>("SoundCaptions")->alpha, 0.0f);

  // A restart builds the run again: its captions hear what plays in it.
  game::ProfileStore::WriteInt("Captions", 1);
  h.engine().LoadSceneNow(3);
  h.Step();
  engine::GameObject& again = h.engine().scenes().active()->CreateObject("GantryAgain");
  again.AddComponent<game::CheckPointScript>();
  again.AddComponent<engine::AudioSource>("checkpoint").Play();
  h.Step();
  auto* fresh = h.FindComponent<game::SoundCaptions>("SoundCaptions");
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(fresh->Shown(), std::vector<std::string>{"CHECKPOINT"});
}

}  // namespace
