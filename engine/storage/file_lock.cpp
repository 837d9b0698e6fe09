/*
 * Holds an exclusive flock through an open descriptor: Acquire opens the lock file and takes the
 * lock without waiting, and the FileLock then owns the descriptor, whose closing releases the
 * lock.
 */
#include "engine/storage/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace engine {

std::filesystem::path FileLock::LockFileOf(const std::filesystem::path& file) {
  std::filesystem::path lock = file;
  lock += ".lock";
  return lock;
}

FileLock::Outcome FileLock::Acquire(const std::filesystem::path& file,
                                    std::optional<FileLock>* lock, std::string* error) {
  const std::filesystem::path path = LockFileOf(file);
  // O_CLOEXEC keeps a program started by this one from inheriting the descriptor and holding the
  // lock on.
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) {
    *error = "cannot make the lock file " + path.string() + ": " + std::strerror(errno);
    return Outcome::Failed;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // close may change errno, so the cause is kept first.
    const int cause = errno;
    ::close(fd);
    if (cause == EWOULDBLOCK) return Outcome::Busy;
    *error = "cannot lock " + path.string() + ": " + std::strerror(cause);
    return Outcome::Failed;
  }
  // The moved-from temporary is left with -1, so its destructor closes nothing.
  lock->emplace(FileLock(fd));
  return Outcome::Held;
}

FileLock::FileLock(FileLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

FileLock& FileLock::operator=(FileLock&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

FileLock::~FileLock() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace engine
