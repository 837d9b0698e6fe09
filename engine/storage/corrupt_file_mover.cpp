/*
 * Renames a damaged database and its side files to a time-stamped name beside it: MoveAside takes
 * a base name from AsideName, numbers it until NameTaken finds it free, then moves the file and
 * after it each side file present.
 */
#include "engine/storage/corrupt_file_mover.h"

#include <array>
#include <string>
#include <system_error>

#include "engine/storage/storage_error.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

constexpr std::array<const char*, 3> kSideSuffixes = {"-wal", "-shm", "-journal"};

fs::path WithSuffix(const fs::path& path, const std::string& suffix) {
  fs::path result = path;
  result += suffix;
  return result;
}

bool NameTaken(const fs::path& candidate) {
  std::error_code ec;
  // symlink_status does not follow links, so a dangling link counts as taken too; a rename would
  // replace it.
  if (fs::exists(fs::symlink_status(candidate, ec))) return true;
  for (const char* suffix : kSideSuffixes) {
    if (fs::exists(fs::symlink_status(WithSuffix(candidate, suffix), ec))) return true;
  }
  return false;
}

void Rename(const fs::path& from, const fs::path& to) {
  std::error_code ec;
  fs::rename(from, to, ec);
  if (ec) {
    throw StorageError(from, "cannot move the damaged file " + from.string() + " to " +
                                 to.string() + ": " + ec.message());
  }
}

}  // namespace

fs::path CorruptFileMover::AsideName(const fs::path& file, std::time_t when) {
  std::tm local{};
  localtime_r(&when, &local);
  char stamp[64];
  std::strftime(stamp, sizeof stamp, ".corrupt-%Y%m%d-%H%M%S", &local);
  return WithSuffix(file, stamp);
}

fs::path CorruptFileMover::MoveAside(const fs::path& file) {
  const fs::path base = AsideName(file, std::time(nullptr));
  fs::path target = base;
  // With base and base-2 both taken, n reaches 3 and the target is base-3. A name is also passed
  // over when just one of its side names is taken.
  for (int n = 2; NameTaken(target); ++n) {
    target = base;
    target += "-";
    target += std::to_string(n);
  }

  Rename(file, target);
  for (const char* suffix : kSideSuffixes) {
    const fs::path side = WithSuffix(file, suffix);
    std::error_code ec;
    if (fs::exists(fs::symlink_status(side, ec))) Rename(side, WithSuffix(target, suffix));
  }
  return target;
}

}  // namespace engine
