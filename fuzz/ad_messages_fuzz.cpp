// Messages from the ad library: the input is the method name, a NUL byte and the argument.
// A rewarded video counts as watched only for the argument "1"; nothing the library sends
// crashes the game or escapes as an exception.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "game/ads/ads_platform_controller.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t split = input.find('\0');
  const std::string_view method = input.substr(0, split);
  const std::string argument(split == std::string_view::npos ? "" : input.substr(split + 1));
  game::AdsPlatformController controller;
  std::optional<bool> rewarded;
  controller.OnRewardClose = [&](bool watched) { rewarded = watched; };
  controller.OnNativeMessage(method, argument);
  if (rewarded && *rewarded != (argument == "1")) std::abort();
  if (rewarded && method != "Android_OnRewardClosed") std::abort();
  return 0;
}
