#pragma once
// A few low-priority threads for work a frame must never wait on, such as making sound clips.
// There are never more workers than the cores this process may run on, less one, so the main
// thread keeps a core to itself; on a single core there are none, and a job runs on the thread
// that first needs its result. A job nobody has started yet is taken over by whoever waits for
// it, so waiting never costs more than doing the work.
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class WorkerPool {
 public:
  class Job {
   public:
    Job() = default;
    // Runs the work here if no worker has taken it yet, else waits for the worker to finish.
    void Wait() const;
    bool done() const;
    // Drops the work if no worker has taken it yet; a running job still finishes.
    void Cancel() const;
    explicit operator bool() const { return state_ != nullptr; }

   private:
    friend class WorkerPool;
    struct State;
    explicit Job(std::shared_ptr<State> state) : state_(std::move(state)) {}
    std::shared_ptr<State> state_;
  };

  // `workers` < 0 takes the usable cores less one.
  explicit WorkerPool(int workers = -1);
  ~WorkerPool();  // unstarted jobs are dropped; running ones finish first
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  Job Submit(std::function<void()> work);
  int workerCount() const { return static_cast<int>(threads_.size()); }

  // The cores this process may run on (its affinity mask), at least 1.
  static int UsableCores();
  // The process's pool for background work, made on first use with the default size.
  static WorkerPool& Background();

 private:
  void Work();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::shared_ptr<Job::State>> queue_;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace engine
