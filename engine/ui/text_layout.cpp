/*
 * Turns text into positioned glyphs in two passes. LayoutText first splits at line breaks and
 * hands each paragraph to WrapParagraph, which appends Line ranges to one shared vector; only then
 * is the total height known, which middle and bottom alignment need. The second pass walks the
 * ranges and places glyphs, repeating the kerning-then-advance sum of Width, so the two loops must
 * change together or alignment drifts from the measured widths.
 */
#include "engine/ui/text_layout.h"

#include <algorithm>

namespace engine::ui {

namespace {

struct Line {
  size_t begin, end;  // code point range, end exclusive, without the break
  float width;
};

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }

// Kerning is added only between two glyphs of the range, so each line measures as if it stood
// alone.
float Width(Font& font, std::u32string_view text, size_t begin, size_t end, float size) {
  float w = 0.0f;
  GlyphRef prev{};
  bool hasPrev = false;
  for (size_t i = begin; i < end; ++i) {
    GlyphRef g = font.Find(text[i]);
    if (hasPrev) w += font.Kerning(prev, g, size);
    w += font.Advance(g, size);
    prev = g;
    hasPrev = true;
  }
  return w;
}

// Splits one paragraph (no line breaks inside) into lines no wider than wrapWidth, breaking
// after spaces; a single word wider than the line is broken between letters.
void WrapParagraph(Font& font, std::u32string_view text, size_t begin, size_t end, float size,
                   float wrapWidth, std::vector<Line>& lines) {
  if (wrapWidth <= 0.0f) {
    lines.push_back({begin, end, Width(font, text, begin, end, size)});
    return;
  }
  size_t lineStart = begin;
  while (true) {
    float full = Width(font, text, lineStart, end, size);
    // An empty paragraph measures 0 and still gets its Line, which keeps blank lines in the
    // height.
    if (full <= wrapWidth || lineStart >= end) {
      lines.push_back({lineStart, end, full});
      return;
    }
    size_t cut = lineStart;  // exclusive end of the longest fitting prefix
    size_t lastBreak = std::u32string_view::npos;
    for (size_t i = lineStart; i < end; ++i) {
      if (Width(font, text, lineStart, i + 1, size) > wrapWidth) break;
      cut = i + 1;
      if (IsSpace(text[i])) lastBreak = i;
    }
    size_t lineEnd, next;
    // With advances of 10, no kerning and wrapWidth 20, "ab cd" gives cut 2, a space, so the line
    // is "ab" and the next starts at 3. At wrapWidth 30 the space fits too: cut is 3, and
    // lastBreak 2 gives the same split.
    if (cut < end && IsSpace(text[cut])) {
      lineEnd = cut, next = cut + 1;
    } else if (lastBreak != std::u32string_view::npos) {
      lineEnd = lastBreak, next = lastBreak + 1;
    } else {
      // Takes at least one code point even when none fits, or the loop would never advance.
      lineEnd = next = std::max(cut, lineStart + 1);
    }
    size_t trimmed = lineEnd;
    while (trimmed > lineStart && IsSpace(text[trimmed - 1])) --trimmed;
    lines.push_back({lineStart, trimmed, Width(font, text, lineStart, trimmed, size)});
    while (next < end && IsSpace(text[next])) ++next;
    lineStart = next;
    if (lineStart >= end) return;
  }
}

}  // namespace

TextLayoutResult LayoutText(Font& font, std::u32string_view text, const TextLayoutParams& p) {
  TextLayoutResult out;
  if (font.empty() || text.empty()) return out;
  float size = p.fontSize;
  std::vector<Line> lines;
  size_t start = 0;
  for (size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || text[i] == U'\n') {
      // A carriage return just before the break, or at the end of the text, is left out of the
      // line.
      size_t end = (i > start && text[i - 1] == U'\r') ? i - 1 : i;
      WrapParagraph(font, text, start, end, size, p.wrapWidth, lines);
      start = i + 1;
    }
  }
  float lineHeight = font.LineHeight(size) * p.lineSpacing;
  float ascent = font.Ascent(size);
  float descent = -font.Descent(size);
  // Only the gaps between lines use lineHeight: 3 lines at lineHeight 30, ascent 20 and descent 6
  // make 60 + 26 = 86.
  float height = lines.empty() ? 0.0f : lineHeight * (lines.size() - 1) + ascent + descent;
  float widest = 0.0f;
  for (const Line& l : lines) widest = std::max(widest, l.width);
  out.size = {widest, height};

  float top = 0.0f;  // y up: the box's top is 0, lines go down to -boxSize.y
  if (p.vertical == VerticalAlign::Middle) top = -(p.boxSize.y - height) * 0.5f;
  if (p.vertical == VerticalAlign::Bottom) top = -(p.boxSize.y - height);

  for (size_t li = 0; li < lines.size(); ++li) {
    const Line& line = lines[li];
    float x = 0.0f;
    if (p.horizontal == HorizontalAlign::Center) x = (p.boxSize.x - line.width) * 0.5f;
    if (p.horizontal == HorizontalAlign::Right) x = p.boxSize.x - line.width;
    float baseline = top - ascent - lineHeight * static_cast<float>(li);
    GlyphRef prev{};
    bool hasPrev = false;
    for (size_t i = line.begin; i < line.end; ++i) {
      GlyphRef g = font.Find(text[i]);
      if (hasPrev) x += font.Kerning(prev, g, size);
      out.glyphs.push_back({g, {x, baseline}});
      x += font.Advance(g, size);
      prev = g;
      hasPrev = true;
    }
    out.lineWidths.push_back(line.width);
  }
  return out;
}

}  // namespace engine::ui
