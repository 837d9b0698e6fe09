/*
 * Maps code points to a face and glyph, takes metrics from the faces, and caches baked bitmaps.
 * Cached rectangles point into the atlas, so both are emptied together, and only in BeginFrame,
 * before a new frame asks for glyphs.
 */
#include "engine/ui/font.h"

namespace engine::ui {

Font::Font(std::vector<std::unique_ptr<FontFace>> faces) : faces_(std::move(faces)) {}

// Face order is priority: the first face with a nonzero index wins.
GlyphRef Font::Find(char32_t codepoint) const {
  for (int i = 0; i < faceCount(); ++i) {
    int g = faces_[i]->GlyphIndex(codepoint);
    if (g != 0) return {i, g};
  }
  return {0, 0};
}

float Font::Ascent(float size) const { return empty() ? 0.0f : faces_[0]->Ascent(size); }
float Font::Descent(float size) const { return empty() ? 0.0f : faces_[0]->Descent(size); }
float Font::LineHeight(float size) const {
  if (empty()) return 0.0f;
  return faces_[0]->Ascent(size) - faces_[0]->Descent(size) + faces_[0]->LineGap(size);
}

float Font::Advance(GlyphRef g, float size) const {
  return empty() ? 0.0f : faces_[g.face]->Advance(g.glyph, size);
}

float Font::Kerning(GlyphRef a, GlyphRef b, float size) const {
  if (empty() || a.face != b.face) return 0.0f;
  return faces_[a.face]->Kerning(a.glyph, b.glyph, size);
}

const BakedGlyph& Font::Bake(GlyphRef g, int pixelSize) {
  if (empty() || pixelSize <= 0) return none_;
  // The face starts at bit 48, the size at bit 32, and the glyph fills the low half. Sizes must
  // stay below 65536 to keep out of the face bits.
  uint64_t key = (static_cast<uint64_t>(g.face) << 48) | (static_cast<uint64_t>(pixelSize) << 32) |
                 static_cast<uint32_t>(g.glyph);
  auto it = baked_.find(key);
  if (it != baked_.end()) return it->second;
  GlyphBitmap bitmap = faces_[g.face]->Rasterize(g.glyph, static_cast<float>(pixelSize));
  BakedGlyph baked;
  baked.pixelSize = pixelSize;
  baked.offsetX = bitmap.offsetX;
  baked.offsetY = bitmap.offsetY;
  if (bitmap.width > 0) {
    auto placed = atlas_.Insert(bitmap.width, bitmap.height, bitmap.coverage.data());
    if (!placed) return none_;  // not cached: it is baked again once the atlas starts over
    baked.visible = true;
    baked.atlasRect = *placed;
  }
  // Empty glyphs are cached too, without taking atlas room. The returned reference survives later
  // insertions, but not the clear in BeginFrame.
  return baked_.emplace(key, baked).first->second;
}

void Font::BeginFrame() {
  if (!atlas_.full()) return;
  atlas_.Reset();
  baked_.clear();
}

}  // namespace engine::ui
