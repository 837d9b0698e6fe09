/*
 * Works out the coefficients for low-pass, high-pass and band-pass filters from a frequency and a
 * q. Setting a shape leaves the sample history alone, so a filter can be retuned in mid-sound;
 * Reset clears that history for a new one.
 */
#include "engine/audio/biquad.h"

#include <algorithm>
#include <cmath>

namespace engine::audio {
namespace {
constexpr float kPi = 3.14159265358979f;

// Keeps a swept filter inside the range where its coefficients stay stable.
float Omega(float frequency, float sampleRate) {
  const float f = std::clamp(frequency, 10.0f, sampleRate * 0.45f);
  return 2.0f * kPi * f / sampleRate;
}
}  // namespace

void Biquad::Set(float b0, float b1, float b2, float a0, float a1, float a2) {
  // Dividing by a0 here spares Process a division per sample. The callers pass 1 + alpha with
  // alpha above 0, so it is never zero.
  b0_ = b0 / a0;
  b1_ = b1 / a0;
  b2_ = b2 / a0;
  a1_ = a1 / a0;
  a2_ = a2 / a0;
}

void Biquad::LowPass(float frequency, float q, float sampleRate) {
  const float w = Omega(frequency, sampleRate);
  const float c = std::cos(w);
  // The floor on q avoids a division by zero.
  const float alpha = std::sin(w) / (2.0f * std::max(q, 0.05f));
  // Both coefficient sums come to 2 - 2c, so a constant signal passes at gain 1.
  Set((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

void Biquad::HighPass(float frequency, float q, float sampleRate) {
  const float w = Omega(frequency, sampleRate);
  const float c = std::cos(w);
  const float alpha = std::sin(w) / (2.0f * std::max(q, 0.05f));
  Set((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

void Biquad::BandPass(float frequency, float q, float sampleRate) {
  const float w = Omega(frequency, sampleRate);
  const float c = std::cos(w);
  const float alpha = std::sin(w) / (2.0f * std::max(q, 0.05f));
  Set(alpha, 0, -alpha, 1 + alpha, -2 * c, 1 - alpha);
}

}  // namespace engine::audio
