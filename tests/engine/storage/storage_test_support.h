/*
 * Gives each storage test a folder of its own, a record of what was logged, and raw access to file
 * contents that bypasses the store. ScratchDir and LogCapture do their work in constructor and
 * destructor, so scope decides when they apply. A store on a file in the folder should be closed
 * before the ScratchDir goes, and nested captures have to end in reverse order, since each puts
 * back the sink it found.
 */
#pragma once
// Helpers shared by the storage tests: a scratch folder that cleans up after itself, a log
// sink that keeps what was reported, and small file utilities.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "engine/core/log.h"

namespace storage_test {

class ScratchDir {
 public:
  ScratchDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "overtake-storage-XXXXXX");
    // mkdtemp writes the final name over the X's in place, so it needs a writable buffer; pattern
    // holds the real path afterwards.
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
  }
  ~ScratchDir() {
    std::error_code ec;
    // The error_code overload reports failure without throwing, which a destructor must not do.
    std::filesystem::remove_all(path_, ec);
  }
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

  // Names in the folder, sorted.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path_))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

 private:
  std::filesystem::path path_;
};

class LogCapture {
 public:
  LogCapture() {
    // The sink keeps a pointer to this object, which is why copying is deleted and the destructor
    // has to take the sink out again.
    previous_ = engine::Log::SetSink([this](engine::LogLevel level, std::string_view line) {
      lines_.emplace_back(line);
      levels_.push_back(level);
    });
  }
  ~LogCapture() { engine::Log::SetSink(previous_); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<std::string>& lines() const { return lines_; }
  const std::vector<engine::LogLevel>& levels() const { return levels_; }

 private:
  engine::Log::Sink previous_;
  std::vector<std::string> lines_;
  std::vector<engine::LogLevel> levels_;
};

inline std::string ReadBytes(const std::filesystem::path& path) {
  // A file that cannot be opened reads as an empty string, the same as an empty file.
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Runs SQL on the file with a connection of its own, as another program touching it would.
inline void RunSql(const std::filesystem::path& file, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  char* error = nullptr;
  const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
  const std::string message = error ? error : "";
  sqlite3_free(error);
  // The message is copied and the connection closed before the assertion, which returns early on
  // failure.
  sqlite3_close(db);
  ASSERT_EQ(rc, SQLITE_OK) << message;
}

}  // namespace storage_test
