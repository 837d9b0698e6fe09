// The menu's guides for a new player in the real menu scene: the welcome panel, the first-run
// guide and the optional tour.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/render/mesh_data.h"
#include "engine/ui/tween_rotation.h"
#include "game/core/profile_store.h"
#include "game/frontend/menu_state.h"
#include "game/meta/gui_tutorial02.h"
#include "game/meta/move_wallpaper.h"
#include "tests/game/meta/menu_screen_test.h"

namespace {

using game::TheMenu;

class MenuTutorialsTest : public meta_test::MenuScreenTest {
 protected:
  // Asks whether the object and all its parents are active. A missing object fails the test and
  // gives false, so the caller does not go on with a null pointer.
  bool Active(const char* name) {
    engine::GameObject* o = h.Find(name);
    EXPECT_NE(o, nullptr) << name;
    return o && o->activeInHierarchy();
  }
  // What the first-launch continue leaves for the menu.
  void AfterFirstLaunch() {
    TheMenu().firstTimePanel.firstTimeCheck = true;
    TheMenu().firstStart.showTutorial = true;
    game::ProfileStore::WriteInt("FreeModeUnlock", 1);
  }
};

// Each guide step gives way to the next when the button it points at is pressed: Play, then the
// free mode, then the first highway. The second Open stands for the return from the run and must
// find the guide used up.
TEST_F(MenuTutorialsTest, TheFirstRunGuideShowsOnceAfterTheFirstLaunchAndFollowsThePresses) {
  AfterFirstLaunch();
  Open();
  h.StepSeconds(0.4);
  EXPECT_TRUE(Shown("WelcomePanel"));
  EXPECT_TRUE(Shown("FirstRunGuide"));
  // The request is cleared as soon as the guide opens, not when it is finished, so the next menu
  // start does not show it again even if the player left it halfway.
  EXPECT_FALSE(TheMenu().firstStart.showTutorial) << "the guide took it";
  EXPECT_FALSE(h.Find("Notifications")->activeSelf()) << "the notices keep quiet meanwhile";
  TapAndSettle("WelcomeStartButton");
  EXPECT_TRUE(Hidden("WelcomePanel"));

  EXPECT_TRUE(Active("GuideStep0"));
  TapAndSettle("PlayButton");
  // activeSelf() looks at the step's own switch. Active() would also be false if merely a parent
  // had been turned off, which would not prove that the guide moved on.
  EXPECT_FALSE(h.Find("GuideStep0")->activeSelf());
  EXPECT_TRUE(Active("GuideStep1"));
  EXPECT_TRUE(h.FindComponent<engine::ui::TweenRotation>("GuideStep1Arrow")->playing());
  TapAndSettle("SelectFreeMode");
  EXPECT_FALSE(h.Find("GuideStep1")->activeSelf());
  EXPECT_TRUE(Active("GuideStep2"));
  TapAndSettle("SelectEnv01");
  EXPECT_FALSE(h.Find("GuideStep2")->activeSelf());
  EXPECT_TRUE(Active("GuideStep3"));

  Open();  // back from the first run
  // Long enough for the welcome notice, which waits about two seconds after the menu starts.
  h.StepSeconds(2.6);
  EXPECT_TRUE(Hidden("FirstRunGuide"));
  EXPECT_TRUE(Hidden("WelcomePanel"));
  EXPECT_TRUE(h.Find("Notifications")->activeSelf());
  EXPECT_TRUE(Shown("FirstLaunchNotice")) << "the notices are back";
}

// The strip follows the screen in front: hidden under the welcome panel, in the garage and under
// the shop, shown on the hub and on both boards the guide leads through.
TEST_F(MenuTutorialsTest, TheGuidesLineShowsOnlyOverTheScreensOfItsWay) {
  AfterFirstLaunch();
  Open();
  h.StepSeconds(0.4);
  EXPECT_TRUE(Hidden("FirstRunGuideStrip")) << "under the welcome panel";
  TapAndSettle("WelcomeStartButton");
  EXPECT_TRUE(Shown("FirstRunGuideStrip"));
  TapAndSettle("GarageButton");
  EXPECT_TRUE(Hidden("FirstRunGuideStrip")) << "it would lie over the car's name";
  PressKey("escape");
  h.StepSeconds(0.4);
  EXPECT_TRUE(Shown("FirstRunGuideStrip")) << "back on the hub";
  TapAndSettle("PlayButton");
  EXPECT_TRUE(Shown("FirstRunGuideStrip")) << "the mode board is on the way";
  TapAndSettle("SelectFreeMode");
  EXPECT_TRUE(Shown("FirstRunGuideStrip")) << "and the highway board";
  // Two presses, one for each board: from the highways to the modes, then to the hub, where the
  // fuel button opens the shop.
  PressKey("escape");
  h.StepSeconds(0.4);
  PressKey("escape");
  h.StepSeconds(0.4);
  ASSERT_TRUE(Shown("MainMenu"));
  TapAndSettle("AddFuelButton");
  ASSERT_TRUE(Shown("PurchasePanel"));
  EXPECT_TRUE(Hidden("FirstRunGuideStrip")) << "it would lie over the shop's tabs";
}

// The same Play press that moves a running guide to step 1 must not switch that step on when no
// guide was started.
TEST_F(MenuTutorialsTest, WithoutTheFirstLaunchNoGuideAndThePressesLeaveItAlone) {
  Open();
  h.StepSeconds(0.4);
  EXPECT_TRUE(Hidden("FirstRunGuide"));
  EXPECT_TRUE(Hidden("WelcomePanel"));
  TapAndSettle("PlayButton");
  EXPECT_FALSE(h.Find("GuideStep1")->activeSelf());
}

TEST_F(MenuTutorialsTest, TheTourWalksToTheChallengesAndEndsThereOrWhenCancelled) {
  Open();
  h.StepSeconds(0.4);
  TapAndSettle("TourButton");
  EXPECT_TRUE(Shown("MenuTour"));
  EXPECT_TRUE(Active("TourIntroduction"));
  TapAndSettle("TourContinueButton");
  EXPECT_FALSE(h.Find("TourIntroduction")->activeSelf());
  EXPECT_TRUE(Active("TourStepHub"));
  TapAndSettle("PlayButton");
  EXPECT_FALSE(h.Find("TourStepHub")->activeSelf());
  EXPECT_TRUE(Active("TourStepModes"));
  TapAndSettle("SelectChallenges");
  EXPECT_FALSE(h.Find("TourStepModes")->activeSelf());
  EXPECT_TRUE(Hidden("MenuTour")) << "the tour ends at the challenges";

  // A fresh menu for the second way out: cancelling has to hide the introduction as well as the
  // tour itself, so that nothing of it is left switched on.
  Open();
  h.StepSeconds(0.4);
  TapAndSettle("TourButton");
  PressKey("Escape");
  EXPECT_TRUE(Hidden("MenuTour")) << "the back key cancels the tour";
  EXPECT_FALSE(h.Find("TourIntroduction")->activeSelf());

  // Opening the tour once more after the cancel also shows that it can be started again.
  TapAndSettle("TourButton");
  game::GUI_Tutorial02* tour = h.FindComponent<game::GUI_Tutorial02>("MenuTour");
  ASSERT_NE(tour, nullptr);
  // Called directly because the tour's question holds the hub behind it, so no tap could reach the
  // challenges from here. The tour has to end even from its introduction.
  tour->ClickChallengeMode();  // with no continue before it
  EXPECT_TRUE(Hidden("MenuTour"));
}

TEST_F(MenuTutorialsTest, TheWallpaperKeepsLevelWithItsReferenceInDepth) {
  Open();
  auto* paper = h.FindComponent<game::MoveWallpaper>("ShowroomWallpaper");
  ASSERT_NE(paper, nullptr);
  ASSERT_NE(paper->reference, nullptr);
  const engine::Vec3 before = paper->transform().position();
  // All three coordinates of the reference change, so a wallpaper that copied x or y along with
  // the depth would be caught.
  paper->reference->transform().SetPosition({5.0f, 9.0f, 3.5f});
  h.Step();
  const engine::Vec3 after = paper->transform().position();
  EXPECT_FLOAT_EQ(after.x, before.x);
  EXPECT_FLOAT_EQ(after.y, before.y);
  EXPECT_FLOAT_EQ(after.z, 3.5f);
}

TEST_F(MenuTutorialsTest, TheWallpaperIsASignOnTheWallNotBarsInTheAir) {
  // The showroom's far wall: 13 m out, a 0.3 m thick panel 2 * 13 * tan(15 deg) = 6.97 m wide,
  // the light band at 2.4 m.
  constexpr float kWallFace = 12.85f, kHalfPanel = 3.48f, kBand = 2.4f;
  Open();
  auto* paper = h.FindComponent<engine::MeshRenderer>("ShowroomWallpaper");
  ASSERT_NE(paper, nullptr);
  ASSERT_NE(paper->mesh, nullptr);
  // The bounds are in the mesh's own space, so the checks add the object's position to get places
  // in the room. That sum holds only while the sign is neither turned nor scaled. The wall face is
  // 13 - 0.3 / 2 = 12.85 m out, and half the panel is 6.97 / 2, about 3.48 m.
  const engine::render::Bounds b = paper->mesh->ComputeBounds();
  const engine::Vec3 at = paper->transform().position();
  EXPECT_GE(at.x + b.min.x, -kHalfPanel) << "over the seam into the next panel";
  EXPECT_LE(at.x + b.max.x, kHalfPanel);
  // Larger z is farther from the room's middle, so max.z is the sign's back, and it has to meet
  // the wall within a centimetre.
  EXPECT_NEAR(at.z + b.max.z, kWallFace, 0.01f) << "its back on the wall, not in front of it";
  EXPECT_LT(b.Size().z, 0.15f) << "a flat sign";
  EXPECT_LT(at.y + b.max.y, kBand) << "across the light band";
  EXPECT_GT(b.Size().y, 0.5f) << "a sign with a backing, not loose stripes";
}

}  // namespace
