#pragma once
// Moves a damaged database out of the way, next to itself, so that a fresh one can take its
// place while the old bytes stay available for a look later.
#include <ctime>
#include <filesystem>

namespace engine {

class CorruptFileMover {
 public:
  // Renames `file` to "<file>.corrupt-YYYYMMDD-HHMMSS" (local time) and its "-wal", "-shm" and
  // "-journal" side files to the same name plus their suffix: a side file left behind would be
  // replayed into the fresh database. A "-2", "-3", ... after the time keeps an earlier copy
  // from the same second. Returns the new path of `file`; throws StorageError when a rename
  // fails. Nothing but these files is touched.
  static std::filesystem::path MoveAside(const std::filesystem::path& file);

  // The name MoveAside would choose at `when`, before looking for names already taken.
  static std::filesystem::path AsideName(const std::filesystem::path& file, std::time_t when);
};

}  // namespace engine
