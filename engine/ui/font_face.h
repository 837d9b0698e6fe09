#pragma once
// One font file read into memory and opened with stb_truetype (TrueType and CFF OpenType).
// Needs no GL: measuring text and rasterising glyphs both work headless.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct stbtt_fontinfo;

namespace engine::ui {

struct GlyphBitmap {
  int width = 0, height = 0;
  int offsetX = 0, offsetY = 0;  // from the pen position to the top-left, y down, in pixels
  std::vector<uint8_t> coverage;
};

class FontFace {
 public:
  // Null when the file is missing or not a font stb_truetype can read.
  static std::unique_ptr<FontFace> Load(const std::string& path);
  ~FontFace();

  const std::string& path() const { return path_; }
  // 0 when the face has no glyph for the code point.
  int GlyphIndex(char32_t codepoint) const;
  // Metrics in pixels for a font whose em square is `size` pixels.
  float Scale(float size) const;
  float Ascent(float size) const { return ascent_ * Scale(size); }
  float Descent(float size) const { return descent_ * Scale(size); }  // negative
  float LineGap(float size) const { return lineGap_ * Scale(size); }
  float Advance(int glyph, float size) const;
  float Kerning(int glyph, int nextGlyph, float size) const;
  GlyphBitmap Rasterize(int glyph, float size) const;

 private:
  FontFace() = default;
  std::string path_;
  std::vector<unsigned char> data_;
  std::unique_ptr<stbtt_fontinfo> info_;
  int ascent_ = 0, descent_ = 0, lineGap_ = 0;
};

}  // namespace engine::ui
