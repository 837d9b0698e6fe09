/*
 * Before a frame, PumpEvents first moves a pinned clock on by the whole seconds that have built
 * up, keeping the rest in clockCarry_, and then sends the engine the events whose frame has come.
 */
#include "engine/platform/headless_backend.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/platform/system_clock.h"

namespace engine {

void HeadlessBackend::Queue(Event event, long atFrame) { queue_.push_back({event, atFrame}); }

void HeadlessBackend::PumpEvents(Engine& engine) {
  if (SystemClock::IsFixed() && Time::frameCount > 0) {
    clockCarry_ += frameTime_;
    // The small margin counts a sum that rounding left just under a whole second.
    auto whole = static_cast<std::int64_t>(clockCarry_ + 1e-9);
    if (whole > 0) {
      SystemClock::Advance(whole);
      clockCarry_ -= static_cast<double>(whole);
    }
  }
  long next = Time::frameCount + 1;
  // Events keep their queued order within a frame.
  std::vector<Queued> due;
  for (auto& q : queue_) {
    if (q.frame <= next) due.push_back(q);
  }
  // Removed before dispatch, so an event queued during a callback is neither lost nor disturbs the
  // loop.
  std::erase_if(queue_, [next](const Queued& q) { return q.frame <= next; });
  for (auto& q : due) {
    switch (q.event) {
      case Event::FocusLost:
        engine.SendApplicationFocus(false);
        break;
      case Event::FocusGained:
        engine.SendApplicationFocus(true);
        break;
      case Event::Paused:
        engine.SendApplicationPause(true);
        break;
      case Event::Resumed:
        engine.SendApplicationPause(false);
        break;
      case Event::Quit:
        engine.Quit(0);
        break;
    }
  }
}

}  // namespace engine
