#pragma once
// Keeps a window from spinning: frames are shown no faster than the display refreshes (60 a
// second when the display does not say), sleeping out the rest of each frame so the CPU idles.
// With working vsync the swap itself already waits for the display and nothing is slept.
#include <chrono>

namespace engine::window {

class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;

  static constexpr double kFallbackHz = 60.0;

  // `hz` of 0 or less (a display that does not tell) paces at kFallbackHz.
  explicit FramePacer(double hz = kFallbackHz);

  void SetRate(double hz);
  double rate() const { return hz_; }
  Clock::duration period() const { return period_; }
  // Off: frames run as fast as they can (benchmarks of the renderer).
  void SetEnabled(bool enabled) { enabled_ = enabled; }
  bool enabled() const { return enabled_; }

  // When the frame that just ended may be followed by the next one, given the time now. The
  // slots advance one period per frame; a frame that missed its slot starts the beat afresh
  // instead of hurrying the frames after it.
  Clock::time_point NextDeadline(Clock::time_point now);
  // Sleeps until NextDeadline(now).
  void Wait();

 private:
  double hz_ = kFallbackHz;
  Clock::duration period_{};
  Clock::time_point deadline_{};
  bool started_ = false;
  bool enabled_ = true;
};

}  // namespace engine::window
