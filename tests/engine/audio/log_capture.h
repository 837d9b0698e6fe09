#pragma once
// Collects what the engine logs while a test runs.
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"

namespace engine::audio::testing {

class LogCapture {
 public:
  LogCapture() {
    previous_ = Log::SetSink([this](LogLevel level, std::string_view text) {
      entries_.push_back({level, std::string(text)});
    });
  }
  ~LogCapture() { Log::SetSink(previous_); }
  int Count(LogLevel level) const {
    int n = 0;
    for (const auto& e : entries_) n += e.level == level;
    return n;
  }

 private:
  struct Entry {
    LogLevel level;
    std::string text;
  };
  std::vector<Entry> entries_;
  Log::Sink previous_;
};

// A clip of `seconds` of a quiet square wave, enough for the mixer to keep time with.
inline ClipPtr TestClip(const std::string& name, double seconds, int rate = AudioClip::kRate22k) {
  std::vector<int16_t> samples(static_cast<size_t>(seconds * rate));
  for (size_t i = 0; i < samples.size(); ++i) samples[i] = (i / 50) % 2 ? 1000 : -1000;
  return AudioClip::Create(name, rate, std::move(samples));
}

}  // namespace engine::audio::testing
