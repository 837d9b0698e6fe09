#pragma once
// Places the glyphs of a text in lines: explicit line breaks, optional word wrap at a width,
// horizontal and vertical alignment inside a box. All sizes are in the caller's units (the
// canvas's), so measuring needs no GL and no screen.
#include <string_view>
#include <vector>

#include "engine/ui/font.h"
#include "engine/ui/rect.h"

namespace engine::ui {

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct PlacedGlyph {
  GlyphRef glyph;
  Vec2 pen;  // baseline origin, y up, relative to the box's top-left
};

struct TextLayoutResult {
  std::vector<PlacedGlyph> glyphs;
  std::vector<float> lineWidths;
  Vec2 size{0.0f};  // width of the widest line, height of all lines
};

struct TextLayoutParams {
  float fontSize = 24.0f;
  float lineSpacing = 1.0f;  // multiplies the font's line height
  float wrapWidth = 0.0f;    // 0: no wrapping
  HorizontalAlign horizontal = HorizontalAlign::Left;
  VerticalAlign vertical = VerticalAlign::Top;
  Vec2 boxSize{0.0f};  // the area aligned in; zero aligns at the top-left corner
};

TextLayoutResult LayoutText(Font& font, std::u32string_view text, const TextLayoutParams& params);

}  // namespace engine::ui
