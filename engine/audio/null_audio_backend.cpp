/*
 * Simulates playback without a device. Start puts a clip on a voice, Advance moves each position
 * by elapsed time, and Offset and Finished report the outcome. Mix renders from the same positions
 * but leaves them alone, so only Advance makes time pass.
 */
#include "engine/audio/null_audio_backend.h"

#include <algorithm>
#include <cmath>

namespace engine::audio {

NullAudioBackend::NullAudioBackend(int voices)
    : voices_(static_cast<size_t>(std::max(voices, 1))) {}

bool NullAudioBackend::Start(int voice, const ClipPtr& clip, int64_t offset,
                             const VoiceParams& params) {
  if (!Valid(voice) || !clip) return false;
  Voice& v = voices_[voice];
  v.clip = clip;
  v.offset = static_cast<double>(std::clamp<int64_t>(offset, 0, clip->sampleCount()));
  v.params = params;
  // A one-shot started at or past its end is finished at once; a loop wraps on the next Advance or
  // Mix.
  v.finished = !params.loop && offset >= clip->sampleCount();
  return true;
}

void NullAudioBackend::Apply(int voice, const VoiceParams& params) {
  // Position and finished state stay, so turning on `loop` does not revive a finished voice.
  if (Valid(voice)) voices_[voice].params = params;
}

void NullAudioBackend::Stop(int voice) {
  if (Valid(voice)) voices_[voice] = Voice{};
}

int64_t NullAudioBackend::Offset(int voice) {
  if (!Valid(voice)) return 0;
  return static_cast<int64_t>(voices_[voice].offset);
}

bool NullAudioBackend::Finished(int voice) { return Valid(voice) && voices_[voice].finished; }

void NullAudioBackend::Advance(double seconds) {
  // Written this way round so NaN is refused too.
  if (!(seconds > 0.0)) return;
  for (Voice& v : voices_) {
    if (!v.clip || v.finished) continue;
    const double count = static_cast<double>(v.clip->sampleCount());
    v.offset += seconds * v.clip->sampleRate() * v.params.pitch;
    if (v.offset < count) continue;
    if (v.params.loop) {
      // fmod copes with a step longer than the clip: 250 in a 100-sample loop becomes 50.
      v.offset = std::fmod(v.offset, count);
    } else {
      v.offset = count;
      v.finished = true;
    }
  }
}

std::vector<float> NullAudioBackend::Mix(double seconds, int rate) const {
  std::vector<float> out(static_cast<size_t>(std::max(seconds, 0.0) * rate));
  for (const Voice& v : voices_) {
    if (!v.clip || v.finished) continue;
    const std::vector<int16_t>& samples = v.clip->samples();
    const double count = static_cast<double>(samples.size());
    // Clip samples per output sample: a 22050 Hz clip at pitch 1 mixed at 44100 steps by 0.5, so
    // each sample is read twice, without interpolation.
    const double step = v.params.pitch * v.clip->sampleRate() / rate;
    double at = v.offset;
    for (float& o : out) {
      if (at >= count) {
        if (!v.params.loop) break;
        at = std::fmod(at, count);
      }
      o += v.params.gain * static_cast<float>(samples[static_cast<size_t>(at)]) / 32768.0f;
      at += step;
    }
  }
  return out;
}

}  // namespace engine::audio
