#include "engine/platform/headless_backend.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/time.h"

namespace engine {

void HeadlessBackend::Queue(Event event, long atFrame) { queue_.push_back({event, atFrame}); }

void HeadlessBackend::PumpEvents(Engine& engine) {
  long next = Time::frameCount + 1;
  // Events keep their queued order within a frame.
  std::vector<Queued> due;
  for (auto& q : queue_) {
    if (q.frame <= next) due.push_back(q);
  }
  std::erase_if(queue_, [next](const Queued& q) { return q.frame <= next; });
  for (auto& q : due) {
    switch (q.event) {
      case Event::FocusLost: engine.SendApplicationFocus(false); break;
      case Event::FocusGained: engine.SendApplicationFocus(true); break;
      case Event::Paused: engine.SendApplicationPause(true); break;
      case Event::Resumed: engine.SendApplicationPause(false); break;
      case Event::Quit: engine.Quit(0); break;
    }
  }
}

}  // namespace engine
