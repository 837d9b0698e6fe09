#pragma once
// Reads what still reads from a damaged store file: every row that SQLite can reach, walking
// the table from both ends, then every row left on the file's pages where the table's tree no
// longer leads to them (StorePageScanner).
// The work is done on a scratch copy beside the file, so the damaged file itself stays exactly
// as it was for a look later.
#include <cstddef>
#include <filesystem>
#include <vector>

#include "engine/storage/stored_value.h"

namespace engine {

struct KeyValueEntry;

class StoreSalvage {
 public:
  struct Result {
    std::vector<KeyValueEntry> entries;  // sorted by key
    // How many entries the file held, as far as can be told: the count the store kept in the
    // file's header at its last save, SQLite's own count, or at least what was found.
    std::size_t total = 0;
  };

  static Result Read(const std::filesystem::path& file);
};

}  // namespace engine
