/*
 * Clips are made only through Create, which turns away bad input before the constructor measures
 * the peak.
 */
#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/log.h"

namespace engine::audio {

AudioClip::AudioClip(std::string name, int sampleRate, std::vector<int16_t> samples)
    : name_(std::move(name)), sampleRate_(sampleRate), samples_(std::move(samples)) {
  int loudest = 0;
  // Widened to int because 32768, the size of the lowest sample, does not fit in 16 bits; that
  // sample gives a peak of exactly 1.
  for (int16_t s : samples_) loudest = std::max(loudest, std::abs(static_cast<int>(s)));
  peak_ = static_cast<float>(loudest) / 32768.0f;
}

std::shared_ptr<const AudioClip> AudioClip::Create(std::string name, int sampleRate,
                                                   std::vector<int16_t> samples) {
  if (sampleRate != kRate44k && sampleRate != kRate22k) {
    Log::Error("audio: clip '", name, "' has unsupported sample rate ", sampleRate);
    return nullptr;
  }
  if (samples.empty()) {
    Log::Error("audio: clip '", name, "' has no samples");
    return nullptr;
  }
  // The constructor is private, so make_shared could not call it.
  return std::shared_ptr<const AudioClip>(
      new AudioClip(std::move(name), sampleRate, std::move(samples)));
}

}  // namespace engine::audio
