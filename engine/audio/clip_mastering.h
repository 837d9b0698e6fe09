#pragma once
// The last steps every synthesised clip goes through: level, fades, loop seams, 16-bit.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine::audio::mastering {

// Highest sample of any clip: -1.5 dBFS, so 16-bit rounding never reaches -1 dBFS.
inline constexpr float kCeiling = 0.8414f;

// Scales a clip so its loudest 50 ms sits at `loudnessDb` (RMS, dBFS), unless that would push
// a peak over the ceiling, in which case the peak decides.
void SetLevel(std::vector<float>& samples, int sampleRate, float loudnessDb);

// Short linear fades at the ends of a one-shot so it starts and stops without a click.
void FadeEdges(std::vector<float>& samples, int sampleRate, float inSeconds, float outSeconds);

// `rendered` holds `length + fade` samples of a sound that does not repeat by itself (noise);
// its extra tail is faded into the start so the result loops with no seam. Equal-power for
// unrelated material, linear when both ends are the same periodic signal.
std::vector<float> LoopWithCrossfade(const std::vector<float>& rendered, size_t length, size_t fade,
                                     bool equalPower = true);

// Mixes `part` into a loop of `loop.size()` samples starting at `start`; what runs past the end
// wraps to the beginning, as a note ringing over the bar line would be heard on the repeat.
void AddWrapped(std::vector<float>& loop, size_t start, const std::vector<float>& part,
                float gain = 1.0f);

// A feedback echo on a loop, worked out as if the loop had always been playing.
void LoopEcho(std::vector<float>& loop, size_t delay, float feedback, float mix);

std::vector<int16_t> ToPcm16(const std::vector<float>& samples);

// Loudest 50 ms RMS of a clip, as a linear level.
float Loudness(const std::vector<float>& samples, int sampleRate);

}  // namespace engine::audio::mastering
