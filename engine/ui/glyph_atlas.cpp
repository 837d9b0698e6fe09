/*
 * Packs bitmaps left to right in rows, each row as tall as its tallest bitmap. Space is never
 * freed singly; Reset empties the whole image, and rectangles handed out earlier then mean
 * nothing.
 */
#include "engine/ui/glyph_atlas.h"

#include <algorithm>
#include <cstring>

namespace engine::ui {

namespace {
constexpr int kPadding = 1;  // keeps bilinear filtering from bleeding a neighbour in
}

GlyphAtlas::GlyphAtlas(int size) : image_(std::make_unique<UiImage>(size, size, 1)) {}

std::optional<Rect> GlyphAtlas::Insert(int width, int height, const uint8_t* coverage) {
  int size = image_->width();
  if (width + 2 * kPadding > size || height + 2 * kPadding > size) {
    full_ = true;
    return std::nullopt;
  }
  // In a 1024 image a bitmap 20 wide still fits at pen 1003, but at 1004 it would lose its padding
  // and starts a new row.
  if (penX_ + width + kPadding > size) {
    penX_ = kPadding;
    penY_ += rowHeight_ + kPadding;
    rowHeight_ = 0;
  }
  if (penY_ + height + kPadding > size) {
    // The flag stays set until Reset, though a later, shorter bitmap may still find room.
    full_ = true;
    return std::nullopt;
  }
  for (int row = 0; row < height; ++row) {
    std::memcpy(image_->Pixel(penX_, penY_ + row), coverage + static_cast<size_t>(row) * width,
                static_cast<size_t>(width));
  }
  Rect placed{static_cast<float>(penX_), static_cast<float>(penY_), static_cast<float>(width),
              static_cast<float>(height)};
  penX_ += width + kPadding;
  rowHeight_ = std::max(rowHeight_, height);
  image_->MarkChanged();
  return placed;
}

void GlyphAtlas::Reset() {
  image_->Clear();
  penX_ = penY_ = kPadding;
  rowHeight_ = 0;
  full_ = false;
}

}  // namespace engine::ui
