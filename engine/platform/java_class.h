#pragma once
// A Java class of the device, reached by the names of its static methods: how the game talks to
// closed Android libraries. An Android build loads them through JNI (engine/platform/android/);
// the desktop has none.
#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace engine {

// The current Android activity, passed where a library wants it.
struct CurrentActivity {
  bool operator==(const CurrentActivity&) const = default;
};

// One argument of a static call: a Java string, a Java int or the activity.
using JavaArgument = std::variant<std::string, int32_t, CurrentActivity>;

class JavaClass {
 public:
  virtual ~JavaClass() = default;
  // Calls `static void method(...)` with the arguments' Java types; a missing method or a Java
  // exception is logged and cleared, never carried into the game.
  virtual void CallVoid(const std::string& method, const std::vector<JavaArgument>& args) = 0;
  // Calls `static boolean method()`; false when the call fails.
  virtual bool CallBoolean(const std::string& method) = 0;

  // The class with this fully qualified name ("com.example.Bridge"), loaded through the app's
  // class loader; null when it cannot be found or the platform has no Java (the desktop).
  static std::unique_ptr<JavaClass> Load(const std::string& className);
};

}  // namespace engine
