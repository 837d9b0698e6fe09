/*
 * Renders two four-bar music loops from oscillators, seeded noise and filters. Small helpers each
 * return one hit or note as its own buffer; the two public functions place those buffers on a beat
 * grid with AddWrapped, so a tail running past bar four lands on bar one. The part that echoes is
 * gathered in a second buffer of equal length, which goes through LoopEcho before both are summed
 * and softly limited with tanh.
 */
#include <algorithm>
#include <cmath>

#include "engine/audio/biquad.h"
#include "engine/audio/clip_mastering.h"
#include "engine/audio/clip_recipes.h"
#include "engine/audio/noise.h"
#include "engine/audio/oscillators.h"

namespace engine::audio::recipes {
namespace {

// Renders one note of `seconds` through `voice(t, phase, dt)`; phase and dt in cycles.
template <class Voice>
std::vector<float> Note(float hz, float seconds, int rate, Voice&& voice) {
  std::vector<float> out(static_cast<size_t>(seconds * rate));
  double phase = 0.0;
  const double dt = hz / rate;
  for (size_t i = 0; i < out.size(); ++i) {
    out[i] = voice(static_cast<float>(i) / rate, phase, dt);
    phase += dt;
    // Saw and Triangle expect a phase in 0..1. Whole-number multiples of the phase stay continuous
    // across this wrap, fractional ones would jump.
    phase -= std::floor(phase);
  }
  return out;
}

// The pitch falls from 141 Hz towards 46 Hz, so the phase is summed sample by sample; f * t would
// give the wrong pitch while f moves. `weight` stretches the decay, not the level: 1.3 makes its
// time constant 0.182 s instead of 0.14 s.
std::vector<float> Kick(int rate, float weight) {
  std::vector<float> out(static_cast<size_t>(0.4f * rate));
  double phase = 0.0;
  Noise click(7);
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = static_cast<float>(i) / rate;
    const double f = 46.0 + 95.0 * std::exp(-t / 0.028f);
    out[i] = osc::Sine(phase) * osc::Pluck(t, 0.0015f, 0.14f * weight) +
             0.3f * click.Next() * osc::Pluck(t, 0.0003f, 0.0015f);
    phase += f / rate;
  }
  return out;
}

// A band of noise over a short 185 Hz tone; the seed changes only the noise.
std::vector<float> Snare(int rate, uint32_t seed) {
  std::vector<float> out(static_cast<size_t>(0.3f * rate));
  Noise noise(seed);
  Biquad band;
  band.BandPass(1900.0f, 0.7f, static_cast<float>(rate));
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = static_cast<float>(i) / rate;
    out[i] = 1.3f * band.Process(noise.Next()) * osc::Pluck(t, 0.001f, 0.1f) +
             0.5f * osc::Sine(185.0 * t) * osc::Decay(t, 0.05f);
  }
  return out;
}

std::vector<float> Hat(int rate, uint32_t seed, float tau) {
  // Six time constants take the decay down to about 0.0025 of its peak before the buffer ends:
  // 0.22 s for a tau of 0.035.
  std::vector<float> out(static_cast<size_t>((tau * 6.0f + 0.01f) * rate));
  Noise noise(seed);
  Biquad high;
  high.HighPass(6500.0f, 0.8f, static_cast<float>(rate));
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = static_cast<float>(i) / rate;
    out[i] = high.Process(noise.Next()) * osc::Pluck(t, 0.0005f, tau);
  }
  return out;
}

// A voice of detuned saws through a low-pass, for pads and stabs.
std::vector<float> SawChordNote(float hz, float seconds, float attack, float release, float cutoff,
                                int rate) {
  Biquad filter;
  filter.LowPass(cutoff, 0.7f, static_cast<float>(rate));
  const double detune = std::pow(2.0, 7.0 / 1200.0);
  // The second saw starts away from phase 0 so the pair does not begin in step. It and the filter
  // live outside the lambda because both carry state between samples, which relies on Note calling
  // the voice once per sample, in order.
  double other = 0.31;
  return Note(hz, seconds + release, rate, [&](float t, double phase, double dt) {
    const float s = osc::Saw(phase, dt) + osc::Saw(other, dt * detune);
    other += dt * detune;
    other -= std::floor(other);
    return filter.Process(0.5f * s) * osc::Gate(t, attack, seconds, release);
  });
}

// Rounds from the absolute beat, so errors stay within half a sample and do not add up along the
// loop.
size_t At(double beats, double beatSamples) {
  return static_cast<size_t>(std::lround(beats * beatSamples));
}

}  // namespace

std::vector<float> DriveMusic(int rate) {
  // 120 beats a minute, four bars in A minor: Am, F, C, G. Four-on-the-floor kick, backbeat
  // snare, off-beat hats, an eighth-note bass, pads with off-beat stabs and a sixteenth arpeggio.
  const double bpm = 120.0;
  const double beat = rate * 60.0 / bpm;
  const float beatSec = static_cast<float>(60.0 / bpm);
  std::vector<float> mix(At(16, beat), 0.0f);
  // Kept apart from `mix` so that the echo reaches the arpeggio alone; LoopEcho needs the same
  // length for the two to line up.
  std::vector<float> arp(mix.size(), 0.0f);
  const int chords[4][3] = {{57, 60, 64}, {53, 57, 60}, {55, 60, 64}, {55, 59, 62}};
  const int roots[4] = {45, 41, 48, 43};
  // Semitones above the bar's root: 12 is the octave, 7 the fifth. In bar one the root 45 (110 Hz)
  // gives 57 (220 Hz) on the third eighth.
  const int bassLine[8] = {0, 0, 12, 0, 0, 0, 12, 7};
  const int arpOrder[8] = {0, 1, 2, 1, 0, 2, 1, 2};

  const std::vector<float> kick = Kick(rate, 1.0f);
  for (int b = 0; b < 16; ++b) {
    mastering::AddWrapped(mix, At(b, beat), kick, 0.85f);
    // Odd `b` is the second and fourth beat of a bar. Seeds 100, 200, 300 and 400 plus `b` never
    // meet, as `b` stays below 16, so each noise hit has its own seed.
    if (b % 2 == 1) mastering::AddWrapped(mix, At(b, beat), Snare(rate, 100 + b), 0.5f);
    mastering::AddWrapped(mix, At(b + 0.5, beat), Hat(rate, 200 + b, 0.035f), 0.22f);
    mastering::AddWrapped(mix, At(b + 0.25, beat), Hat(rate, 300 + b, 0.012f), 0.08f);
    mastering::AddWrapped(mix, At(b + 0.75, beat), Hat(rate, 400 + b, 0.012f), 0.1f);
  }
  for (int bar = 0; bar < 4; ++bar) {
    for (int k = 0; k < 3; ++k) {
      const float hz = osc::NoteHz(chords[bar][k]);
      // The pad holds for 1.95 s and releases over 0.3 s, so it overlaps the next 2 s bar by 0.25
      // s and hides the chord change.
      mastering::AddWrapped(mix, At(bar * 4, beat),
                            SawChordNote(hz, beatSec * 4 - 0.05f, 0.06f, 0.3f, 1300.0f, rate),
                            0.1f);
      for (double stab : {1.5, 3.5}) {
        mastering::AddWrapped(mix, At(bar * 4 + stab, beat),
                              SawChordNote(hz * 2, 0.09f, 0.003f, 0.08f, 2600.0f, rate), 0.07f);
      }
    }
    for (int e = 0; e < 8; ++e) {
      const float hz = osc::NoteHz(roots[bar] + bassLine[e]);
      Biquad filter;
      const std::vector<float> note = Note(hz, 0.26f, rate, [&](float t, double phase, double dt) {
        // The cutoff slides from 1750 Hz down towards 350 Hz, so the filter is set again for each
        // sample. The gate closes at 0.25 s, exactly when the next eighth note begins.
        filter.LowPass(350.0f + 1400.0f * osc::Decay(t, 0.05f), 1.1f, static_cast<float>(rate));
        const float s = 0.6f * osc::Saw(phase, dt) + 0.5f * osc::Sine(phase);
        return filter.Process(s) * osc::Gate(t, 0.004f, 0.2f, 0.05f) *
               (0.6f + 0.4f * osc::Decay(t, 0.12f));
      });
      mastering::AddWrapped(mix, At(bar * 4 + e * 0.5, beat), note, 0.42f);
    }
    for (int s = 0; s < 16; ++s) {
      // The chord notes an octave up: bar one starts 69, 72, 76, 72. The first of every four
      // sixteenths, the one on the beat, is louder.
      const float hz = osc::NoteHz(chords[bar][arpOrder[s % 8]] + 12);
      const std::vector<float> note = Note(hz, 0.2f, rate, [](float t, double phase, double) {
        return osc::Triangle(phase) * osc::Pluck(t, 0.002f, 0.06f);
      });
      mastering::AddWrapped(arp, At(bar * 4 + s * 0.25, beat), note, s % 4 == 0 ? 0.09f : 0.06f);
    }
  }
  // Must follow the last arpeggio note, since the echo is worked out over the finished loop. The
  // delay is three sixteenths.
  mastering::LoopEcho(arp, At(0.75, beat), 0.35f, 0.5f);
  // Quiet samples pass almost unchanged and loud ones bend towards 0.909 (1 / 1.1). Each output
  // depends on its own sample only, so the loop seam is not disturbed.
  for (size_t i = 0; i < mix.size(); ++i) mix[i] = std::tanh(1.1f * (mix[i] + arp[i])) / 1.1f;
  return mix;
}

std::vector<float> MenuMusic(int rate) {
  // 84 beats a minute: Fmaj7, Em7, Dm7, Cmaj7, with soft pads, an electric-piano figure that
  // echoes, a round bass and a quiet shaker. Calm enough to sit under menus.
  const double bpm = 84.0;
  const double beat = rate * 60.0 / bpm;
  const float beatSec = static_cast<float>(60.0 / bpm);
  std::vector<float> mix(At(16, beat), 0.0f);
  std::vector<float> keys(mix.size(), 0.0f);
  const int chords[4][4] = {{53, 57, 60, 64}, {52, 55, 59, 62}, {50, 53, 57, 60}, {48, 52, 55, 59}};
  const double figure[5] = {0.0, 1.5, 2.0, 2.5, 3.0};
  // Indexes into the bar's chord, one for each start beat in `figure`: bar one plays 64, 57, 60,
  // 53, 60, raised an octave below.
  const int figureNote[5] = {3, 1, 2, 0, 2};

  for (int bar = 0; bar < 4; ++bar) {
    for (int k = 0; k < 4; ++k) {
      const float hz = osc::NoteHz(chords[bar][k]);
      const std::vector<float> pad =
          Note(hz, beatSec * 4 + 1.2f, rate, [&](float t, double phase, double) {
            // `k` shifts the slow swell by a radian per chord note, so the four notes rise and
            // fall between 0.7 and 1 at different moments.
            const float swell = 0.85f + 0.15f * std::sin(osc::kTwoPi * 0.25f * t + k);
            return (0.7f * osc::Sine(phase) + 0.3f * osc::Triangle(phase)) * swell *
                   osc::Gate(t, 0.5f, beatSec * 4 - 0.3f, 1.2f);
          });
      mastering::AddWrapped(mix, At(bar * 4, beat), pad, 0.07f);
    }
    for (int f = 0; f < 5; ++f) {
      const float hz = osc::NoteHz(chords[bar][figureNote[f]] + 12);
      // After 1.2 s the main partial is still at about 0.09, so the last factor fades it to zero
      // by 1.4 s; ending the buffer without it would click.
      const std::vector<float> tine = Note(hz, 1.4f, rate, [](float t, double phase, double) {
        return (osc::Sine(phase) * osc::Pluck(t, 0.003f, 0.5f) +
                0.25f * osc::Sine(2.0 * phase) * osc::Decay(t, 0.15f) +
                0.06f * osc::Sine(7.0 * phase) * osc::Decay(t, 0.02f)) *
               (1.0f - std::min(1.0f, std::max(0.0f, t - 1.2f) / 0.2f));
      });
      mastering::AddWrapped(keys, At(bar * 4 + figure[f], beat), tine, 0.11f);
    }
    // Two octaves below the lowest chord note; each pair that follows is a start beat and
    // semitones above this root.
    const int root = chords[bar][0] - 24;
    for (const auto& [at, offset] : {std::pair{0.0, 0}, std::pair{2.0, 7}, std::pair{3.5, 12}}) {
      const float hz = osc::NoteHz(root + offset);
      const std::vector<float> bass = Note(hz, 1.3f, rate, [](float t, double phase, double) {
        return (0.85f * osc::Sine(phase) + 0.15f * osc::Triangle(phase)) *
               osc::Gate(t, 0.01f, 1.0f, 0.3f) * (0.55f + 0.45f * osc::Decay(t, 0.3f));
      });
      mastering::AddWrapped(mix, At(bar * 4 + at, beat), bass, 0.32f);
    }
    mastering::AddWrapped(mix, At(bar * 4, beat), Kick(rate, 1.3f), 0.35f);
    mastering::AddWrapped(mix, At(bar * 4 + 2.5, beat), Kick(rate, 1.0f), 0.2f);
    for (int e = 0; e < 8; ++e) {
      // Seeds run from 500 to 531 without a repeat, and the off-beat eighths are the louder ones.
      mastering::AddWrapped(mix, At(bar * 4 + e * 0.5, beat), Hat(rate, 500 + bar * 8 + e, 0.02f),
                            e % 2 ? 0.06f : 0.035f);
    }
  }
  // Runs once all keys are placed, with a delay of one and a half beats.
  mastering::LoopEcho(keys, At(1.5, beat), 0.4f, 0.45f);
  for (size_t i = 0; i < mix.size(); ++i) mix[i] = std::tanh(mix[i] + keys[i]);
  return mix;
}

}  // namespace engine::audio::recipes
