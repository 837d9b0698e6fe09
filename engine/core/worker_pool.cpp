/*
 * Runs jobs on a few threads, or on the thread that waits for them. The queue and the job handles
 * share one state, whose stage goes from Queued to Done, through Running unless cancelled. Whoever
 * moves it out of Queued under its mutex owns the work, so a job runs at most once even when a
 * worker and a waiter reach for it together.
 */
#include "engine/core/worker_pool.h"

#include <sched.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>

namespace engine {

struct WorkerPool::Job::State {
  enum class Stage { Queued, Running, Done };
  std::mutex mutex;
  std::condition_variable finished;
  Stage stage = Stage::Queued;
  std::function<void()> work;

  // True when this caller took the job and ran it.
  bool TryRun() {
    std::function<void()> taken;
    {
      std::lock_guard lock(mutex);
      if (stage != Stage::Queued) return false;
      stage = Stage::Running;
      // Moved out so the work runs without the lock, and done() and Cancel() need not wait for it.
      taken = std::move(work);
    }
    taken();
    {
      std::lock_guard lock(mutex);
      stage = Stage::Done;
    }
    finished.notify_all();
    return true;
  }
};

void WorkerPool::Job::Wait() const {
  if (!state_ || state_->TryRun()) return;
  std::unique_lock lock(state_->mutex);
  // Returns at once if the job already finished or was cancelled.
  state_->finished.wait(lock, [&] { return state_->stage == State::Stage::Done; });
}

void WorkerPool::Job::Cancel() const {
  if (!state_) return;
  {
    std::lock_guard lock(state_->mutex);
    if (state_->stage != State::Stage::Queued) return;
    state_->stage = State::Stage::Done;
    // Frees what the work captured now; the queue may still hold this state, and a worker that
    // pops it finds it Done and skips it.
    state_->work = nullptr;
  }
  state_->finished.notify_all();
}

bool WorkerPool::Job::done() const {
  if (!state_) return true;
  std::lock_guard lock(state_->mutex);
  return state_->stage == State::Stage::Done;
}

int WorkerPool::UsableCores() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof set, &set) == 0) return std::max(1, CPU_COUNT(&set));
  return std::max(1u, std::thread::hardware_concurrency());
}

WorkerPool& WorkerPool::Background() {
  static WorkerPool pool;
  return pool;
}

WorkerPool::WorkerPool(int workers) {
  // A handful is plenty for background work; more would only crowd the renderer's threads.
  constexpr int kMostWorkers = 4;
  // Eight usable cores give 4 workers, two give 1, and one gives none.
  int count = workers >= 0 ? workers : std::min(kMostWorkers, UsableCores() - 1);
  for (int i = 0; i < count; ++i) threads_.emplace_back([this] { Work(); });
}

WorkerPool::~WorkerPool() {
  {
    std::lock_guard lock(mutex_);
    // Set under the mutex so a worker about to sleep cannot miss the wake-up.
    stopping_ = true;
  }
  wake_.notify_all();
  for (std::thread& t : threads_) t.join();
}

WorkerPool::Job WorkerPool::Submit(std::function<void()> work) {
  auto state = std::make_shared<Job::State>();
  state->work = std::move(work);
  // With no workers nothing is queued; the job runs in Wait().
  if (!threads_.empty()) {
    {
      std::lock_guard lock(mutex_);
      queue_.push_back(state);
    }
    wake_.notify_one();
  }
  return Job(state);
}

void WorkerPool::Work() {
  // Below the main thread and the renderer, so background work only fills idle time.
  setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), 10);
  for (;;) {
    std::shared_ptr<Job::State> job;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
      // Checked before the queue, so jobs left at shutdown are not started here.
      if (stopping_) return;
      job = std::move(queue_.front());
      queue_.pop_front();
    }
    job->TryRun();
  }
}

}  // namespace engine
