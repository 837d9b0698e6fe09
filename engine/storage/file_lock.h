#pragma once
// An exclusive hold on a store file for as long as this object lives, so that two copies of a
// program never write the same file over each other. The lock is the operating system's own
// (flock on "<file>.lock"): it ends with the process however the process ends, so a crash or a
// kill never leaves the store locked.
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

class FileLock {
 public:
  enum class Outcome { Held, Busy, Failed };

  // Takes the lock for `file`; Busy when another process holds it, Failed (with `error`) when
  // the lock file cannot be made.
  static Outcome Acquire(const std::filesystem::path& file, std::optional<FileLock>* lock,
                         std::string* error);

  FileLock(FileLock&& other) noexcept;
  FileLock& operator=(FileLock&& other) noexcept;
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;
  ~FileLock();

  static std::filesystem::path LockFileOf(const std::filesystem::path& file);

 private:
  explicit FileLock(int fd) : fd_(fd) {}
  int fd_ = -1;
};

}  // namespace engine
