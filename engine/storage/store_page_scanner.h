#pragma once
// The last resort of a salvage: reads the store's rows straight from the pages of a damaged
// file, without SQLite, for when the table's tree is broken (a truncated file loses pages the
// tree leads through, so SQLite stops at the first one and reaches none of the rows on the
// pages that are still there). Only the cells a live page lists are read, and pages on the
// free list are skipped, so rows the store once replaced do not come back.
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "engine/storage/stored_value.h"

namespace engine {

class StorePageScanner {
 public:
  // Every row of the store's table (key, type, value) found on the file's pages; a row whose
  // type and value do not match is left out.
  static std::map<std::string, StoredValue> Scan(const std::filesystem::path& file);
  // The same on the bytes of a file.
  static std::map<std::string, StoredValue> ScanBytes(std::string_view bytes);
};

}  // namespace engine
