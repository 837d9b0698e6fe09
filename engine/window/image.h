#pragma once
// An RGBA8 picture, first row on top.
#include <cstdint>
#include <string>
#include <vector>

namespace engine::window {

struct Image {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;

  // Pixel (x, y) from the top-left; no bounds check beyond the caller's.
  const uint8_t* At(int x, int y) const { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
  // Writes a PNG; false (and a logged reason) if the image is empty or the file cannot be written.
  bool SavePng(const std::string& path) const;
};

}  // namespace engine::window
