#pragma once
// Runs every timed sequence and delayed call of the process, once a frame after Update.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/routine.h"

namespace engine {

class Component;

class RoutineScheduler {
 public:
  RoutineScheduler() = default;
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;
  ~RoutineScheduler();

  // Runs the sequence at once up to its first wait; returns 0 when it ended right away.
  RoutineId Start(Component* owner, Routine routine);
  void Stop(RoutineId id);
  void StopOwner(const Component* owner);
  bool IsRunning(RoutineId id) const;
  int CountOwnedBy(const Component* owner) const;
  int size() const { return static_cast<int>(entries_.size()); }

  // Delayed and repeating calls, timed in game seconds. rate <= 0 calls once.
  void Invoke(Component* owner, std::string name, std::function<void()> fn, float delay,
              float rate);
  void CancelInvoke(const Component* owner);
  void CancelInvoke(const Component* owner, const std::string& name);
  bool IsInvoking(const Component* owner, const std::string& name) const;

  // Resumes every sequence whose wait is over, then fires the calls that are due.
  void Tick();

 private:
  struct Entry {
    RoutineId id = 0;
    Component* owner = nullptr;
    Routine routine;
    RoutineState state;
    bool stopped = false;
    int executing = 0;
  };
  struct Call {
    Component* owner = nullptr;
    std::string name;
    std::function<void()> fn;
    double due = 0.0;
    float rate = 0.0f;
    bool cancelled = false;
  };

  bool Ready(const Entry& e) const;
  void Resume(Entry& e);
  void Release(Entry& e);
  void Sweep();

  std::vector<std::unique_ptr<Entry>> entries_;
  std::vector<std::unique_ptr<Call>> calls_;
  RoutineId nextId_ = 1;
  int ticking_ = 0;
};

}  // namespace engine
