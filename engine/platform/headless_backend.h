#pragma once
// No window: every frame lasts exactly the same real time, so a run repeats exactly with the
// same seed. Focus, pause and quit events can be queued to arrive before a given frame. While
// the wall clock is pinned (SystemClock::SetFixed), it moves on by the frames' real time.
#include <vector>

#include "engine/platform/platform_backend.h"

namespace engine {

class HeadlessBackend : public PlatformBackend {
 public:
  enum class Event { FocusLost, FocusGained, Paused, Resumed, Quit };

  explicit HeadlessBackend(float frameTime = 1.0f / 60.0f) : frameTime_(frameTime) {}

  void PumpEvents(Engine& engine) override;
  float FrameDelta() override { return frameTime_; }

  // The event arrives at the start of the frame with this number (1 = the first frame).
  void Queue(Event event, long atFrame);
  float frameTime() const { return frameTime_; }

 private:
  struct Queued {
    Event event;
    long frame;
  };
  float frameTime_;
  double clockCarry_ = 0.0;
  std::vector<Queued> queue_;
};

}  // namespace engine
