#include <algorithm>
#include <cmath>

#include "engine/audio/biquad.h"
#include "engine/audio/clip_mastering.h"
#include "engine/audio/clip_recipes.h"
#include "engine/audio/noise.h"
#include "engine/audio/oscillators.h"

namespace engine::audio::recipes {
namespace {

using osc::kTwoPi;

// Band-passed noise that loops: rendered past the end and folded back over the start.
std::vector<float> LoopedNoise(size_t length, size_t fade, uint32_t seed, float centre, float q,
                               int rate) {
  Noise noise(seed);
  Biquad filter;
  filter.BandPass(centre, q, static_cast<float>(rate));
  for (int i = 0; i < 2048; ++i) filter.Process(noise.Next());  // settle the filter first
  std::vector<float> raw(length + fade);
  for (float& s : raw) s = filter.Process(noise.Next());
  return mastering::LoopWithCrossfade(raw, length, fade);
}

// Integrates a frequency curve into phases, nudged so the loop holds a whole number of cycles.
std::vector<double> LoopPhases(const std::vector<double>& hz, int rate) {
  double cycles = 0.0;
  for (double f : hz) cycles += f / rate;
  const double scale = std::max(1.0, std::round(cycles)) / cycles;
  std::vector<double> phase(hz.size());
  double p = 0.0;
  for (size_t i = 0; i < hz.size(); ++i) {
    phase[i] = p;
    p += hz[i] * scale / rate;
    p -= std::floor(p);
  }
  return phase;
}

}  // namespace

std::vector<float> EngineLoop(int rate) {
  // One second, so every whole-hertz partial fits the loop exactly. At pitch 1 (the gear's shift
  // point) the crank turns 70 times a second and the four cylinders fire 140 times.
  const size_t n = static_cast<size_t>(rate);
  const double crank = 70.0;
  Noise phases(11);
  std::vector<float> out(n, 0.0f);
  for (int k = 1; k <= 56; ++k) {
    const double f = crank * k;
    float a = 1.0f / std::pow(static_cast<float>(k), 1.15f);
    if (k % 2 == 0) a *= 2.4f;  // firing order dominates; odd orders give the lumpy crank
    // Exhaust and intake resonances.
    a *= 1.0f + 1.6f * std::exp(-std::pow((static_cast<float>(f) - 560.0f) / 220.0f, 2.0f));
    a *= 1.0f + 0.4f * std::exp(-std::pow((static_cast<float>(f) - 1500.0f) / 400.0f, 2.0f));
    const double offset = 0.2 * phases.Next();
    for (size_t i = 0; i < n; ++i) {
      out[i] += a * static_cast<float>(std::cos(kTwoPi * (f * i / rate + offset)));
    }
  }
  float peak = 0.0f;
  for (float s : out) peak = std::max(peak, std::fabs(s));
  const std::vector<float> hiss = LoopedNoise(n, n / 20, 23, 1900.0f, 0.7f, rate);
  for (size_t i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / rate;
    // Whole-hertz wobble keeps the idle alive without breaking the loop.
    const float wobble = 1.0f + 0.08f * osc::Sine(7.0 * t) + 0.05f * osc::Sine(3.0 * t + 0.3);
    const float puff =
        std::pow(0.5f + 0.5f * static_cast<float>(std::cos(kTwoPi * 2 * crank * t)), 4.0f);
    const float tone = out[i] / peak * wobble;
    out[i] = std::tanh(1.8f * tone) * 0.8f + hiss[i] * (0.12f + 0.7f * puff);
  }
  return out;
}

std::vector<float> Horn(int rate) {
  // Two horns a major third apart sounding together, as on most cars.
  const float length = 0.45f;
  const size_t n = static_cast<size_t>(length * rate);
  const double notes[2] = {415.0, 523.0};
  Biquad body, tone;
  body.LowPass(2600.0f, 0.9f, static_cast<float>(rate));
  tone.BandPass(1700.0f, 1.4f, static_cast<float>(rate));
  std::vector<float> out(n);
  double phase[2] = {0.0, 0.37};
  for (size_t i = 0; i < n; ++i) {
    const float t = static_cast<float>(i) / rate;
    float s = 0.0f;
    for (int h = 0; h < 2; ++h) {
      const double f = notes[h] * (1.0 + 0.003 * std::sin(kTwoPi * 5.5 * t));
      s += osc::Saw(phase[h], f / rate);
      phase[h] += f / rate;
      phase[h] -= std::floor(phase[h]);
    }
    s = std::tanh(1.6f * s);
    const float shaped = body.Process(s) + 0.8f * tone.Process(s);
    out[i] = shaped * osc::Gate(t, 0.012f, length - 0.07f, 0.06f);
  }
  return out;
}

std::vector<float> SirenLoop(int rate) {
  // A wail: a long rise that eases into its top note, then a quick fall back.
  const double rise = 2.3, fall = 0.7, lo = 620.0, hi = 1380.0;
  const size_t n = static_cast<size_t>((rise + fall) * rate);
  std::vector<double> hz(n);
  for (size_t i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / rate;
    double x;
    if (t < rise) {
      const double u = t / rise;
      x = 1.0 - (1.0 - u) * (1.0 - u);
    } else {
      const double u = (t - rise) / fall;
      x = 1.0 - u * u * (3.0 - 2.0 * u);
    }
    hz[i] = lo + (hi - lo) * x;
  }
  const std::vector<double> phase = LoopPhases(hz, rate);
  std::vector<float> out(n);
  for (size_t i = 0; i < n; ++i) {
    float s = 0.0f;
    for (int k = 1; k <= 5; ++k) {
      s += osc::Sine(phase[i] * k) / std::pow(static_cast<float>(k), 1.4f);
    }
    out[i] = std::tanh(1.3f * s);
  }
  return out;
}

std::vector<float> Crash(int rate) {
  const float length = 1.6f;
  const size_t n = static_cast<size_t>(length * rate);
  const float fr = static_cast<float>(rate);
  std::vector<float> out(n, 0.0f);
  Noise noise(5);
  Biquad burst, rumble;
  rumble.LowPass(220.0f, 0.8f, fr);
  double thud = 0.0;
  for (size_t i = 0; i < n; ++i) {
    const float t = static_cast<float>(i) / rate;
    if (i % 16 == 0) burst.LowPass(700.0f + 7500.0f * std::exp(-t / 0.18f), 0.7f, fr);
    const float w = noise.Next();
    const float body = burst.Process(w) * osc::Pluck(t, 0.002f, 0.33f);
    const float low = rumble.Process(w) * osc::Pluck(t, 0.004f, 0.28f);
    const double f = 38.0 + 70.0 * std::exp(-t / 0.06f);
    thud += f / rate;
    const float kick = osc::Sine(thud) * osc::Pluck(t, 0.002f, 0.22f);
    out[i] = 1.5f * body + 1.1f * low + 1.0f * kick;
  }
  // Debris: bits of metal and glass landing after the hit, each a short ringing ping.
  Noise scatter(77);
  for (int d = 0; d < 14; ++d) {
    const float start = 0.04f + 0.8f * std::pow(scatter.Range(0.0f, 1.0f), 1.6f);
    const float f = scatter.Range(1800.0f, 6500.0f);
    const float level = scatter.Range(0.15f, 0.4f) * std::exp(-start / 0.6f);
    Biquad ping;
    ping.BandPass(f, 9.0f, fr);
    const size_t from = static_cast<size_t>(start * rate);
    for (size_t i = from; i < std::min(n, from + static_cast<size_t>(0.25f * rate)); ++i) {
      const float t = static_cast<float>(i - from) / rate;
      out[i] += level * 3.0f * ping.Process(scatter.Next() * osc::Decay(t, 0.004f)) +
                level * 0.3f * osc::Sine(f * 0.5 * t) * osc::Decay(t, 0.05f);
    }
  }
  mastering::FadeEdges(out, rate, 0.0f, 0.2f);
  return out;
}

std::vector<float> SkidLoop(int rate) {
  // A rubber squeal that wavers, over the roar of the tread: one second, whole-hertz wavers.
  const size_t n = static_cast<size_t>(rate);
  std::vector<double> hz(n);
  for (size_t i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / rate;
    hz[i] = 1080.0 + 45.0 * std::sin(kTwoPi * 5.0 * t) + 25.0 * std::sin(kTwoPi * 11.0 * t + 1.0) +
            12.0 * std::sin(kTwoPi * 23.0 * t + 2.0);
  }
  const std::vector<double> phase = LoopPhases(hz, rate);
  const std::vector<float> hiss = LoopedNoise(n, n / 16, 31, 2600.0f, 1.1f, rate);
  const std::vector<float> roar = LoopedNoise(n, n / 16, 37, 850.0f, 1.8f, rate);
  std::vector<float> out(n);
  for (size_t i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / rate;
    const float chatter = 0.75f + 0.15f * osc::Sine(7.0 * t) + 0.1f * osc::Sine(13.0 * t + 0.5);
    const float squeal =
        osc::Sine(phase[i]) + 0.3f * osc::Sine(2.0 * phase[i]) + 0.12f * osc::Sine(3.0 * phase[i]);
    out[i] = 0.55f * squeal * chatter + 1.4f * hiss[i] + 1.2f * roar[i];
  }
  return out;
}

std::vector<float> Whoosh(int rate) {
  // Air torn past the car: noise through a band that sweeps up as the car draws level, then down.
  const float length = 0.55f, peakAt = 0.42f;
  const size_t n = static_cast<size_t>(length * rate);
  const float fr = static_cast<float>(rate);
  Noise noise(41);
  Biquad band1, band2, low;
  low.LowPass(260.0f, 0.7f, fr);
  std::vector<float> out(n);
  for (size_t i = 0; i < n; ++i) {
    const float t = static_cast<float>(i) / rate / length;
    const float bell = t < peakAt ? std::sin(1.5708f * t / peakAt)
                                  : std::cos(1.5708f * (t - peakAt) / (1.0f - peakAt));
    if (i % 16 == 0) {
      const float centre = 350.0f + 2700.0f * bell * bell;
      band1.BandPass(centre, 1.1f, fr);
      band2.BandPass(centre * 1.05f, 1.1f, fr);
    }
    const float w = noise.Next();
    out[i] = (band2.Process(band1.Process(w)) * 1.6f + 0.6f * low.Process(w)) * bell * bell;
  }
  return out;
}

}  // namespace engine::audio::recipes
