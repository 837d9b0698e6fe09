#pragma once
// The device's local wall clock, which the fuel refill, the daily bonus and the free-mode wait
// read. Headless runs and tests pin it to a chosen moment and move it by hand, so a two-hour
// absence takes no two hours.
#include <cstdint>

#include "engine/platform/date_time.h"

namespace engine {

class SystemClock {
 public:
  // The local date and time now, or the fixed moment while one is set. Safe from any thread.
  static DateTime Now();

  // Stops the clock at `moment` until Advance moves it or UseRealClock releases it.
  static void SetFixed(const DateTime& moment);
  // Moves a fixed clock by `seconds`; on the real clock it shifts every later reading by
  // `seconds` (until UseRealClock), so a debug key can skip ahead in a windowed game too.
  static void Advance(std::int64_t seconds);
  // Back to the device clock, with no shift.
  static void UseRealClock();
  static bool IsFixed();

  // The device clock alone, ignoring any fixed moment or shift.
  static DateTime RealNow();
};

}  // namespace engine
