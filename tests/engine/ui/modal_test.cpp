// A modal dialog holds the screen: a pointer anywhere lands on it unless something of the dialog
// (or in front of it) takes it, its shade is drawn over everything behind it, and a canvas held
// by the modals below it stands aside and darkens while one shows, unless a modal that frees it
// lies in front.
#include "engine/ui/modal.h"

#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/sprite.h"
#include "tests/engine/ui/ui_test_scene.h"
#include "tests/support/scene_harness.h"

using engine::Vec2;
using engine::ui::Canvas;
using engine::ui::EventSystem;
using engine::ui::Widget;

namespace {

// A button at the left of a 1280×720 screen, a small dialog with its own button in the middle,
// and a bar on a canvas of its own over them, at the top.
class ModalTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EventSystem::Reset();
    Canvas::SetScreenSize({1280, 720});
    h.Load([&](engine::Scene& s) {
      auto& canvas = ui_test::MakeCanvas(s);
      behind = &ui_test::MakeWidget(s, "Behind", canvas, {0.0f, 0.5f}, {150, 0}, {200, 100});
      ui_test::AddTo<engine::ui::Button>(*behind);
      dialog = &ui_test::MakeWidget(s, "Dialog", canvas, {0.5f, 0.5f}, {0, 0}, {400, 300});
      dialog->depth = 10;
      ui_test::AddTo<engine::ui::Sprite>(*dialog);
      modal = &ui_test::AddTo<engine::ui::Modal>(*dialog);
      dialog->alpha = 0.0f;
      auto& ok =
          ui_test::MakeWidget(s, "Ok", dialog->gameObject(), {0.5f, 0.5f}, {0, 0}, {100, 50});
      ui_test::AddTo<engine::ui::Button>(ok);
      auto& top = ui_test::MakeCanvas(s, "Bar");
      top.GetComponent<Canvas>()->sortOrder = 10;
      bar = top.GetComponent<Canvas>();
      auto& barButton =
          ui_test::MakeWidget(s, "BarButton", top, {1.0f, 1.0f}, {-60, -40}, {80, 60});
      ui_test::AddTo<engine::ui::Button>(barButton);
      ui_test::AddTo<engine::ui::Sprite>(barButton);
    });
  }
  void TearDown() override { EventSystem::Reset(); }
  static Vec2 At(const char* name) {
    return engine::GameObject::Find(name)->GetComponent<Widget>()->screenCenter();
  }
  static engine::GameObject* Hit(const char* name) { return EventSystem::HitTest(At(name)); }
  testing_support::SceneHarness h;
  Widget *behind = nullptr, *dialog = nullptr;
  engine::ui::Modal* modal = nullptr;
  Canvas* bar = nullptr;
};

TEST_F(ModalTest, AShownDialogTakesEveryPointerItsOwnControlsDoNot) {
  EXPECT_EQ(Hit("Behind"), &behind->gameObject()) << "hidden, it holds nothing";
  EXPECT_EQ(Hit("BarButton")->name(), "BarButton");
  dialog->alpha = 0.2f;  // fading in already holds
  EXPECT_EQ(Hit("Behind"), &dialog->gameObject());
  EXPECT_EQ(EventSystem::HitTest({5, 715}), &dialog->gameObject()) << "a corner of the screen";
  EXPECT_EQ(Hit("Ok")->name(), "Ok");
  EXPECT_FALSE(EventSystem::Tap("Behind"));
  EXPECT_TRUE(EventSystem::Tap("Ok"));
  EXPECT_EQ(Hit("BarButton")->name(), "BarButton") << "a canvas over it is not held by default";

  bar->heldByModalsBelow = true;
  EXPECT_EQ(Hit("BarButton"), &dialog->gameObject());
  EXPECT_NEAR(bar->HeldShade(), 0.2f * modal->shade.a, 1e-5f);
  modal->holdsCanvasesAbove = false;
  EXPECT_EQ(Hit("BarButton")->name(), "BarButton") << "a full screen leaves the bar free";
  EXPECT_LT(bar->HeldShade(), 0.0f);
  modal->holdsCanvasesAbove = true;
  modal->SetEnabled(false);
  EXPECT_EQ(Hit("Behind"), &behind->gameObject()) << "switched off, only its plate shields";
}

TEST_F(ModalTest, ItsShadeCoversTheScreenBehindItAndDarkensAHeldCanvas) {
  engine::ui::DrawList hidden, shown;
  bar->heldByModalsBelow = true;
  Canvas::BuildAll(hidden);
  dialog->alpha = 1.0f;
  Canvas::BuildAll(shown);
  // One more quad: the shade, spanning the screen, in the shade's colour.
  ASSERT_GE(shown.vertices().size(), hidden.vertices().size() + 4);
  bool found = false;
  for (size_t i = 0; i + 3 < shown.vertices().size(); i += 4) {
    const auto& v = shown.vertices()[i];
    const auto& far = shown.vertices()[i + 2];
    if (v.position == Vec2(0, 0) && far.position == Vec2(1280, 720)) {
      EXPECT_FLOAT_EQ(v.color.a, modal->shade.a);
      found = true;
    }
  }
  EXPECT_TRUE(found);
  // The bar's button is drawn last, darker by the shade.
  EXPECT_NEAR(shown.vertices().back().color.r,
              hidden.vertices().back().color.r * (1.0f - modal->shade.a), 1e-4f);
}

}  // namespace
