#include "game/world/fuel_refill.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/log.h"
#include "engine/platform/culture.h"
#include "engine/platform/system_clock.h"
#include "engine/ui/label.h"
#include "game/core/profile_store.h"

namespace game {

void Fuel_Refill::Start() {
  // Without a refill clock stored, the clock never runs on this screen.
  if (ProfileStore::Contains("FuelTime"))
    InvokeRepeating(
        "StartRefueling", [this] { StartRefueling(); }, 0.1f, 1.0f);
}

void Fuel_Refill::StartRefueling() {
  // A full tank: nothing to count.
  int fuel = ProfileStore::ReadInt("FUEL");
  if (fuel >= kFullTank) {
    if (refillTimer) refillTimer->text.clear();
    return;
  }
  const engine::Culture& culture = engine::Culture::Current();
  engine::DateTime now = engine::SystemClock::Now();
  std::string stored = ProfileStore::ReadString("FuelTime");
  auto since = culture.ParseDateTime(stored);
  if (!since) {
    // A stamp this culture cannot read (the regional format changed): the interval starts
    // again now rather than the clock staying dead for good.
    engine::Log::Warn("fuel: unreadable FuelTime '", stored, "'; the refill interval restarts now");
    ProfileStore::WriteString("FuelTime", culture.FormatDateTime(now));
    return;
  }
  long long elapsed = now - *since;
  if (elapsed < 0) elapsed = 0;  // a clock set back counts from the stamp again
  // Less than one unit's time: show the time to the next unit.
  if (elapsed < kUnitSeconds) {
    long long minutes = 4 - elapsed / 60;
    long long seconds = 59 - elapsed % 60;
    char text[16];
    std::snprintf(text, sizeof text, "%02lld : %02lld", minutes, seconds);
    if (refillTimer) refillTimer->text = text;
    return;
  }
  // Whole periods become units; the rest of the time is not carried over.
  long long units = elapsed >= 10 * kUnitSeconds ? kFullTank : elapsed / kUnitSeconds;
  ProfileStore::WriteInt("FUEL", static_cast<int>(std::min<long long>(fuel + units, kFullTank)));
  ProfileStore::WriteString("FuelTime", culture.FormatDateTime(now));
}

}  // namespace game
