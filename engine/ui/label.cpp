/*
 * Lays out UTF-8 text in widget units and emits one quad per visible glyph. Bitmaps are baked at
 * the size seen on screen and scaled back to the layout, so text stays sharp as the UI scales.
 * Draw computes the layout once per call and reuses it for the effect copies and the main text.
 */
#include "engine/ui/label.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/ui/font_library.h"
#include "engine/ui/utf8.h"
#include "engine/ui/widget.h"

namespace engine::ui {

TextLayoutResult Label::Layout(Vec2 box) const {
  TextLayoutParams p;
  p.fontSize = fontSize;
  p.lineSpacing = lineSpacing;
  // Zero stands for no wrapping, so a wrapped label in an empty box is held to a width of 1.
  p.wrapWidth = wrap ? std::max(box.x, 1.0f) : 0.0f;
  p.horizontal = horizontalAlign;
  p.vertical = verticalAlign;
  p.boxSize = box;
  std::u32string codepoints = DecodeUtf8(text);
  return LayoutText(FontLibrary::Get(font), codepoints, p);
}

Vec2 Label::Measure() const {
  Vec2 box{0.0f};
  if (wrap) {
    // A wrapped label is measured at the widget's present size, so the result depends on the
    // widget having been sized first.
    if (Widget* w = gameObject().GetComponent<Widget>()) box = w->size();
  }
  return Layout(box).size;
}

// Ignores wrapping and alignment, so the answer does not depend on the widget's present size.
Vec2 Label::PreferredSize() const {
  TextLayoutParams p;
  p.fontSize = fontSize;
  p.lineSpacing = lineSpacing;
  return LayoutText(FontLibrary::Get(font), DecodeUtf8(text), p).size;
}

void Label::Draw(DrawList& list, const LayoutFrame& frame) {
  if (text.empty() || fontSize <= 0.0f) return;
  Font& f = FontLibrary::Get(font);
  if (f.empty()) return;
  TextLayoutResult layout = Layout(frame.rect.size());
  Vec2 px = frame.PixelScale();
  // The larger axis scale decides, so bitmaps are not baked too small for either. Size 20 at scale
  // 1.5 bakes at 30 pixels, and a bitmap 15 pixels wide then covers 10 units.
  int pixelSize = std::max(1, static_cast<int>(std::lround(fontSize * std::max(px.x, px.y))));
  // Bitmap pixels to widget units: glyphs are baked at the drawn size, placed at the layout size.
  float unitsPerPixel = fontSize / static_cast<float>(pixelSize);
  Vec2 topLeft{frame.rect.x, frame.rect.yMax()};
  const UiImage* atlas = &f.atlasImage();
  float aw = static_cast<float>(atlas->width()), ah = static_cast<float>(atlas->height());

  auto emit = [&](Vec2 offset, Vec4 colour) {
    for (const PlacedGlyph& g : layout.glyphs) {
      const BakedGlyph& baked = f.Bake(g.glyph, pixelSize);
      if (!baked.visible) continue;
      Vec2 origin = topLeft + g.pen + offset;
      float x0 = origin.x + baked.offsetX * unitsPerPixel;
      // Bitmap offsets count down while widget space goes up, hence the minus: an offset of -14 at
      // half a unit per pixel puts the top 7 units above the pen.
      float y1 = origin.y - baked.offsetY * unitsPerPixel;
      float x1 = x0 + baked.atlasRect.width * unitsPerPixel;
      float y0 = y1 - baked.atlasRect.height * unitsPerPixel;
      float u0 = baked.atlasRect.x / aw, v0 = baked.atlasRect.y / ah;
      float u1 = baked.atlasRect.xMax() / aw, v1 = baked.atlasRect.yMax() / ah;
      UiVertex q[4];
      Vec2 corners[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
      Vec2 uvs[4] = {{u0, v1}, {u1, v1}, {u1, v0}, {u0, v0}};
      for (int i = 0; i < 4; ++i) {
        q[i].position = frame.ToScreen(corners[i]);
        q[i].uv = uvs[i];
        q[i].color = colour;
        q[i].mode = static_cast<float>(DrawMode::Coverage);
      }
      list.AddQuad(atlas, q);
    }
  };

  Vec4 main = FinalColor(frame, color);
  if (effect != TextEffect::None && effectColor.a > 0.0f) {
    Vec4 fx = FinalColor(frame, effectColor);
    // The effect fades with the text: both at alpha 0.5 give 0.25, before the inherited alpha.
    fx.a *= color.a;
    if (effect == TextEffect::Shadow) {
      emit(effectDistance, fx);
    } else {
      // An outline uses only the length of the distance, so (3, 4) puts eight copies on a circle
      // of radius 5.
      float d = std::max(glm::length(effectDistance), 0.5f);
      for (int i = 0; i < 8; ++i) {
        float a = i * Mathf::PI / 4.0f;
        emit({std::cos(a) * d, std::sin(a) * d}, fx);
      }
    }
  }
  // Goes in last so that it covers the effect copies.
  emit({0.0f, 0.0f}, main);
}

}  // namespace engine::ui
