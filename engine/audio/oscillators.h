#pragma once
// Waveforms and envelopes the synthesised clips are built from. Phases run 0..1.
#include <cmath>

namespace engine::audio::osc {

inline constexpr float kTwoPi = 6.28318530717959f;

inline float Sine(double phase) { return static_cast<float>(std::sin(kTwoPi * phase)); }

// Softens the jump of a saw or square at its edge so it does not alias into a harsh buzz.
inline float PolyBlep(double t, double dt) {
  if (t < dt) {
    t /= dt;
    return static_cast<float>(t + t - t * t - 1.0);
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return static_cast<float>(t * t + t + t + 1.0);
  }
  return 0.0f;
}

// Phase in 0..1, dt = frequency / sample rate.
inline float Saw(double phase, double dt) {
  return static_cast<float>(2.0 * phase - 1.0) - PolyBlep(phase, dt);
}

inline float Square(double phase, double dt) {
  double shifted = phase + 0.5;
  shifted -= std::floor(shifted);
  return (phase < 0.5 ? 1.0f : -1.0f) + PolyBlep(phase, dt) - PolyBlep(shifted, dt);
}

inline float Triangle(double phase) {
  return static_cast<float>(phase < 0.5 ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase);
}

// Exponential decay with time constant tau seconds.
inline float Decay(float t, float tau) { return t < 0.0f ? 0.0f : std::exp(-t / tau); }

// Linear attack to 1, then exponential decay.
inline float Pluck(float t, float attack, float tau) {
  if (t < 0.0f) return 0.0f;
  if (t < attack) return t / attack;
  return std::exp(-(t - attack) / tau);
}

// Attack, hold at 1 and release, all linear: a held note.
inline float Gate(float t, float attack, float length, float release) {
  if (t < 0.0f || t > length + release) return 0.0f;
  if (t < attack) return t / attack;
  if (t <= length) return 1.0f;
  return 1.0f - (t - length) / release;
}

// Equal-tempered pitch of a MIDI note number (69 = A4 = 440 Hz).
inline float NoteHz(int note) { return 440.0f * std::pow(2.0f, (note - 69) / 12.0f); }

}  // namespace engine::audio::osc
