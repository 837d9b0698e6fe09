#pragma once
// A wall-clock moment kept in the profile as the player's culture writes a date and time (the
// daily bonus's "DailyBonus", the lucky wheel's "HELLO"), and the time since it.
#include <optional>
#include <string_view>

namespace game {

class StoredMoment {
 public:
  // Whole seconds from the stored moment to now; nullopt when the key is absent. A stamp that
  // cannot be read (the device's culture changed) or that lies ahead of the clock (the clock
  // was set back) counts as now: it is rewritten with the current time and the repair logged
  // once, so the wait starts again rather than locking the player out for good or paying twice.
  // `what` names the gift in the log line.
  static std::optional<long long> SecondsSince(std::string_view key, std::string_view what);
  // Writes the current time under the key.
  static void StampNow(std::string_view key);
};

}  // namespace game
