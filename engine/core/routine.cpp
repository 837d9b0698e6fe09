/*
 * Builds the awaitables that park a sequence: suspending writes the wait's kind, deadline and
 * predicate into the state that nested routines share with their parent, where the scheduler reads
 * them.
 */
#include "engine/core/routine.h"

#include "engine/core/time.h"

namespace engine {

void RoutineWait::await_suspend(Routine::Handle h) noexcept {
  RoutineState* s = h.promise().state;
  if (!s) return;
  s->kind = kind;
  // The frame is kept so that even a zero-second wait lasts until a later frame.
  s->frame = Time::frameCount;
  s->predicate = predicate;
  if (kind == RoutineState::Kind::GameTime) s->until = Time::time + seconds;
  if (kind == RoutineState::Kind::RealTime) s->until = Time::unscaledTime + seconds;
  s->resumePoint = h;
}

RoutineWait Wait(float seconds) { return {RoutineState::Kind::GameTime, seconds, {}}; }
RoutineWait WaitRealtime(float seconds) { return {RoutineState::Kind::RealTime, seconds, {}}; }
RoutineWait NextFrame() { return {RoutineState::Kind::NextFrame, 0.0, {}}; }
RoutineWait WaitUntil(std::function<bool()> predicate) {
  return {RoutineState::Kind::Until, 0.0, std::move(predicate)};
}

}  // namespace engine
