// Messages from the ad library: the input is the method name, a NUL byte and the argument, sent
// twice as the library may repeat itself. A rewarded video counts as watched only for the
// argument "1" and pays at most once; nothing the library sends crashes the game or escapes as an
// exception.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "game/ads/ads_platform_controller.h"
#include "game/ads/api_ads.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t split = input.find('\0');
  const std::string_view method = input.substr(0, split);
  const std::string argument(split == std::string_view::npos ? "" : input.substr(split + 1));
  game::ApiAds::Reset();
  game::AdsPlatformController controller;
  int calls = 0;
  bool rewarded = false;
  controller.OnRewardClose = [&](bool watched) {
    ++calls;
    rewarded = watched;
  };
  controller.OnNativeMessage(method, argument);
  controller.OnNativeMessage(method, argument);
  if (calls > 1) std::abort();
  if (calls == 1 && (method != "Android_OnRewardClosed" || rewarded != (argument == "1")))
    std::abort();
  return 0;
}
