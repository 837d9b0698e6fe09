#pragma once
// Process-wide log with a replaceable sink, so tests can read what the game reports.
#include <functional>
#include <sstream>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  // Installs a sink and returns the previous one; an empty sink restores stderr.
  static Sink SetSink(Sink sink);
  static void SetMinimumLevel(LogLevel level);
  static void Write(LogLevel level, std::string_view message);

  template <class... Args>
  static void Info(const Args&... args) {
    Write(LogLevel::Info, Join(args...));
  }
  template <class... Args>
  static void Warn(const Args&... args) {
    Write(LogLevel::Warning, Join(args...));
  }
  template <class... Args>
  static void Error(const Args&... args) {
    Write(LogLevel::Error, Join(args...));
  }

 private:
  template <class... Args>
  static std::string Join(const Args&... args) {
    std::ostringstream out;
    (out << ... << args);
    return out.str();
  }
};

}  // namespace engine
