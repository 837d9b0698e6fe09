/*
 * Keeps running sequences and delayed calls in two lists and advances both from Tick. Start
 * resumes a sequence up to its first wait; later ticks pass it through Ready and Resume until it
 * is done or stopped. Stopping only marks an entry while its coroutine is on the call stack, and
 * Sweep removes it afterwards. Sweep does nothing inside a tick, so the indexes Tick walks by stay
 * valid.
 */
#include "engine/core/routine_scheduler.h"

#include <algorithm>

#include "engine/core/time.h"

namespace engine {
namespace {
// Frame times add up in floating point; a wait of 0.75 s must not slip a frame on rounding.
constexpr double kTimeTolerance = 1e-6;
}  // namespace

RoutineScheduler::~RoutineScheduler() {
  // Frames are destroyed before the entries that hold their state.
  for (auto& e : entries_) e->routine = Routine();
}

RoutineId RoutineScheduler::Start(Component* owner, Routine routine) {
  if (!routine.valid() || routine.done()) return 0;
  auto entry = std::make_unique<Entry>();
  Entry& e = *entry;
  e.id = nextId_++;
  e.owner = owner;
  e.routine = std::move(routine);
  e.routine.handle().promise().state = &e.state;
  e.state.resumePoint = e.routine.handle();
  // The list holds pointers, so `e` stays good even if the sequence starts others and the list
  // grows.
  entries_.push_back(std::move(entry));
  Resume(e);
  if (e.state.done || e.stopped) {
    RoutineId id = e.id;
    Sweep();
    (void)id;
    return 0;
  }
  return e.id;
}

bool RoutineScheduler::Ready(const Entry& e) const {
  using Kind = RoutineState::Kind;
  switch (e.state.kind) {
    case Kind::None:
      return true;
    case Kind::NextFrame:
      return Time::frameCount > e.state.frame;
    case Kind::GameTime:
      // A 0.75 s wait begun at time 10 ends on the first later frame whose time reaches 10.75,
      // less the tolerance.
      return Time::frameCount > e.state.frame && Time::time + kTimeTolerance >= e.state.until;
    case Kind::RealTime:
      return Time::frameCount > e.state.frame &&
             Time::unscaledTime + kTimeTolerance >= e.state.until;
    case Kind::Until:
      // An empty predicate counts as met.
      return !e.state.predicate || e.state.predicate();
  }
  return true;
}

void RoutineScheduler::Resume(Entry& e) {
  // This is the innermost routine of a nested chain; when that one ends, its final awaiter points
  // this back at the parent.
  std::coroutine_handle<> h = e.state.resumePoint;
  if (!h || h.done()) {
    e.state.done = true;
    return;
  }
  // Cleared before resuming, because the coroutine may write its next wait here before resume
  // returns.
  e.state.kind = RoutineState::Kind::None;
  e.state.predicate = nullptr;
  ++e.executing;
  h.resume();
  --e.executing;
}

void RoutineScheduler::Release(Entry& e) {
  e.stopped = true;
  // A running coroutine frame must not be destroyed, so a sequence that stops itself is only
  // marked.
  if (e.executing == 0) e.routine = Routine();
}

void RoutineScheduler::Sweep() {
  if (ticking_) return;
  auto dead = [](const std::unique_ptr<Entry>& e) {
    return (e->stopped || e->state.done) && e->executing == 0;
  };
  // Members are destroyed in reverse order, so erasing alone would end the state before the frame
  // that points at it.
  for (auto& e : entries_) {
    if (dead(e)) e->routine = Routine();
  }
  entries_.erase(std::remove_if(entries_.begin(), entries_.end(), dead), entries_.end());
  calls_.erase(std::remove_if(calls_.begin(), calls_.end(),
                              [](const std::unique_ptr<Call>& c) { return c->cancelled; }),
               calls_.end());
}

void RoutineScheduler::Stop(RoutineId id) {
  for (auto& e : entries_) {
    if (e->id == id && !e->stopped) Release(*e);
  }
  Sweep();
}

void RoutineScheduler::StopOwner(const Component* owner) {
  for (auto& e : entries_) {
    if (e->owner == owner && !e->stopped) Release(*e);
  }
  CancelInvoke(owner);
  Sweep();
}

bool RoutineScheduler::IsRunning(RoutineId id) const {
  for (auto& e : entries_) {
    if (e->id == id) return !e->stopped && !e->state.done;
  }
  return false;
}

int RoutineScheduler::CountOwnedBy(const Component* owner) const {
  int n = 0;
  for (auto& e : entries_) n += (e->owner == owner && !e->stopped && !e->state.done);
  return n;
}

void RoutineScheduler::Invoke(Component* owner, std::string name, std::function<void()> fn,
                              float delay, float rate) {
  auto c = std::make_unique<Call>();
  c->owner = owner;
  c->name = std::move(name);
  c->fn = std::move(fn);
  c->due = Time::time + std::max(delay, 0.0f);
  c->rate = rate;
  calls_.push_back(std::move(c));
}

void RoutineScheduler::CancelInvoke(const Component* owner) {
  for (auto& c : calls_) {
    if (c->owner == owner) c->cancelled = true;
  }
}

void RoutineScheduler::CancelInvoke(const Component* owner, const std::string& name) {
  for (auto& c : calls_) {
    if (c->owner == owner && c->name == name) c->cancelled = true;
  }
}

bool RoutineScheduler::IsInvoking(const Component* owner, const std::string& name) const {
  for (auto& c : calls_) {
    if (c->owner == owner && c->name == name && !c->cancelled) return true;
  }
  return false;
}

void RoutineScheduler::Tick() {
  ++ticking_;
  // Sequences started during this pass already ran up to their first wait.
  size_t count = entries_.size();
  for (size_t i = 0; i < count; ++i) {
    Entry& e = *entries_[i];
    if (e.stopped || e.state.done || e.executing) continue;
    if (Ready(e)) Resume(e);
  }
  // Counted after the sequences ran, so a zero-delay call they add fires in this tick, while one
  // added by another call waits for the next.
  size_t callCount = calls_.size();
  for (size_t i = 0; i < callCount; ++i) {
    Call& c = *calls_[i];
    if (c.cancelled || Time::time + kTimeTolerance < c.due) continue;
    if (c.rate > 0.0f) {
      c.due += c.rate;
      // Missed repeats are dropped, not fired in a burst: with rate 0.5 and due 10, a tick at 10.1
      // sets 10.5, but a tick at 12 sets 12.5.
      if (c.due + kTimeTolerance <= Time::time) c.due = Time::time + c.rate;
    } else {
      c.cancelled = true;
    }
    std::function<void()> fn = c.fn;  // the call may cancel or replace itself
    fn();
  }
  --ticking_;
  Sweep();
}

}  // namespace engine
