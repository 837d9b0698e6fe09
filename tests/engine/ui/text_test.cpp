/*
 * Checks the path from bytes to measured text: UTF-8 is decoded to code points, a font looks up a
 * glyph for each, and the layout turns them into lines, pen positions and a size. Most checks
 * compare one layout with another instead of fixed pixel widths, so they hold for whichever font
 * is installed. The last test goes through a label in a scene, which must measure without a
 * window.
 */
#include <gtest/gtest.h>

#include "engine/ui/font_library.h"
#include "engine/ui/label.h"
#include "engine/ui/text_layout.h"
#include "engine/ui/utf8.h"
#include "tests/engine/ui/ui_test_scene.h"
#include "tests/support/scene_harness.h"

using engine::Vec2;
using engine::ui::DecodeUtf8;
using engine::ui::FontLibrary;
using engine::ui::HorizontalAlign;
using engine::ui::Label;
using engine::ui::LayoutText;
using engine::ui::TextLayoutParams;

namespace {

// A broken sequence counts as one bad character however many bytes it spans: the three bytes of
// the surrogate give a single U+FFFD, not three. A good byte after the break must survive, as the
// 'b' after a lone 0xC3 does.
TEST(Utf8, DecodesAndMarksBrokenSequences) {
  struct Case {
    std::string in;
    std::u32string out;
  } cases[] = {
      {"Km/h", U"Km/h"},
      {"\xC3\xA9t\xC3\xA9", U"été"},
      {"\xE2\x82\xAC"
       "5",
       U"€5"},
      {"\xF0\x9F\x9A\x97", U"\U0001F697"},
      {"a\x80"
       "b",
       U"a\uFFFDb"},  // stray continuation byte
      {"\xC3"
       "b",
       U"\uFFFDb"},                 // cut short: the next byte is kept
      {"\xC0\xAF", U"\uFFFD"},      // an overlong '/' is one bad character
      {"\xED\xA0\x80", U"\uFFFD"},  // a surrogate
      {"ok\xE2\x82", U"ok\uFFFD"},  // cut off at the end
  };
  for (const Case& c : cases) EXPECT_EQ(DecodeUtf8(c.in), c.out) << c.in;
}

TEST(TextMeasure, WidthGrowsWithTextAndSizeScalesLinearly) {
  auto& font = FontLibrary::Get("body");
  // An empty font would make the widths below meaningless, so the test stops here.
  ASSERT_FALSE(font.empty()) << "Inter or DejaVu Sans should be installed";
  TextLayoutParams p;
  p.fontSize = 20.0f;
  Vec2 one = LayoutText(font, U"SCORE", p).size;
  Vec2 two = LayoutText(font, U"SCORE SCORE", p).size;
  EXPECT_GT(one.x, 20.0f);
  EXPECT_GT(two.x, 2.0f * one.x);  // plus the space
  p.fontSize = 40.0f;
  Vec2 big = LayoutText(font, U"SCORE", p).size;
  // Twice the font size must give twice the size on both axes. The one percent of slack is
  // relative, so it suits any font.
  EXPECT_NEAR(big.x, 2.0f * one.x, 0.01f * big.x);
  EXPECT_NEAR(big.y, 2.0f * one.y, 0.01f * big.y);
  // Empty text has no height either, not even that of one line.
  EXPECT_EQ(LayoutText(font, U"", p).size, Vec2(0.0f));
}

TEST(TextMeasure, LinesBreakOnNewlinesAndWrapAtTheWidth) {
  auto& font = FontLibrary::Get("body");
  TextLayoutParams p;
  p.fontSize = 20.0f;
  float lineHeight = font.LineHeight(20.0f);
  Vec2 single = LayoutText(font, U"FUEL", p).size;
  Vec2 two = LayoutText(font, U"FUEL\nFUEL", p).size;
  // A second line adds exactly one line height, while the width stays that of the widest line.
  EXPECT_NEAR(two.y - single.y, lineHeight, 1e-3f);
  EXPECT_FLOAT_EQ(two.x, single.x);

  float word = LayoutText(font, U"overtake", p).size.x;
  // Room for one and a half words: a second word never fits beside the first, so three words give
  // three lines.
  p.wrapWidth = word * 1.5f;
  auto wrapped = LayoutText(font, U"overtake overtake overtake", p);
  ASSERT_EQ(wrapped.lineWidths.size(), 3u);
  for (float w : wrapped.lineWidths) EXPECT_NEAR(w, word, 1e-3f);  // spaces at breaks dropped
  // A word longer than the line is broken rather than overflowing.
  p.wrapWidth = word * 0.5f;
  auto broken = LayoutText(font, U"overtake", p);
  EXPECT_GE(broken.lineWidths.size(), 2u);
  for (float w : broken.lineWidths) EXPECT_LE(w, p.wrapWidth + 1e-3f);
}

TEST(TextMeasure, AlignmentPlacesLinesInTheBox) {
  auto& font = FontLibrary::Get("display");
  TextLayoutParams p;
  p.fontSize = 30.0f;
  p.boxSize = {400.0f, 100.0f};
  float width = LayoutText(font, U"GO", p).size.x;
  p.horizontal = HorizontalAlign::Right;
  auto right = LayoutText(font, U"GO", p);
  ASSERT_FALSE(right.glyphs.empty());
  // The pen of the first glyph starts where the line does: the box width less the text width, or
  // half of that when centred.
  EXPECT_NEAR(right.glyphs.front().pen.x, 400.0f - width, 1e-3f);
  p.horizontal = HorizontalAlign::Center;
  EXPECT_NEAR(LayoutText(font, U"GO", p).glyphs.front().pen.x, (400.0f - width) * 0.5f, 1e-3f);
}

TEST(TextMeasure, GlyphsMissingFromTheMainFaceComeFromTheFallback) {
  auto& display = FontLibrary::Get("display");
  // Without a second face there is no fallback to test.
  ASSERT_GE(display.faceCount(), 2);
  // Bebas Neue has Latin and Cyrillic but no Greek; DejaVu Sans has Greek too.
  EXPECT_EQ(display.Find(U'A').face, 0);
  auto omega = display.Find(U'Ω');
  EXPECT_GT(omega.face, 0);
  // Glyph 0 is a font's "missing" glyph, so a face that merely answers is not enough.
  EXPECT_NE(omega.glyph, 0);
  TextLayoutParams p;
  EXPECT_GT(LayoutText(display, U"Ω", p).size.x, 5.0f);
}

TEST(TextMeasure, LabelsMeasureHeadlessInCanvasUnits) {
  testing_support::SceneHarness h;
  Label* label = nullptr;
  h.Load([&](engine::Scene& s) {
    auto& canvas = ui_test::MakeCanvas(s);
    auto& w = ui_test::MakeWidget(s, "speed", canvas, {0.5f, 0.5f}, {0, 0}, {100, 50});
    label = &ui_test::AddTo<Label>(w);
    label->font = "display";
    label->fontSize = 48.0f;
    label->text = "260";
  });
  Vec2 size = label->Measure();
  EXPECT_GT(size.x, 40.0f);
  EXPECT_GT(size.y, 40.0f);
  label->text = "26";
  EXPECT_LT(label->Measure().x, size.x);
  label->wrap = true;
  label->text = "SPEED SPEED SPEED";
  // Inside the 100-unit widget the three words must wrap, which makes the label taller than its
  // preferred size.
  EXPECT_GT(label->Measure().y, label->PreferredSize().y);
}

}  // namespace
