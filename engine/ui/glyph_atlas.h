#pragma once
// Packs glyph bitmaps into one coverage image, row by row. When it is full it says so; the
// font then starts over with an empty atlas at the next frame, so a long session with many
// sizes cannot grow memory without bound.
#include <memory>
#include <optional>

#include "engine/ui/rect.h"
#include "engine/ui/ui_image.h"

namespace engine::ui {

class GlyphAtlas {
 public:
  explicit GlyphAtlas(int size = 1024);

  UiImage& image() { return *image_; }
  // Pixel rectangle of the stored bitmap (y down, from the image's top-left), or nothing when
  // the atlas has no room left.
  std::optional<Rect> Insert(int width, int height, const uint8_t* coverage);
  void Reset();
  bool full() const { return full_; }

 private:
  std::unique_ptr<UiImage> image_;
  int penX_ = 1, penY_ = 1, rowHeight_ = 0;
  bool full_ = false;
};

}  // namespace engine::ui
