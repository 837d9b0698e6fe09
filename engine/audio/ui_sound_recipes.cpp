#include <algorithm>
#include <cmath>

#include "engine/audio/biquad.h"
#include "engine/audio/clip_mastering.h"
#include "engine/audio/clip_recipes.h"
#include "engine/audio/noise.h"
#include "engine/audio/oscillators.h"

namespace engine::audio::recipes {
namespace {

// A small struck bell: a few partials, the high ones dying first.
float Bell(float hz, float t, float tau) {
  if (t < 0.0f) return 0.0f;
  const float attack = std::min(1.0f, t / 0.0015f);
  return attack * (osc::Sine(hz * t) * osc::Decay(t, tau) +
                   0.28f * osc::Sine(2.0 * hz * t) * osc::Decay(t, tau * 0.5f) +
                   0.1f * osc::Sine(3.0 * hz * t) * osc::Decay(t, tau * 0.3f) +
                   0.06f * osc::Sine(4.2 * hz * t) * osc::Decay(t, tau * 0.2f));
}

// A soft square with a little sine underneath: a friendly game-show lead.
float Chip(double phase, double dt) {
  return 0.45f * osc::Square(phase, dt) + 0.55f * osc::Sine(phase);
}

std::vector<float> Blank(float seconds, int rate) {
  return std::vector<float>(static_cast<size_t>(seconds * rate), 0.0f);
}

}  // namespace

std::vector<float> Coin(int rate) {
  // Two quick notes a fourth apart; the second one rings.
  std::vector<float> out = Blank(0.6f, rate);
  const float first = osc::NoteHz(83), second = osc::NoteHz(88), step = 0.075f;
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = static_cast<float>(i) / rate;
    const float cut = t < step ? 1.0f : std::max(0.0f, 1.0f - (t - step) / 0.006f);
    out[i] = Bell(first, t, 0.12f) * cut + Bell(second, t - step, 0.16f);
  }
  mastering::FadeEdges(out, rate, 0.0f, 0.05f);
  return out;
}

std::vector<float> Checkpoint(int rate) {
  // A bright rising arpeggio that lets every note ring on.
  std::vector<float> out = Blank(1.0f, rate);
  const int notes[4] = {79, 84, 88, 91};
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = static_cast<float>(i) / rate;
    float s = 0.0f;
    for (int k = 0; k < 4; ++k) {
      s += Bell(osc::NoteHz(notes[k]), t - 0.07f * k, k == 3 ? 0.32f : 0.22f) *
           (k == 3 ? 1.0f : 0.8f);
    }
    out[i] = s;
  }
  mastering::FadeEdges(out, rate, 0.0f, 0.08f);
  return out;
}

std::vector<float> LevelUp(int rate) {
  // Up the major triad in quick steps, then the chord an octave higher, held with a shimmer.
  std::vector<float> out = Blank(1.5f, rate);
  const int run[3] = {72, 76, 79};
  const int chord[3] = {84, 88, 91};
  const float step = 0.11f, chordAt = 0.33f;
  Biquad soften;
  soften.LowPass(3200.0f, 0.7f, static_cast<float>(rate));
  double phase[6] = {};
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = static_cast<float>(i) / rate;
    float s = 0.0f;
    for (int k = 0; k < 3; ++k) {
      const double f = osc::NoteHz(run[k]);
      s += Chip(phase[k], f / rate) * osc::Gate(t - step * k, 0.004f, step * 0.8f, 0.03f);
      phase[k] = std::fmod(phase[k] + f / rate, 1.0);
    }
    const float vibrato =
        1.0f + 0.004f * std::sin(osc::kTwoPi * 5.5f * std::max(0.0f, t - chordAt - 0.15f));
    for (int k = 0; k < 3; ++k) {
      const double f = osc::NoteHz(chord[k]) * vibrato;
      s += 0.6f * Chip(phase[3 + k], f / rate) * osc::Gate(t - chordAt, 0.006f, 0.62f, 0.45f);
      phase[3 + k] = std::fmod(phase[3 + k] + f / rate, 1.0);
    }
    out[i] = soften.Process(s);
  }
  mastering::FadeEdges(out, rate, 0.0f, 0.05f);
  return out;
}

std::vector<float> Tick(int rate) {
  // A soft tick followed by silence: looped, it counts about fifteen ticks a second.
  std::vector<float> out = Blank(0.065f, rate);
  Noise noise(3);
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = static_cast<float>(i) / rate;
    const float attack = std::min(1.0f, t / 0.0004f);
    out[i] = attack * (osc::Sine(2600.0 * t) * osc::Decay(t, 0.0045f) +
                       0.35f * osc::Sine(5300.0 * t) * osc::Decay(t, 0.0022f) +
                       0.25f * noise.Next() * osc::Decay(t, 0.0008f));
  }
  return out;
}

std::vector<float> LabelSlide(int rate) {
  // A light swish as a label glides in.
  std::vector<float> out = Blank(0.3f, rate);
  Noise noise(17);
  Biquad band;
  for (size_t i = 0; i < out.size(); ++i) {
    const float u = static_cast<float>(i) / static_cast<float>(out.size());
    if (i % 16 == 0) band.BandPass(900.0f + 2800.0f * u, 1.3f, static_cast<float>(rate));
    const float env = u < 0.3f ? u / 0.3f : std::pow(1.0f - (u - 0.3f) / 0.7f, 1.5f);
    out[i] = band.Process(noise.Next()) * env;
  }
  return out;
}

std::vector<float> MenuClick(int rate) {
  // A short, dry tap: a small body under a bright edge.
  std::vector<float> out = Blank(0.06f, rate);
  Noise noise(29);
  Biquad edge;
  edge.HighPass(3000.0f, 0.7f, static_cast<float>(rate));
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = static_cast<float>(i) / rate;
    const float attack = std::min(1.0f, t / 0.0003f);
    out[i] = attack * (osc::Sine(1400.0 * t) * osc::Decay(t, 0.008f) +
                       0.5f * osc::Sine(2800.0 * t) * osc::Decay(t, 0.003f) +
                       0.6f * osc::Sine(420.0 * t) * osc::Decay(t, 0.01f) +
                       0.5f * edge.Process(noise.Next()) * osc::Decay(t, 0.0012f));
  }
  mastering::FadeEdges(out, rate, 0.0f, 0.01f);
  return out;
}

}  // namespace engine::audio::recipes
