/*
 * Samples a grading function into a cube of 8-bit colours and reads it back by blending eight
 * neighbours. The presets go through FromFunction, which writes blue slowest and red fastest;
 * Apply computes its indices from the same order, so the two must change together.
 */
#include "engine/render/color_lookup.h"

#include <algorithm>
#include <cmath>

namespace engine::render {

ColorLookup ColorLookup::FromFunction(int size, const Grade& grade) {
  ColorLookup lut;
  lut.size_ = std::clamp(size, 2, 64);
  const int n = lut.size_;
  lut.rgb_.resize(static_cast<size_t>(n) * n * n * 3);
  size_t k = 0;
  for (int b = 0; b < n; ++b) {
    for (int g = 0; g < n; ++g) {
      for (int r = 0; r < n; ++r) {
        const glm::vec3 in(static_cast<float>(r), static_cast<float>(g), static_cast<float>(b));
        // With n = 16, r = 15 gives 15 / 15 = 1, so both ends of the range are sampled.
        const glm::vec3 out = glm::clamp(grade(in / static_cast<float>(n - 1)), 0.0f, 1.0f);
        for (int c = 0; c < 3; ++c)
          lut.rgb_[k++] = static_cast<uint8_t>(std::lround(out[c] * 255.0f));
      }
    }
  }
  return lut;
}

ColorLookup ColorLookup::Identity(int size) {
  return FromFunction(size, [](const glm::vec3& c) { return c; });
}

ColorLookup ColorLookup::Grayscale(int size) {
  return FromFunction(size, [](const glm::vec3& c) {
    return glm::vec3(glm::dot(c, glm::vec3(0.2126f, 0.7152f, 0.0722f)));
  });
}

glm::vec3 ColorLookup::Apply(const glm::vec3& colour) const {
  // A default-constructed table has no entries, so the colour passes through unclamped.
  if (size_ < 2) return colour;
  const int n = size_;
  const glm::vec3 p = glm::clamp(colour, 0.0f, 1.0f) * static_cast<float>(n - 1);
  // Stopping at n - 2 keeps i0 + 1 in the table: for n = 16, an input of 1 gives i0 = 14 and f =
  // 1.
  const glm::ivec3 i0 = glm::min(glm::ivec3(glm::floor(p)), glm::ivec3(n - 2));
  const glm::vec3 f = p - glm::vec3(i0);
  auto at = [&](int r, int g, int b) {
    const size_t k =
        (static_cast<size_t>(b) * n * n + static_cast<size_t>(g) * n + static_cast<size_t>(r)) * 3;
    return glm::vec3(rgb_[k], rgb_[k + 1], rgb_[k + 2]) / 255.0f;
  };
  glm::vec3 out(0.0f);
  for (int dz = 0; dz <= 1; ++dz) {
    for (int dy = 0; dy <= 1; ++dy) {
      for (int dx = 0; dx <= 1; ++dx) {
        const float w = (dx ? f.x : 1 - f.x) * (dy ? f.y : 1 - f.y) * (dz ? f.z : 1 - f.z);
        out += w * at(i0.x + dx, i0.y + dy, i0.z + dz);
      }
    }
  }
  return out;
}

}  // namespace engine::render
