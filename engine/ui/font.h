#pragma once
// A font as the UI uses it: a main face plus fallback faces for code points the main one
// lacks, and an atlas of glyphs baked on demand at the pixel sizes actually drawn.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/ui/font_face.h"
#include "engine/ui/glyph_atlas.h"

namespace engine::ui {

struct GlyphRef {
  int face = 0;   // index into the font's faces
  int glyph = 0;  // glyph index in that face (0: the face's "missing" box)
};

struct BakedGlyph {
  bool visible = false;  // spaces and empty glyphs have no bitmap
  Rect atlasRect;        // pixels in the atlas, y down
  int offsetX = 0, offsetY = 0;
  int pixelSize = 0;
};

class Font {
 public:
  explicit Font(std::vector<std::unique_ptr<FontFace>> faces);

  bool empty() const { return faces_.empty(); }
  const FontFace& face(int index) const { return *faces_[index]; }
  int faceCount() const { return static_cast<int>(faces_.size()); }

  GlyphRef Find(char32_t codepoint) const;
  // Vertical metrics of the main face, for an em size in pixels (any unit, really).
  float Ascent(float size) const;
  float Descent(float size) const;
  float LineHeight(float size) const;
  float Advance(GlyphRef g, float size) const;
  // Kerning applies only between glyphs of the same face.
  float Kerning(GlyphRef a, GlyphRef b, float size) const;

  // Bakes the glyph at this pixel size if needed. A full atlas yields an invisible glyph for
  // the rest of the frame; BeginFrame then starts the atlas over.
  const BakedGlyph& Bake(GlyphRef g, int pixelSize);
  void BeginFrame();
  UiImage& atlasImage() { return atlas_.image(); }
  GlyphAtlas& atlas() { return atlas_; }

 private:
  std::vector<std::unique_ptr<FontFace>> faces_;
  GlyphAtlas atlas_;
  std::unordered_map<uint64_t, BakedGlyph> baked_;
  BakedGlyph none_;
};

}  // namespace engine::ui
