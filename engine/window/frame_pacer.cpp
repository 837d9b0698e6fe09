#include "engine/window/frame_pacer.h"

#include <thread>

namespace engine::window {

FramePacer::FramePacer(double hz) { SetRate(hz); }

void FramePacer::SetRate(double hz) {
  hz_ = hz > 0.0 ? hz : kFallbackHz;
  period_ = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / hz_));
}

FramePacer::Clock::time_point FramePacer::NextDeadline(Clock::time_point now) {
  if (!started_ || now > deadline_ + period_) {
    // The first frame, or one that missed its slot: the beat starts again from now, without
    // hurrying the frames after it to catch up.
    started_ = true;
    deadline_ = now;
    return now;
  }
  deadline_ += period_;
  return deadline_;
}

void FramePacer::Wait() {
  if (!enabled_) return;
  Clock::time_point now = Clock::now();
  Clock::time_point until = NextDeadline(now);
  if (until > now) std::this_thread::sleep_until(until);
}

}  // namespace engine::window
