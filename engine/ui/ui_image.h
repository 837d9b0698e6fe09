#pragma once
// A picture the UI draws from, kept in memory so that everything up to the GPU upload works
// without a GL context: glyph atlases, the icon atlas, pictures the game builds in code.
// The renderer re-uploads an image whenever its version changes.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine::ui {

class UiImage {
 public:
  // channels: 1 (coverage, used for text) or 4 (RGBA, straight alpha).
  UiImage(int width, int height, int channels);
  UiImage(const UiImage&) = delete;
  UiImage& operator=(const UiImage&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }
  int channels() const { return channels_; }
  // Unique for the life of the process, so a renderer cache never mistakes one image for another.
  uint64_t id() const { return id_; }
  uint64_t version() const { return version_; }

  const std::vector<uint8_t>& pixels() const { return pixels_; }
  std::vector<uint8_t>& mutablePixels() { return pixels_; }
  uint8_t* Pixel(int x, int y) {
    return &pixels_[(static_cast<size_t>(y) * width_ + x) * channels_];
  }
  const uint8_t* Pixel(int x, int y) const {
    return &pixels_[(static_cast<size_t>(y) * width_ + x) * channels_];
  }
  // Call after changing pixels.
  void MarkChanged() { ++version_; }
  void Clear();

 private:
  int width_, height_, channels_;
  uint64_t id_;
  uint64_t version_ = 1;
  std::vector<uint8_t> pixels_;
};

}  // namespace engine::ui
