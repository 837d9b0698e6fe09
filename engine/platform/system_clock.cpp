/*
 * Gives the local time from one of two sources, a pinned moment or the device clock plus a shift,
 * both kept in one mutex-guarded state. A pinned moment wins while it is set, and setting or
 * releasing it clears the shift.
 */
#include "engine/platform/system_clock.h"

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <mutex>
#include <optional>
#include <system_error>

namespace engine {
namespace {

struct ClockState {
  std::mutex mutex;
  std::optional<DateTime> fixed;
  std::int64_t shift = 0;  // seconds added to the real clock
};

ClockState& State() {
  static ClockState state;
  return state;
}

}  // namespace

// Converts through localtime_r, which fills our own tm rather than a shared one, and throws if no
// valid DateTime results. In tm, years count from 1900 and months from 0, hence the additions.
DateTime SystemClock::RealNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  if (now == static_cast<std::time_t>(-1) || localtime_r(&now, &local) == nullptr) {
    throw std::system_error(errno, std::generic_category(), "local time unavailable");
  }
  // A leap second (tm_sec 60) is shown as the last second of its minute.
  const auto moment = DateTime::FromParts(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                                          local.tm_hour, local.tm_min, std::min(local.tm_sec, 59));
  if (!moment) {
    throw std::system_error(std::make_error_code(std::errc::value_too_large),
                            "local time outside years 1..9999");
  }
  return *moment;
}

DateTime SystemClock::Now() {
  ClockState& state = State();
  std::int64_t shift = 0;
  {
    std::lock_guard lock(state.mutex);
    if (state.fixed) {
      return *state.fixed;
    }
    // Copied out so that the device clock is read without holding the lock.
    shift = state.shift;
  }
  return RealNow().AddSeconds(shift);
}

void SystemClock::SetFixed(const DateTime& moment) {
  ClockState& state = State();
  std::lock_guard lock(state.mutex);
  state.fixed = moment;
  state.shift = 0;
}

void SystemClock::Advance(std::int64_t seconds) {
  ClockState& state = State();
  std::lock_guard lock(state.mutex);
  if (state.fixed) {
    state.fixed = state.fixed->AddSeconds(seconds);
  } else {
    // Shifts add up: two calls with 3600 put later readings two hours ahead.
    state.shift += seconds;
  }
}

void SystemClock::UseRealClock() {
  ClockState& state = State();
  std::lock_guard lock(state.mutex);
  state.fixed.reset();
  state.shift = 0;
}

bool SystemClock::IsFixed() {
  ClockState& state = State();
  std::lock_guard lock(state.mutex);
  return state.fixed.has_value();
}

}  // namespace engine
