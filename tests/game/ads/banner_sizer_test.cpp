/*
 * Checks how a banner strip is sized and placed, first as plain arithmetic and then on a live
 * canvas. The table cases call Compute directly with a screen size and compare its integer size
 * and local offset, which is measured from the screen centre with y up. The canvas cases build
 * dummy banner pictures in a scene, run one step and read the widget back. Screen size is static
 * state held by both Screen and Canvas, so the fixture sets it before a scene is built and puts it
 * back afterwards.
 */
#include "game/ads/banner_sizer.h"

#include <gtest/gtest.h>

#include "content/ads/dummy_ad_pictures.h"
#include "engine/core/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/widget.h"
#include "tests/support/scene_harness.h"

using game::BannerPosition;
using game::BannerSizer;
using game::TypeBanner;

namespace {

// Capital W and H are the screen given to Compute; the lower-case fields are the strip size and
// centre offset expected back. For 1920x1080 both factors are 2 (2.4 and 2.25 rounded), giving
// 640x100, so a corner sits at 960 - 320 = 640 across and 540 - 50 = 490 up or down.
struct SizerCase {
  BannerPosition position;
  int W, H;
  int w, h;
  float x, y;
};

class BannerSizerTable : public ::testing::TestWithParam<SizerCase> {};

TEST_P(BannerSizerTable, SizeAndPlace) {
  const SizerCase& c = GetParam();
  BannerSizer::Layout l = BannerSizer::Compute(c.position, c.W, c.H);
  EXPECT_EQ(l.w, c.w);
  EXPECT_EQ(l.h, c.h);
  EXPECT_TRUE(l.moves);
  EXPECT_FLOAT_EQ(l.local.x, c.x);
  EXPECT_FLOAT_EQ(l.local.y, c.y);
}

// Worked by hand: kW = W/800 and kH = H/480 rounded halves-to-even, w = 320 kW, h = 50 kH,
// halves truncated.
INSTANTIATE_TEST_SUITE_P(
    Screens, BannerSizerTable,
    ::testing::Values(
        SizerCase{BannerPosition::BAWAH_TENGAH, 1920, 1080, 640, 100, 0, -490},
        SizerCase{BannerPosition::ATAS_TENGAH, 1920, 1080, 640, 100, 0, 490},
        SizerCase{BannerPosition::ATAS_KIRI, 1920, 1080, 640, 100, -640, 490},
        SizerCase{BannerPosition::ATAS_KANAN, 1920, 1080, 640, 100, 640, 490},
        SizerCase{BannerPosition::BAWAH_KIRI, 1920, 1080, 640, 100, -640, -490},
        SizerCase{BannerPosition::BAWAH_KANAN, 1920, 1080, 640, 100, 640, -490},
        // 1.5 and 2.5 both round to 2; 720 / 480 = 1.5 too.
        SizerCase{BannerPosition::BAWAH_TENGAH, 1200, 720, 640, 100, 0, -310},
        SizerCase{BannerPosition::BAWAH_TENGAH, 2000, 1200, 640, 100, 0, -550},
        // 0.5 rounds down to 0: a tiny screen gets no banner width, not a 1x one.
        SizerCase{BannerPosition::ATAS_KIRI, 400, 480, 0, 50, -200, 215},
        // Odd sizes: each half drops its fraction on its own (1001/2 = 500, 75/2 = 37).
        SizerCase{BannerPosition::BAWAH_KANAN, 1001, 721, 320, 100, 340, -310},
        SizerCase{BannerPosition::ATAS_TENGAH, 1080, 2400, 320, 250, 0, 1075}));

// For the full-width places the test looks at moves alone, so a caller has to check that flag
// before applying the rest of the layout.
TEST(BannerSizer, FullWidthPlacesLeaveTheBannerWhereItIs) {
  for (BannerPosition p : {BannerPosition::ATAS_FULL, BannerPosition::BAWAH_FULL}) {
    EXPECT_FALSE(BannerSizer::Compute(p, 1920, 1080).moves) << game::Name(p);
  }
}

// The sizer on a real dummy banner: the canvas works in pixels and the strip lands flush.
class BannerSizerOnCanvas : public ::testing::Test {
 protected:
  void SetUp() override { SetScreen(1920, 1080); }
  // The size is static and outlives the fixture; without this, later tests in the same process
  // would run on a 1920x1080 screen.
  void TearDown() override { SetScreen(1280, 720); }
  static void SetScreen(int w, int h) {
    engine::Screen::width = w;
    engine::Screen::height = h;
    engine::ui::Canvas::SetScreenSize({static_cast<float>(w), static_cast<float>(h)});
  }
  testing_support::SceneHarness h{0.02f};
};

TEST_F(BannerSizerOnCanvas, BannerAtTheBottomCentreOfA1080pScreen) {
  auto pictures = content::ads::DummyAdPictures();
  engine::GameObject* banner = nullptr;
  h.Load([&](engine::Scene& s) {
    banner = &pictures.at("DummyAds/Banners/BANNER_LANDSCAPE_BW_TENGAH")(s);
  });
  // The strip gets its size during a step, so the values below can't be read straight after the
  // load.
  h.Step();
  auto* canvas = banner->GetComponent<engine::ui::Canvas>();
  ASSERT_NE(canvas, nullptr);
  EXPECT_EQ(canvas->referenceResolution, engine::Vec2(1920, 1080));
  auto* strip =
      banner->transform().children().front()->gameObject().GetComponent<engine::ui::Widget>();
  ASSERT_NE(strip, nullptr);
  EXPECT_EQ(strip->sizeDelta, engine::Vec2(640, 100));
  EXPECT_EQ(strip->anchoredPosition(), engine::Vec2(0, -490));
  // On screen (y down): the strip's bottom edge touches the screen's.
  engine::ui::Rect r = strip->screenRect();
  // The centre is 540 + 490 = 1030 pixels down and half the height is 50, which gives 1080.
  // Across, 960 - 320 puts the left edge at 640.
  EXPECT_NEAR(r.yMax(), 1080.0f, 0.5f);
  EXPECT_NEAR(r.x, 640.0f, 0.5f);
}

TEST_F(BannerSizerOnCanvas, OnlyTheStandardBannerIsResized) {
  auto pictures = content::ads::DummyAdPictures();
  engine::GameObject* medium = nullptr;
  h.Load([&](engine::Scene& s) { medium = &pictures.at("DummyAds/Banners/MEDIUM_RECTANGLE")(s); });
  auto* rect =
      medium->transform().children().front()->gameObject().GetComponent<engine::ui::Widget>();
  // Taken before the step, so the comparison shows that the step itself left the rectangle alone,
  // whatever size the picture was built with.
  engine::Vec2 before = rect->sizeDelta;
  engine::Vec2 where = rect->anchoredPosition();
  h.Step();
  EXPECT_EQ(rect->sizeDelta, before);
  EXPECT_EQ(rect->anchoredPosition(), where);
}

}  // namespace
