#pragma once
// An append-only text log written by a background thread: the frame hands over a line and goes
// on, the thread appends it to the file. A slow or full disk drops lines (they are counted),
// never a frame and never the game.
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>

namespace engine {

class EventLog {
 public:
  // Opens (creating or appending to) `file` lazily on the writer thread. At most `maxQueued`
  // lines wait for the disk; more are dropped.
  explicit EventLog(std::filesystem::path file, std::size_t maxQueued = 4096);
  // Writes what is queued, then stops the thread.
  ~EventLog();
  EventLog(const EventLog&) = delete;
  EventLog& operator=(const EventLog&) = delete;

  // Never blocks on the disk. The line is written with a trailing newline.
  void Append(std::string line);
  // Waits until every line appended so far has been written or dropped.
  void Flush();

  const std::filesystem::path& file() const { return file_; }
  // Lines lost to a full queue or a failed write.
  std::size_t dropped() const;
  // Lines on disk.
  std::size_t written() const;

 private:
  void Run();

  std::filesystem::path file_;
  std::size_t maxQueued_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable drained_;
  std::deque<std::string> queue_;
  std::size_t inFlight_ = 0;
  std::size_t dropped_ = 0;
  std::size_t written_ = 0;
  bool reportedFailure_ = false;
  bool stop_ = false;
  std::thread thread_;
};

}  // namespace engine
