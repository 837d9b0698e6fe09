// The small menu animations: sliding labels with their count-up, the button press, the
// one-time picture fade.
#include <gtest/gtest.h>

#include "content/widgets/ui_builder.h"
#include "engine/ui/tween_alpha.h"
#include "engine/ui/tween_scale.h"
#include "game/meta/fade_image.h"
#include "game/meta/gui_button_animation.h"
#include "game/meta/slide_animation.h"
#include "game/results/count_animation.h"
#include "tests/support/game_scene_test.h"

namespace {

using engine::ui::Widget;
using game::SlideAnimation;

// Builds small canvases by hand, attaches one or more animation components, and steps simulated
// time to moments just before and after each expected change. Positions, scale and alpha are read
// from the widgets, while flags on the components tell when a stage has ended. Chained animations
// depend on those flags, so a label that has landed is not necessarily one that has ended.
class MenuAnimationTest : public testing_support::GameSceneTest {};

TEST_F(MenuAnimationTest, ChainedLabelsArriveInTurnAndTheLastCountsUp) {
  SlideAnimation *first = nullptr, *second = nullptr, *stuck = nullptr;
  game::CountAnimation* count = nullptr;
  h.Load([&](engine::Scene& s) {
    content::ui::UiBuilder ui(s);
    engine::GameObject& canvas = ui.Canvas("Canvas");
    auto& a = ui.Text("A", canvas, {0.5f, 0.5f}, {100, 50}, {200, 40}, "12", 24);
    auto& b = ui.Text("B", canvas, {0.5f, 0.5f}, {100, 0}, {200, 40}, "3000", 24);
    auto& c = ui.Text("C", canvas, {0.5f, 0.5f}, {100, -50}, {200, 40}, "5", 24);
    first = &a.gameObject().AddComponent<SlideAnimation>();
    first->slideFrom = game::SlideFrom::Right;
    first->actWhenEnabled = true;
    count = &b.gameObject().AddComponent<game::CountAnimation>();
    second = &b.gameObject().AddComponent<SlideAnimation>();
    second->slideFrom = game::SlideFrom::Buttom;
    second->actWhenEnabled = true;
    // Second starts when first has ended, so the two run one after the other although both are
    // enabled from the start.
    second->playWhenThisEnds = first;
    // Waits on a label that never starts.
    auto& never = s.CreateObject("Never").AddComponent<SlideAnimation>();
    // A disabled component does not run, so it never reports an end and the label chained to it
    // stays waiting.
    never.SetEnabled(false);
    stuck = &c.gameObject().AddComponent<SlideAnimation>();
    stuck->actWhenEnabled = true;
    stuck->playWhenThisEnds = &never;
  });
  h.Step();
  // A waiting label is moved away on the first step, before its turn. Sliding from below shifts
  // only y, so x keeps the 100 it was built with.
  EXPECT_FLOAT_EQ(second->transform().localPosition().y, -500.0f) << "held off-screen";
  EXPECT_FLOAT_EQ(second->transform().localPosition().x, 100.0f);
  h.StepSeconds(0.22);
  EXPECT_TRUE(first->endedAnimation);
  EXPECT_EQ(first->transform().localPosition(), first->originalPosition);
  EXPECT_FALSE(second->endedAnimation);
  h.StepSeconds(0.2);
  // Landing and ending are separate: the label is back in place, but its end is held until the
  // count-up finishes, so anything chained to it would wait for the number too.
  EXPECT_EQ(second->transform().localPosition(), second->originalPosition);
  EXPECT_TRUE(count->actNow) << "landed: the count-up runs";
  EXPECT_FALSE(second->endedAnimation) << "not ended before its count-up";
  h.StepSeconds(2.1);
  EXPECT_TRUE(second->endedAnimation);
  // The count-up must finish on exactly the text the label was built with.
  EXPECT_EQ(h.FindComponent<engine::ui::Label>("B")->text, "3000");
  EXPECT_FLOAT_EQ(stuck->transform().localPosition().x, -1000.0f) << "never moves";
}

TEST_F(MenuAnimationTest, AButtonWithNoEffectStillSitsAtDepthZeroAndOneThatScalesGrows) {
  Widget *plain = nullptr, *grown = nullptr;
  game::GUI_ButtonAnimation *still = nullptr, *swell = nullptr;
  engine::ui::TweenScale* tween = nullptr;
  h.Load([&](engine::Scene& s) {
    content::ui::UiBuilder ui(s);
    engine::GameObject& canvas = ui.Canvas("Canvas");
    plain = &ui.Node("Plain", canvas, {0.5f, 0.5f}, {0, 0}, {100, 50});
    // A depth other than 0 proves that the press itself writes z, even with no effect switched on.
    plain->transform().SetLocalPosition({0, 0, 7});
    still = &plain->gameObject().AddComponent<game::GUI_ButtonAnimation>();
    still->thisButton = plain;
    grown = &ui.Node("Grown", canvas, {0.5f, 0.5f}, {0, 100}, {100, 50});
    tween = &grown->gameObject().AddComponent<engine::ui::TweenScale>();
    tween->to = engine::Vec3(1.2f);
    tween->duration = 0.1f;
    // Kept disabled so that the growth does not begin before the press.
    tween->SetEnabled(false);
    swell = &grown->gameObject().AddComponent<game::GUI_ButtonAnimation>();
    swell->thisButton = grown;
    swell->thisTweenScale = tween;
    swell->scaleValue = swell->alphaValue = swell->movement = true;
  });
  still->Press();
  swell->Press();
  // Five times the tween's 0.1 s, so the scale is read at its end value and not on the way.
  h.StepSeconds(0.5);
  EXPECT_FLOAT_EQ(plain->transform().localPosition().z, 0.0f);
  EXPECT_FLOAT_EQ(grown->transform().localScale().x, 1.2f);
  EXPECT_FLOAT_EQ(grown->alpha, 1.0f);
  EXPECT_GT(grown->transform().localPosition().z, 10.0f) << "sinks in while held";
  swell->Release();
  h.StepSeconds(0.5);
  // Release undoes the growth, but alpha goes to 0.5 rather than back to the 1.0 it had while
  // held.
  EXPECT_FLOAT_EQ(grown->transform().localScale().x, 1.0f);
  EXPECT_FLOAT_EQ(grown->alpha, 0.5f);
}

TEST_F(MenuAnimationTest, APictureFadesInAfterThreeSecondsStaysAMomentAndStaysGone) {
  Widget* picture = nullptr;
  game::FadeImage* fade = nullptr;
  h.Load([&](engine::Scene& s) {
    content::ui::UiBuilder ui(s);
    engine::GameObject& canvas = ui.Canvas("Canvas");
    picture = &ui.Node("Picture", canvas, {0.5f, 0.5f}, {0, 0}, {100, 50});
    picture->alpha = 0.0f;
    auto& tween = ui.Fade(picture->gameObject(), 0.5f, false);
    fade = &picture->gameObject().AddComponent<game::FadeImage>();
    fade->fadeImage = &tween;
  });
  // Just short of the three-second wait, when the picture must still be fully transparent.
  h.StepSeconds(2.9);
  EXPECT_EQ(picture->alpha, 0.0f);
  int frames = 0;
  // The cap of 60 frames makes a picture that never appears fail the alpha check below instead of
  // looping for ever.
  for (; frames < 60 && picture->alpha < 1.0f; ++frames) h.Step();
  EXPECT_EQ(picture->alpha, 1.0f);
  EXPECT_LE(frames, 35) << "in after three seconds and the half-second fade";
  h.StepSeconds(0.2);
  EXPECT_EQ(picture->alpha, 1.0f) << "stays a quarter of a second";
  // Together with the 0.2 s above this covers the rest of the quarter-second hold and a
  // half-second fade out.
  h.StepSeconds(1.0);
  EXPECT_EQ(picture->alpha, 0.0f);
  // Waits as long as the first delay again, to show that the cycle does not repeat.
  h.StepSeconds(3.0);
  EXPECT_EQ(picture->alpha, 0.0f);
  EXPECT_FALSE(fade->check) << "the second finish flips it back";
}

}  // namespace
