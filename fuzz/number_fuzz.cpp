// Numbers typed or stored in the player's culture: any text is read or refused without a
// crash, and whatever is read can be written back in every format the screens use.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/platform/culture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  for (const engine::Culture& culture : engine::Culture::All()) {
    const auto value = culture.ParseNumber(text);
    if (!value) continue;
    if (!std::isfinite(*value)) std::abort();
    for (const char* format : {"N0", "N2", "F0", "F1", "F2"}) {
      (void)culture.Format(*value, format);
      (void)culture.Format(static_cast<float>(*value), format);
    }
  }
  return 0;
}
