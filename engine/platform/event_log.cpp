/*
 * Moves lines from callers to a file through a bounded queue guarded by one mutex. Append adds a
 * line and wakes the thread in Run, which takes the whole queue as a batch, writes it with the
 * mutex released, then updates the counters and wakes Flush. Destruction sets stop_, and Run
 * leaves only once the queue is empty too.
 */
#include "engine/platform/event_log.h"

#include <cstdio>
#include <utility>

#include "engine/core/log.h"

namespace engine {

// thread_ is declared last, so the mutex, conditions and counters exist before Run starts.
EventLog::EventLog(std::filesystem::path file, std::size_t maxQueued)
    : file_(std::move(file)), maxQueued_(maxQueued), thread_([this] { Run(); }) {}

EventLog::~EventLog() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  thread_.join();
}

void EventLog::Append(std::string line) {
  {
    std::lock_guard lock(mutex_);
    if (queue_.size() >= maxQueued_) {
      ++dropped_;
      return;
    }
    queue_.push_back(std::move(line));
  }
  wake_.notify_one();
}

void EventLog::Flush() {
  std::unique_lock lock(mutex_);
  // An empty queue is not enough: Run may have taken the lines and still be writing them.
  drained_.wait(lock, [this] { return queue_.empty() && inFlight_ == 0; });
}

std::size_t EventLog::dropped() const {
  std::lock_guard lock(mutex_);
  return dropped_;
}

std::size_t EventLog::written() const {
  std::lock_guard lock(mutex_);
  return written_;
}

void EventLog::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
    if (queue_.empty()) {
      if (stop_) return;
      continue;
    }
    std::deque<std::string> batch;
    batch.swap(queue_);
    inFlight_ = batch.size();
    lock.unlock();

    // Opened per batch so a folder that comes back (or a disk with room again) is used at once.
    std::size_t ok = 0;
    bool failed = false;
    if (std::FILE* out = std::fopen(file_.c_str(), "ab")) {
      for (const std::string& line : batch) {
        if (std::fwrite(line.data(), 1, line.size(), out) != line.size() ||
            std::fputc('\n', out) == EOF) {
          failed = true;
          break;
        }
        ++ok;
      }
      if (std::fclose(out) != 0) failed = true;
    } else {
      failed = true;
    }

    lock.lock();
    written_ += ok;
    // The line that failed and those after it in the batch count as dropped and are not retried.
    dropped_ += batch.size() - ok;
    if (failed && !reportedFailure_) {
      reportedFailure_ = true;  // once: a full disk would otherwise flood the log
      Log::Warn("could not write events to ", file_.string(), "; later events may be lost");
    }
    inFlight_ = 0;
    drained_.notify_all();
  }
}

}  // namespace engine
