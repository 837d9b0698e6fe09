// The ad library's banner message: any text gives a banner or nothing, never a crash or an
// escaping exception.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "game/ads/ad_types.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto banner = game::CustomBanner::FromJson(text);
  if (banner && (banner->imgUrl.empty() || banner->com.empty())) std::abort();
  return 0;
}
