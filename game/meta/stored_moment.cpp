/*
 * Keeps wait times across sessions as text in the profile: StampNow formats the clock with the
 * current culture, and SecondsSince parses it back the same way, restamping when the text yields
 * no usable past moment.
 */
#include "game/meta/stored_moment.h"

#include <string>

#include "engine/core/log.h"
#include "engine/platform/culture.h"
#include "engine/platform/system_clock.h"
#include "game/core/profile_store.h"

namespace game {

std::optional<long long> StoredMoment::SecondsSince(std::string_view key, std::string_view what) {
  if (!ProfileStore::Contains(key)) return std::nullopt;
  const std::string stored = ProfileStore::ReadString(key);
  const engine::DateTime now = engine::SystemClock::Now();
  const auto then = engine::Culture::Current().ParseDateTime(stored);
  if (!then) {
    engine::Log::Warn(what, ": unreadable ", key, " '", stored, "'; the wait starts again now");
    StampNow(key);
    // Zero matches the fresh stamp, so a 43200-second wait starts in full; nullopt would read as
    // no stamp at all.
    return 0;
  }
  const long long elapsed = now - *then;
  if (elapsed < 0) {
    engine::Log::Warn(what, ": ", key, " '", stored,
                      "' lies ahead of the clock; the wait starts again now");
    StampNow(key);
    return 0;
  }
  return elapsed;
}

void StoredMoment::StampNow(std::string_view key) {
  ProfileStore::WriteString(key,
                            engine::Culture::Current().FormatDateTime(engine::SystemClock::Now()));
}

}  // namespace game
