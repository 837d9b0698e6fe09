/*
 * Reads a font file whole, opens it with stb_truetype and scales its font units to pixels on
 * request. The stb_truetype info keeps a pointer into data_, so those bytes must stay unchanged
 * and in place for as long as the face lives.
 */
#include "engine/ui/font_face.h"

#include <stb_truetype.h>

#include <fstream>
#include <iterator>

namespace engine::ui {

std::unique_ptr<FontFace> FontFace::Load(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return nullptr;
  std::unique_ptr<FontFace> face(new FontFace());
  face->path_ = path;
  face->data_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  // stb_truetype is given no length, so a file too short for a font header is refused before
  // parsing.
  if (face->data_.size() < 12) return nullptr;
  int offset = stbtt_GetFontOffsetForIndex(face->data_.data(), 0);
  if (offset < 0) return nullptr;
  face->info_ = std::make_unique<stbtt_fontinfo>();
  if (!stbtt_InitFont(face->info_.get(), face->data_.data(), offset)) return nullptr;
  stbtt_GetFontVMetrics(face->info_.get(), &face->ascent_, &face->descent_, &face->lineGap_);
  return face;
}

// Defined here because the unique_ptr needs the complete stbtt_fontinfo type to delete it.
FontFace::~FontFace() = default;

int FontFace::GlyphIndex(char32_t codepoint) const {
  return stbtt_FindGlyphIndex(info_.get(), static_cast<int>(codepoint));
}

// With 1000 units to the em, size 20 gives 0.02, so an advance of 600 units becomes 12 pixels.
float FontFace::Scale(float size) const {
  return stbtt_ScaleForMappingEmToPixels(info_.get(), size);
}

float FontFace::Advance(int glyph, float size) const {
  int advance = 0, bearing = 0;
  stbtt_GetGlyphHMetrics(info_.get(), glyph, &advance, &bearing);
  return advance * Scale(size);
}

float FontFace::Kerning(int glyph, int nextGlyph, float size) const {
  return stbtt_GetGlyphKernAdvance(info_.get(), glyph, nextGlyph) * Scale(size);
}

GlyphBitmap FontFace::Rasterize(int glyph, float size) const {
  GlyphBitmap out;
  float scale = Scale(size);
  int x0, y0, x1, y1;
  stbtt_GetGlyphBitmapBox(info_.get(), glyph, scale, scale, &x0, &y0, &x1, &y1);
  out.offsetX = x0;
  out.offsetY = y0;
  out.width = x1 - x0;
  out.height = y1 - y0;
  // A space has an empty box; zeroing both sides tells Font::Bake that there is nothing to store.
  if (out.width <= 0 || out.height <= 0) {
    out.width = out.height = 0;
    return out;
  }
  out.coverage.assign(static_cast<size_t>(out.width) * out.height, 0);
  // The stride equals the width, giving the tightly packed rows that GlyphAtlas::Insert reads.
  stbtt_MakeGlyphBitmap(info_.get(), out.coverage.data(), out.width, out.height, out.width, scale,
                        scale, glyph);
  return out;
}

}  // namespace engine::ui
