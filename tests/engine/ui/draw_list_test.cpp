#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/canvas.h"
#include "engine/ui/font_library.h"
#include "engine/ui/icon_atlas.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "tests/engine/ui/ui_test_scene.h"
#include "tests/support/scene_harness.h"

using engine::Vec2;
using engine::Vec4;
using engine::ui::Canvas;
using engine::ui::DrawList;
using engine::ui::FontLibrary;
using engine::ui::IconAtlas;
using engine::ui::Label;
using engine::ui::Sprite;
using engine::ui::Widget;

namespace {

class DrawLists : public ::testing::Test {
 protected:
  void SetUp() override {
    h.Load([&](engine::Scene& s) {
      auto& canvas = ui_test::MakeCanvas(s);
      panel = &ui_test::MakeWidget(s, "panel", canvas, {0.5f, 0.5f}, {0, 0}, {400, 200});
      plate = &ui_test::AddTo<Sprite>(*panel);
      plate->color = {0.1f, 0.1f, 0.1f, 0.8f};
      plate->cornerRadius = 16.0f;
      plate->shadow.enabled = true;
      auto& title =
          ui_test::MakeWidget(s, "title", panel->gameObject(), {0.5f, 1.0f}, {0, -30}, {300, 40});
      label = &ui_test::AddTo<Label>(title);
      label->text = "PAUSED";
      label->font = "display";
      auto& coinWidget =
          ui_test::MakeWidget(s, "coin", panel->gameObject(), {0, 0}, {40, 40}, {48, 48});
      coin = &ui_test::AddTo<Sprite>(coinWidget);
      coin->icon = engine::ui::Icon::Coin;
      coin->color = {1.0f, 0.8f, 0.2f, 1.0f};
    });
  }

  DrawList Build() {
    DrawList list;
    Canvas::BuildAll(list);
    return list;
  }

  testing_support::SceneHarness h;
  Widget* panel = nullptr;
  Sprite* plate = nullptr;
  Label* label = nullptr;
  Sprite* coin = nullptr;
};

TEST_F(DrawLists, BackToFrontInFewCommands) {
  DrawList list = Build();
  // Shadow, plate: the icon atlas; title: the font atlas; coin: the icon atlas again.
  ASSERT_EQ(list.commands().size(), 3u);
  EXPECT_EQ(list.commands()[0].image, &IconAtlas::Get().image());
  EXPECT_EQ(list.commands()[1].image, &FontLibrary::Get("display").atlasImage());
  EXPECT_EQ(list.commands()[2].image, &IconAtlas::Get().image());
  EXPECT_EQ(list.commands()[0].indexCount, 12u);      // shadow quad and plate quad
  EXPECT_EQ(list.commands()[1].indexCount, 6u * 6u);  // six letters
  uint32_t total = 0;
  for (auto& c : list.commands()) total += c.indexCount;
  EXPECT_EQ(total, list.indices().size());
  EXPECT_EQ(list.images().size(), 2u);

  // The plate's quad covers the panel on the screen: 440..840 × 260..460.
  const auto& v = list.vertices();
  const auto& idx = list.indices();
  Vec2 lo{1e9f}, hi{-1e9f};
  for (int i = 6; i < 12; ++i)
    lo = glm::min(lo, v[idx[i]].position), hi = glm::max(hi, v[idx[i]].position);
  EXPECT_NEAR(lo.x, 440.0f, 1e-3f);
  EXPECT_NEAR(lo.y, 260.0f, 1e-3f);
  EXPECT_NEAR(hi.x, 840.0f, 1e-3f);
  EXPECT_NEAR(hi.y, 460.0f, 1e-3f);
  // With a rounded mask of the plate's half size and radius in pixels.
  EXPECT_EQ(v[idx[6]].shape, Vec4(200.0f, 100.0f, 16.0f, 0.0f));
}

TEST_F(DrawLists, ColoursCarryTheInheritedAlpha) {
  panel->alpha = 0.5f;
  DrawList list = Build();
  const auto& v = list.vertices();
  EXPECT_FLOAT_EQ(v[list.indices()[6]].color.a, 0.8f * 0.5f);
  EXPECT_FLOAT_EQ(v.back().color.a, 0.5f);  // the coin
  // Nothing at all is drawn for a fully transparent panel.
  panel->alpha = 0.0f;
  EXPECT_TRUE(Build().commands().empty());
  panel->alpha = 1.0f;
  panel->gameObject().SetActive(false);
  EXPECT_TRUE(Build().commands().empty());
}

TEST_F(DrawLists, TextIsBakedAtTheDrawnPixelSize) {
  // On a 2400×1080 screen the canvas scale is 1.5: 28-unit text is baked at 42 px.
  Canvas::SetScreenSize({2400, 1080});
  DrawList list = Build();
  Canvas::SetScreenSize({1280, 720});
  const auto& cmd = list.commands()[1];
  const auto& v = list.vertices();
  float tallest = 0.0f;
  for (uint32_t i = cmd.firstIndex; i < cmd.firstIndex + cmd.indexCount; i += 6) {
    float h0 = std::abs(v[list.indices()[i + 2]].position.y - v[list.indices()[i]].position.y);
    tallest = std::max(tallest, h0);
  }
  // Bebas Neue capitals are about 0.7 em tall.
  EXPECT_NEAR(tallest, 42.0f * 0.7f, 42.0f * 0.1f);
}

TEST_F(DrawLists, ClippedBranchesGetTheirOwnCommand) {
  panel->clipChildren = true;
  DrawList list = Build();
  ASSERT_EQ(list.commands().size(), 3u);
  EXPECT_FALSE(list.commands()[0].clipped);
  EXPECT_TRUE(list.commands()[1].clipped);
  EXPECT_EQ(list.commands()[1].clip, (engine::ui::Rect{440, 260, 400, 200}));
}

TEST_F(DrawLists, ShadowsAndOutlinesDrawBehindTheText) {
  label->effect = engine::ui::TextEffect::Outline;
  EXPECT_EQ(Build().commands()[1].indexCount, 9u * 6u * 6u);
  label->effect = engine::ui::TextEffect::Shadow;
  DrawList list = Build();
  EXPECT_EQ(list.commands()[1].indexCount, 2u * 6u * 6u);
  const auto& first = list.vertices()[list.indices()[list.commands()[1].firstIndex]];
  EXPECT_FLOAT_EQ(first.color.r, 0.0f);  // the dark shadow comes first
}

TEST(IconAtlasPixels, IconsAreOpaqueInsideAndClearOutside) {
  const auto& atlas = IconAtlas::Get();
  auto alphaAt = [&](engine::ui::Icon icon, float u, float v) {
    engine::ui::Rect r = atlas.uvRect(icon);
    int x = static_cast<int>((r.x + u * r.width) * atlas.image().width());
    int y = static_cast<int>((r.y + v * r.height) * atlas.image().height());
    return atlas.image().Pixel(x, y)[3];
  };
  using engine::ui::Icon;
  for (Icon icon : {Icon::Coin, Icon::Star, Icon::Gear, Icon::Lock, Icon::FuelCan, Icon::Pedal}) {
    SCOPED_TRACE(static_cast<int>(icon));
    EXPECT_EQ(alphaAt(icon, 0.02f, 0.02f), 0);  // the cell's corner
  }
  EXPECT_EQ(alphaAt(Icon::Coin, 0.3f, 0.5f), 255);
  EXPECT_EQ(alphaAt(Icon::Star, 0.5f, 0.2f), 255);   // the top point
  EXPECT_EQ(alphaAt(Icon::Star, 0.25f, 0.15f), 0);   // between two points
  EXPECT_EQ(alphaAt(Icon::Gear, 0.5f, 0.5f), 0);     // the hole
  EXPECT_EQ(alphaAt(Icon::Arrow, 0.8f, 0.5f), 255);  // the head
  EXPECT_EQ(alphaAt(Icon::Plus, 0.5f, 0.5f), 255);
  EXPECT_EQ(alphaAt(Icon::Play, 0.5f, 0.5f), 255);
  EXPECT_EQ(alphaAt(Icon::Share, 0.5f, 0.5f), 0);      // between the dots
  EXPECT_EQ(alphaAt(Icon::Camera, 0.5f, 0.56f), 255);  // the lens
  EXPECT_EQ(alphaAt(Icon::Camera, 0.5f, 0.7f), 0);     // the ring round it
  EXPECT_EQ(alphaAt(Icon::Camera, 0.1f, 0.56f), 255);  // the body
  EXPECT_EQ(alphaAt(Icon::Camera, 0.02f, 0.02f), 0);
  // Bilinear sampling at an icon's edge must not reach the next cell (the white block lies
  // right under the lock): the region stays at least half a texel inside its cell.
  for (Icon icon : {Icon::Coin, Icon::FuelCan, Icon::Star, Icon::Lock, Icon::Gear, Icon::Arrow,
                    Icon::Pedal, Icon::Play, Icon::Plus, Icon::Share, Icon::Camera}) {
    engine::ui::Rect r = atlas.uvRect(icon);
    float x0 = r.x * atlas.image().width(), x1 = r.xMax() * atlas.image().width();
    float y0 = r.y * atlas.image().height(), y1 = r.yMax() * atlas.image().height();
    const float cell = IconAtlas::kCell;
    EXPECT_GE(x0 - std::floor(x0 / cell) * cell, 0.5f);
    EXPECT_GE(std::floor(x0 / cell) * cell + cell - x1, 0.5f);
    EXPECT_GE(y0 - std::floor(y0 / cell) * cell, 0.5f);
    EXPECT_GE(std::floor(y0 / cell) * cell + cell - y1, 0.5f);
  }
  Vec2 white = atlas.whiteUv();
  const uint8_t* px = atlas.image().Pixel(static_cast<int>(white.x * atlas.image().width()),
                                          static_cast<int>(white.y * atlas.image().height()));
  EXPECT_EQ(px[0] & px[1] & px[2] & px[3], 255);
}

}  // namespace
