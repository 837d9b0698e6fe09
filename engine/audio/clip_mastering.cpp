/*
 * Tools for finishing rendered clips: they measure and set loudness, fade edges, make seamless
 * loops, lay sounds and echoes into them and convert to 16-bit. They share no state and treat a
 * buffer as one run of samples. Most work in place; the crossfade and the conversion return new
 * buffers.
 */
#include "engine/audio/clip_mastering.h"

#include <algorithm>
#include <cmath>

namespace engine::audio::mastering {

// Finds the RMS of the loudest twentieth of a second, so silence around a short hit does not lower
// the result. At 48000 Hz the window is 2400 samples, and a running sum adds the newest square and
// takes off the oldest.
float Loudness(const std::vector<float>& samples, int sampleRate) {
  if (samples.empty()) return 0.0f;
  // A clip shorter than the window is measured whole.
  const size_t window = std::clamp<size_t>(static_cast<size_t>(sampleRate) / 20, 1, samples.size());
  double sum = 0.0;
  double best = 0.0;
  for (size_t i = 0; i < samples.size(); ++i) {
    sum += static_cast<double>(samples[i]) * samples[i];
    if (i >= window) sum -= static_cast<double>(samples[i - window]) * samples[i - window];
    if (i + 1 >= window) best = std::max(best, sum / static_cast<double>(window));
  }
  return static_cast<float>(std::sqrt(std::max(best, 0.0)));
}

void SetLevel(std::vector<float>& samples, int sampleRate, float loudnessDb) {
  float peak = 0.0f;
  for (float s : samples) peak = std::max(peak, std::fabs(s));
  const float loud = Loudness(samples, sampleRate);
  // Silence has no level to raise and would divide by zero below.
  if (peak <= 0.0f || loud <= 0.0f) return;
  const float target = std::pow(10.0f, loudnessDb / 20.0f);
  // A target of -20 dB is 0.1, so a loudness of 0.05 asks for a gain of 2. If that would push the
  // peak over the ceiling, the smaller gain wins and the clip ends up quieter than asked.
  const float gain = std::min(target / loud, kCeiling / peak);
  for (float& s : samples) s *= gain;
}

void FadeEdges(std::vector<float>& samples, int sampleRate, float inSeconds, float outSeconds) {
  const size_t n = samples.size();
  const size_t in = std::min(n, static_cast<size_t>(inSeconds * sampleRate));
  const size_t out = std::min(n, static_cast<size_t>(outSeconds * sampleRate));
  // The outermost samples become exactly 0. In a short clip the two fades may overlap, and both
  // then apply.
  for (size_t i = 0; i < in; ++i) samples[i] *= static_cast<float>(i) / in;
  for (size_t i = 0; i < out; ++i) samples[n - 1 - i] *= static_cast<float>(i) / out;
}

// The rendered sound must hold at least length + fade samples, as the part past the loop's end is
// mixed into its start. Halfway, equal power weighs both sides by about 0.707, which keeps the
// energy of unrelated sounds; linear weighs them by 0.5, which suits matching ones.
std::vector<float> LoopWithCrossfade(const std::vector<float>& rendered, size_t length, size_t fade,
                                     bool equalPower) {
  fade = std::min(fade, length);
  std::vector<float> out(rendered.begin(), rendered.begin() + static_cast<long>(length));
  for (size_t i = 0; i < fade; ++i) {
    // At i = 0 only the tail is heard, which carries straight on from the loop's last sample.
    const float t = static_cast<float>(i) / static_cast<float>(fade);
    const float head = equalPower ? std::sin(t * 1.5707963f) : t;
    const float tail = equalPower ? std::cos(t * 1.5707963f) : 1.0f - t;
    out[i] = rendered[i] * head + rendered[length + i] * tail;
  }
  return out;
}

void AddWrapped(std::vector<float>& loop, size_t start, const std::vector<float>& part,
                float gain) {
  const size_t n = loop.size();
  if (n == 0) return;
  // What runs past the end lands at the start, so a tail carries across the loop point.
  for (size_t i = 0; i < part.size(); ++i) loop[(start + i) % n] += part[i] * gain;
}

void LoopEcho(std::vector<float>& loop, size_t delay, float feedback, float mix) {
  const size_t n = loop.size();
  if (n == 0 || delay == 0) return;
  std::vector<float> wet(n, 0.0f);
  // Each pass adds one more round of repeats; after a few the rest are far below hearing.
  for (int pass = 0; pass < 6; ++pass) {
    // A separate buffer, so a pass reads only the round before it and not samples it has just
    // written.
    std::vector<float> next(n);
    for (size_t i = 0; i < n; ++i) {
      // The remainder keeps the unsigned subtraction from going below zero. With n = 10, i = 2 and
      // delay = 13 it reads sample 9, which is 3 steps back around the loop.
      const size_t from = (i + n - delay % n) % n;
      next[i] = loop[from] + feedback * wet[from];
    }
    wet.swap(next);
  }
  for (size_t i = 0; i < n; ++i) loop[i] += mix * wet[i];
}

std::vector<int16_t> ToPcm16(const std::vector<float>& samples) {
  std::vector<int16_t> out(samples.size());
  for (size_t i = 0; i < samples.size(); ++i) {
    // The clamp keeps the cast in range, and -1 maps to -32767, symmetric with +1.
    const float v = std::clamp(samples[i], -1.0f, 1.0f) * 32767.0f;
    out[i] = static_cast<int16_t>(std::lround(v));
  }
  return out;
}

}  // namespace engine::audio::mastering
