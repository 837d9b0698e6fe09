#pragma once
// The ad library's bridge class on a device: each ApiAds operation becomes one static call by
// name, with the argument types the library's methods take ("Init" the current activity,
// "SetOrientationGame" one int, every other argument a string).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/java_class.h"
#include "game/ads/ad_bridge.h"

namespace game {

class DeviceAdBridge : public AdBridge {
 public:
  using ClassLoader = std::function<std::unique_ptr<engine::JavaClass>(const std::string&)>;

  // The platform's loader unless another is given (tests).
  explicit DeviceAdBridge(ClassLoader loader = engine::JavaClass::Load);

  bool Load(const std::string& className) override;
  void Call(const std::string& method, const std::vector<std::string>& args) override;
  bool CallBool(const std::string& method) override;

  // The Java arguments a call by name gets.
  static std::vector<engine::JavaArgument> Arguments(const std::string& method,
                                                     const std::vector<std::string>& args);

 private:
  ClassLoader loader_;
  std::unique_ptr<engine::JavaClass> class_;
};

}  // namespace game
