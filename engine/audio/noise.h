#pragma once
// A small seeded generator, so every synthesised clip comes out the same on every machine
// (the standard library's distributions differ between implementations).
#include <cstdint>

namespace engine::audio {

class Noise {
 public:
  explicit Noise(uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}

  uint32_t NextBits() {
    // xorshift32
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
  }
  // Uniform in -1..1.
  float Next() { return static_cast<float>(NextBits() >> 8) * (2.0f / 16777216.0f) - 1.0f; }
  // Uniform in lo..hi.
  float Range(float lo, float hi) { return lo + (Next() * 0.5f + 0.5f) * (hi - lo); }

 private:
  uint32_t state_;
};

}  // namespace engine::audio
