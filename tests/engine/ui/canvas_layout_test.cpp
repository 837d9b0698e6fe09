#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/widget.h"
#include "tests/engine/ui/ui_test_scene.h"
#include "tests/support/scene_harness.h"

using engine::Vec2;
using engine::ui::Canvas;
using engine::ui::Rect;
using engine::ui::Widget;

namespace {

void ExpectRect(const Rect& r, float x, float y, float w, float h) {
  EXPECT_NEAR(r.x, x, 1e-3f);
  EXPECT_NEAR(r.y, y, 1e-3f);
  EXPECT_NEAR(r.width, w, 1e-3f);
  EXPECT_NEAR(r.height, h, 1e-3f);
}

class CanvasLayout : public ::testing::Test {
 protected:
  void TearDown() override {
    Canvas::SetScreenSize({1280, 720});
    Canvas::SetUserScale(1.0f);
  }
  testing_support::SceneHarness h;
};

struct ScreenCase {
  Vec2 screen;
  float match;
  float scale;
  // Screen rect (top-left origin) of a 200×100 widget anchored to the top-right corner with its
  // pivot there, 20 units in from both edges.
  Rect topRight;
  // A widget stretched over the bottom half of the canvas, 10 units in from the sides.
  Rect bottomHalf;
};

TEST_F(CanvasLayout, AnchorsFollowTheScreenAtEverySize) {
  const ScreenCase cases[] = {
      {{1280, 720}, 1.0f, 1.0f, {1060, 20, 200, 100}, {10, 360, 1260, 360}},
      // A phone in landscape, matched on height: the canvas is 1600×720 units at 1.5 px each.
      {{2400, 1080}, 1.0f, 1.5f, {2400 - 330, 30, 300, 150}, {15, 540, 2370, 540}},
      // Matched on width instead: 1280×576 units at 1.875 px each.
      {{2400, 1080},
       0.0f,
       1.875f,
       {2400 - 412.5f, 37.5f, 375, 187.5f},
       {18.75f, 540, 2362.5f, 540}},
  };
  for (const ScreenCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y << " match " << c.match);
    Canvas::SetScreenSize(c.screen);
    Widget* corner = nullptr;
    Widget* half = nullptr;
    h.Load([&](engine::Scene& s) {
      auto& canvas = ui_test::MakeCanvas(s);
      canvas.GetComponent<Canvas>()->matchWidthOrHeight = c.match;
      corner = &ui_test::MakeWidget(s, "corner", canvas, {1, 1}, {-20, -20}, {200, 100});
      corner->pivot = {1, 1};
      half = &ui_test::MakeWidget(s, "half", canvas, {0, 0}, {0, 0}, {0, 0});
      half->SetAnchors({0, 0}, {1, 0.5f});
      half->sizeDelta = {-20, 0};
    });
    EXPECT_NEAR(corner->canvas()->scaleFactor(), c.scale, 1e-4f);
    ExpectRect(corner->screenRect(), c.topRight.x, c.topRight.y, c.topRight.width,
               c.topRight.height);
    ExpectRect(half->screenRect(), c.bottomHalf.x, c.bottomHalf.y, c.bottomHalf.width,
               c.bottomHalf.height);
  }
}

// The player's UI scale: smaller always applies; larger only as far as the canvas still offers
// the room its layout needs.
TEST_F(CanvasLayout, TheUserScaleGrowsACanvasOnlyWhileItsLayoutFits) {
  struct Case {
    Vec2 screen;
    float user;
    Vec2 minimum;
    float scale;
  } cases[] = {
      {{1280, 720}, 0.8f, {1280, 720}, 0.8f},
      {{1280, 720}, 1.5f, {0, 0}, 1.5f},         // no stated need: grows all the way
      {{1280, 720}, 1.5f, {1280, 720}, 1.0f},    // no room to spare
      {{1280, 720}, 1.5f, {1000, 600}, 1.2f},    // as far as the height allows
      {{2400, 1080}, 1.5f, {1000, 400}, 2.25f},  // room enough for the whole step
      {{2400, 1080}, 0.8f, {1280, 720}, 1.2f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.screen.x << " at " << c.user);
    Canvas::SetScreenSize(c.screen);
    Canvas::SetUserScale(c.user);
    Canvas* canvas = nullptr;
    h.Load([&](engine::Scene& s) { canvas = ui_test::MakeCanvas(s).GetComponent<Canvas>(); });
    canvas->minimumSize = c.minimum;
    EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4f);
  }
  Canvas::SetUserScale(1.0f);
}

// A block marked shrinkToFit grows with the UI scale as far as its parent holds it, about its
// anchor point (offset included).
TEST_F(CanvasLayout, AShrinkToFitBlockGrowsOnlyAsFarAsItsParentHoldsIt) {
  struct Case {
    const char* what;
    Vec2 screen;
    float user;
    Vec2 anchor, pivot, position, size;
    Rect onScreen;
  } cases[] = {
      {"room to spare: the whole step",
       {1280, 720},
       1.5f,
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0, 0},
       {400, 200},
       {340, 210, 600, 300}},
      {"as far as the height allows",
       {1280, 720},
       1.5f,
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0, 0},
       {1000, 600},
       {40, 0, 1200, 720}},
      {"about its corner, the margin shrinking with it",
       {1280, 720},
       1.5f,
       {0, 1},
       {0, 1},
       {20, -20},
       {1200, 100},
       {20.9836f, 20.9836f, 1259.016f, 104.918f}},
      {"kept on the screen even below its size at 100 %",
       {1280, 720},
       1.5f,
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0, 0},
       {2000, 100},
       {0, 328, 1280, 64}},
      {"a smaller scale leaves it alone",
       {1280, 720},
       0.8f,
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0, 0},
       {1000, 600},
       {240, 120, 800, 480}},
      {"a wide screen has more room across",
       {2400, 1080},
       1.5f,
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0, 0},
       {1000, 400},
       {75, 90, 2250, 900}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Canvas::SetScreenSize(c.screen);
    Canvas::SetUserScale(c.user);
    Widget* block = nullptr;
    h.Load([&](engine::Scene& s) {
      auto& canvas = ui_test::MakeCanvas(s);
      block = &ui_test::MakeWidget(s, "block", canvas, c.anchor, c.position, c.size);
      block->pivot = c.pivot;
      block->shrinkToFit = true;
    });
    ExpectRect(block->screenRect(), c.onScreen.x, c.onScreen.y, c.onScreen.width,
               c.onScreen.height);
  }
}

// A stretched region with a minimum size lays its children out smaller as far as it would
// otherwise offer less room than that: its corner stays in the corner, only the step shrinks.
TEST_F(CanvasLayout, ARegionKeepsTheRoomItsLayoutNeeds) {
  struct Case {
    float user;
    Vec2 minimum;
    Rect corner;
  } cases[] = {
      {1.0f, {1000, 600}, {1180, 0, 100, 100}},
      {1.5f, {0, 0}, {1130, 0, 150, 150}},       // no stated need: the whole step
      {1.5f, {1000, 600}, {1160, 0, 120, 120}},  // as far as the height allows
      {0.8f, {1000, 600}, {1200, 0, 80, 80}},    // smaller always applies
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.user);
    Canvas::SetUserScale(c.user);
    Widget* corner = nullptr;
    h.Load([&](engine::Scene& s) {
      auto& canvas = ui_test::MakeCanvas(s);
      auto& region = ui_test::MakeWidget(s, "region", canvas, {0, 0}, {0, 0}, {0, 0});
      region.Stretch();
      region.minimumSize = c.minimum;
      corner = &ui_test::MakeWidget(s, "corner", region.gameObject(), {1, 1}, {0, 0}, {100, 100});
      corner->pivot = {1, 1};
    });
    ExpectRect(corner->screenRect(), c.corner.x, c.corner.y, c.corner.width, c.corner.height);
  }
}

TEST_F(CanvasLayout, ChildrenFollowParentPivotScaleAndRotation) {
  Widget* child = nullptr;
  Widget* panel = nullptr;
  h.Load([&](engine::Scene& s) {
    auto& canvas = ui_test::MakeCanvas(s);
    panel = &ui_test::MakeWidget(s, "panel", canvas, {0.5f, 0.5f}, {100, 0}, {400, 200});
    // Bottom-left corner of the panel, 10 units in.
    child = &ui_test::MakeWidget(s, "child", panel->gameObject(), {0, 0}, {10, 10}, {40, 20});
    child->pivot = {0, 0};
  });
  // Panel centred at (740, 360) on screen; its bottom-left corner is at (540, 460).
  ExpectRect(child->screenRect(), 550, 430, 40, 20);

  panel->transform().SetLocalScale({2, 2, 1});
  ExpectRect(child->screenRect(), 740 - 400 + 20, 360 + 200 - 20 - 40, 80, 40);

  // A quarter turn counter-clockwise takes the panel's bottom-left corner to its bottom-right
  // (seen on the screen), so the child now lies along the panel's right edge.
  panel->transform().SetLocalScale({1, 1, 1});
  panel->transform().SetLocalEulerAngles({0, 0, 90});
  Rect r = child->screenRect();
  ExpectRect(r, 740 + 100 - 10 - 20, 360 + 200 - 10 - 40, 20, 40);
  Vec2 centre = child->screenCenter();
  EXPECT_TRUE(child->ContainsScreenPoint(centre));
  EXPECT_FALSE(child->ContainsScreenPoint(centre + Vec2(0, 30)));
}

TEST_F(CanvasLayout, AlphaMultipliesDownTheTree) {
  Widget *a = nullptr, *b = nullptr, *c = nullptr;
  h.Load([&](engine::Scene& s) {
    auto& canvas = ui_test::MakeCanvas(s);
    auto& canvasWidget = canvas.AddComponent<Widget>();
    canvasWidget.alpha = 0.5f;
    a = &ui_test::MakeWidget(s, "a", canvas, {0.5f, 0.5f}, {0, 0}, {100, 100});
    b = &ui_test::MakeWidget(s, "b", a->gameObject(), {0.5f, 0.5f}, {0, 0}, {50, 50});
    // A plain object between widgets passes its parent's alpha through.
    auto& plain = s.CreateObject("plain", &b->transform());
    c = &ui_test::MakeWidget(s, "c", plain, {0.5f, 0.5f}, {0, 0}, {10, 10});
  });
  a->alpha = 0.8f;
  b->alpha = 0.5f;
  c->alpha = 0.5f;
  EXPECT_FLOAT_EQ(c->effectiveAlpha(), 0.5f * 0.8f * 0.5f * 0.5f);
  EXPECT_FLOAT_EQ(c->frame().alpha, c->effectiveAlpha());
  a->alpha = 0.0f;
  EXPECT_FLOAT_EQ(c->effectiveAlpha(), 0.0f);
}

TEST_F(CanvasLayout, CollectOrdersSiblingsByDepthAndSkipsInactiveBranches) {
  h.Load([&](engine::Scene& s) {
    auto& canvas = ui_test::MakeCanvas(s);
    auto& front = ui_test::MakeWidget(s, "front", canvas, {0.5f, 0.5f}, {0, 0}, {10, 10});
    front.depth = 5;
    auto& back = ui_test::MakeWidget(s, "back", canvas, {0.5f, 0.5f}, {0, 0}, {10, 10});
    back.depth = -1;
    ui_test::MakeWidget(s, "backChild", back.gameObject(), {0.5f, 0.5f}, {0, 0}, {5, 5});
    auto& hidden = ui_test::MakeWidget(s, "hidden", canvas, {0.5f, 0.5f}, {0, 0}, {10, 10});
    ui_test::MakeWidget(s, "hiddenChild", hidden.gameObject(), {0.5f, 0.5f}, {0, 0}, {5, 5});
    hidden.gameObject().SetActive(false);
    ui_test::MakeWidget(s, "middle", canvas, {0.5f, 0.5f}, {0, 0}, {10, 10});
  });
  std::vector<std::string> names;
  for (auto& node : h.FindComponent<Canvas>("Canvas")->Collect())
    names.push_back(node.object->name());
  EXPECT_EQ(names, (std::vector<std::string>{"Canvas", "back", "backChild", "middle", "front"}));
}

TEST_F(CanvasLayout, ClippingParentsCutTheirChildren) {
  Widget* child = nullptr;
  h.Load([&](engine::Scene& s) {
    auto& canvas = ui_test::MakeCanvas(s);
    auto& viewport = ui_test::MakeWidget(s, "viewport", canvas, {0.5f, 0.5f}, {0, 0}, {100, 100});
    viewport.clipChildren = true;
    child =
        &ui_test::MakeWidget(s, "child", viewport.gameObject(), {0.5f, 0.5f}, {60, 0}, {100, 20});
  });
  engine::ui::LayoutFrame f = child->frame();
  ASSERT_TRUE(f.clipped);
  ExpectRect(f.clip, 590, 310, 100, 100);
  EXPECT_TRUE(child->ContainsScreenPoint({680, 360}));   // inside both
  EXPECT_FALSE(child->ContainsScreenPoint({720, 360}));  // inside the child, outside the clip
}

}  // namespace
