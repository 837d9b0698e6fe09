#pragma once
// Timed sequences written as C++20 coroutines:
//
//   Routine GameplayHandler::WaitForGameStart() {
//     co_await Wait(0.75f);
//     fadeTween->PlayReverse();
//     co_await Wait(2.0f);
//     ...
//   }
//
// A sequence is started by its owning component (StartCoroutine) and runs at once up to its
// first wait. Awaiting another Routine runs it to its end as part of this one. Sequences stop
// with their owner (deactivated or destroyed) or by hand.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

// Where a running sequence is parked and what it waits for.
struct RoutineState {
  enum class Kind { None, NextFrame, GameTime, RealTime, Until };
  Kind kind = Kind::None;
  double until = 0.0;
  long frame = 0;
  std::function<bool()> predicate;
  std::coroutine_handle<> resumePoint;
  bool done = false;
};

class Routine {
 public:
  struct promise_type {
    RoutineState* state = nullptr;
    std::coroutine_handle<> continuation;

    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
        promise_type& p = h.promise();
        if (p.continuation) {
          if (p.state) p.state->resumePoint = p.continuation;
          return p.continuation;
        }
        if (p.state) p.state->done = true;
        return std::noop_coroutine();
      }
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  bool valid() const { return static_cast<bool>(handle_); }
  bool done() const { return !handle_ || handle_.done(); }
  Handle handle() const { return handle_; }

  // Awaiting a Routine runs it as a nested step of the awaiting sequence.
  bool await_ready() const noexcept { return done(); }
  std::coroutine_handle<> await_suspend(Handle parent) noexcept {
    promise_type& child = handle_.promise();
    child.state = parent.promise().state;
    child.continuation = parent;
    if (child.state) child.state->resumePoint = handle_;
    return handle_;
  }
  void await_resume() noexcept {}

 private:
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

// The awaitables. They are meant for use inside a Routine only.
struct RoutineWait {
  RoutineState::Kind kind;
  double seconds = 0.0;
  std::function<bool()> predicate;

  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) noexcept;
  void await_resume() const noexcept {}
};

// Waits this many seconds of game time (stretched by slow motion, stopped by pause).
RoutineWait Wait(float seconds);
// Waits this many seconds of real time, whatever the time scale.
RoutineWait WaitRealtime(float seconds);
// Waits until the next frame.
RoutineWait NextFrame();
// Waits until the predicate holds, tested once a frame.
RoutineWait WaitUntil(std::function<bool()> predicate);

using RoutineId = uint64_t;

}  // namespace engine
