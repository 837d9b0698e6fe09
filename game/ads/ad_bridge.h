#pragma once
// The device side of the ads: the closed ad library's bridge class, reached by method name.
// An Android build supplies one; the desktop has none and runs the development simulator.
#include <string>
#include <vector>

namespace game {

class AdBridge {
 public:
  virtual ~AdBridge() = default;
  // Loads the bridge class; false when it is not there.
  virtual bool Load(const std::string& className) = 0;
  // Calls a static method of the bridge class with text arguments (numbers as decimal text).
  virtual void Call(const std::string& method, const std::vector<std::string>& args = {}) = 0;
  virtual bool CallBool(const std::string& method) = 0;
};

}  // namespace game
