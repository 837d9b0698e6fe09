/*
 * Turns the string-based calls of AdBridge into static calls on a Java class. Load must succeed
 * first: until class_ is set, Call does nothing and CallBool answers false. Arguments picks the
 * Java types from the method's name.
 */
#include "game/ads/device_ad_bridge.h"

#include <charconv>
#include <utility>

#include "engine/core/log.h"

namespace game {

DeviceAdBridge::DeviceAdBridge(ClassLoader loader) : loader_(std::move(loader)) {}

bool DeviceAdBridge::Load(const std::string& className) {
  if (loader_) class_ = loader_(className);
  return class_ != nullptr;
}

std::vector<engine::JavaArgument> DeviceAdBridge::Arguments(const std::string& method,
                                                            const std::vector<std::string>& args) {
  // Whatever strings came in `args` are dropped here.
  if (method == "Init") return {engine::CurrentActivity{}};
  std::vector<engine::JavaArgument> out;
  if (method == "SetOrientationGame" && args.size() == 1) {
    int32_t number = 0;
    const std::string& text = args.front();
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be a number: "1" goes out as an int, while "1x" falls through and stays
    // a string.
    if (ec == std::errc() && end == text.data() + text.size()) {
      out.emplace_back(number);
      return out;
    }
  }
  for (const std::string& a : args) out.emplace_back(a);
  return out;
}

void DeviceAdBridge::Call(const std::string& method, const std::vector<std::string>& args) {
  if (!class_) return;
  class_->CallVoid(method, Arguments(method, args));
}

bool DeviceAdBridge::CallBool(const std::string& method) {
  return class_ && class_->CallBoolean(method);
}

}  // namespace game
