// The bytes of a damaged profile, read page by page by the salvage: any bytes give a set of
// rows or none, without a crash, a hang or a read outside the file.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/storage/store_page_scanner.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  (void)engine::StorePageScanner::ScanBytes(bytes);
  return 0;
}
