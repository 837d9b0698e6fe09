// Stored date-time texts are read back with the culture's parser; a profile edited by hand or
// written by another culture must be refused, never crash, and whatever is accepted must be a
// real moment that the culture writes back to text it reads as the same moment.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/platform/culture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  for (const engine::Culture& culture : engine::Culture::All()) {
    const auto parsed = culture.ParseDateTime(text);
    if (!parsed) continue;
    const auto again = culture.ParseDateTime(culture.FormatDateTime(*parsed));
    if (!again || *again != *parsed) std::abort();
  }
  // The locale name comes from the environment.
  (void)engine::Culture::FromLocaleName(text);
  (void)engine::Culture::Find(text);
  return 0;
}
