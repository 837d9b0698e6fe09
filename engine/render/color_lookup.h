#pragma once
// A 3D colour lookup table (size^3 RGB entries, red varying fastest) for full-screen grading.
#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <vector>

namespace engine::render {

class ColorLookup {
 public:
  using Grade = std::function<glm::vec3(const glm::vec3&)>;

  // Samples `grade` at every lattice point; size is clamped to 2..64.
  static ColorLookup FromFunction(int size, const Grade& grade);
  static ColorLookup Identity(int size = 16);
  // Luminance (Rec. 709 weights) in all three channels: the black-and-white look of a crash.
  static ColorLookup Grayscale(int size = 16);

  int Size() const { return size_; }
  const std::vector<uint8_t>& Rgb() const { return rgb_; }
  // Trilinear lookup, as the GPU does it; input clamped to 0..1.
  glm::vec3 Apply(const glm::vec3& colour) const;

 private:
  int size_ = 0;
  std::vector<uint8_t> rgb_;
};

}  // namespace engine::render
