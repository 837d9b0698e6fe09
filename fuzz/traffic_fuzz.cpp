// data/traffic.json edited by hand: read, or refused with a ContentError naming the file.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "content/traffic/traffic_kinds.h"
#include "engine/content/content_error.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    const auto table = content::TrafficKinds::Parse(text, "traffic.json");
    if (table.kinds.size() < static_cast<std::size_t>(content::TrafficKinds::kMinimumKinds))
      std::abort();
  } catch (const engine::ContentError& e) {
    if (e.File() != "traffic.json") std::abort();
  }
  return 0;
}
