#pragma once
// Raised when a store cannot be opened or kept on disk; the message names the file or folder.
#include <filesystem>
#include <stdexcept>
#include <string>

namespace engine {

class StorageError : public std::runtime_error {
 public:
  StorageError(std::filesystem::path path, const std::string& message)
      : std::runtime_error(message), path_(std::move(path)) {}

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace engine
