/*
 * Sends each message either to an installed sink or, prefixed by level, to stderr, with one mutex
 * guarding the settings and the output.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <mutex>

namespace engine {
namespace {
std::mutex g_mutex;
Log::Sink g_sink;
LogLevel g_minimum = LogLevel::Info;

const char* Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "";
    case LogLevel::Warning:
      return "warning: ";
    case LogLevel::Error:
      return "error: ";
  }
  return "";
}
}  // namespace

Log::Sink Log::SetSink(Sink sink) {
  std::lock_guard lock(g_mutex);
  std::swap(g_sink, sink);
  return sink;
}

void Log::SetMinimumLevel(LogLevel level) {
  std::lock_guard lock(g_mutex);
  g_minimum = level;
}

void Log::Write(LogLevel level, std::string_view message) {
  std::lock_guard lock(g_mutex);
  // A sink receives all levels; the minimum applies to stderr alone. It runs under the lock, so it
  // must not call Log itself.
  if (g_sink) {
    g_sink(level, message);
    return;
  }
  if (level < g_minimum) return;
  std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(message.size()), message.data());
}

}  // namespace engine
