#include "game/world/fuel_refill.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "engine/core/log.h"
#include "engine/platform/culture.h"
#include "engine/platform/system_clock.h"
#include "engine/ui/label.h"
#include "game/core/profile_store.h"

namespace game {
namespace {

struct Logged {
  bool outOfRange = false;
  bool missing = false;
  bool future = false;
};

Logged& LoggedOnce() {
  static Logged logged;
  return logged;
}

void StampNow() {
  ProfileStore::WriteString("FuelTime",
                            engine::Culture::Current().FormatDateTime(engine::SystemClock::Now()));
}

}  // namespace

int Fuel_Refill::FuelInTank() {
  const int stored = ProfileStore::ReadInt("FUEL");
  const int fuel = std::clamp(stored, 0, kFullTank);
  if (fuel != stored) {
    if (!std::exchange(LoggedOnce().outOfRange, true))
      engine::Log::Warn("fuel: FUEL was ", stored, ", outside 0..", kFullTank, "; now ", fuel);
    ProfileStore::WriteInt("FUEL", fuel);
  }
  return fuel;
}

void Fuel_Refill::KeepTankSound() {
  if (FuelInTank() >= kFullTank) return;
  if (!ProfileStore::Contains("FuelTime")) {
    if (!std::exchange(LoggedOnce().missing, true))
      engine::Log::Warn("fuel: no FuelTime below a full tank; the refill interval starts now");
    StampNow();
    return;
  }
  const engine::Culture& culture = engine::Culture::Current();
  const auto since = culture.ParseDateTime(ProfileStore::ReadString("FuelTime"));
  // An unreadable stamp is the tick's to mend (it says so itself).
  if (since && *since - engine::SystemClock::Now() > 0) {
    if (!std::exchange(LoggedOnce().future, true))
      engine::Log::Warn("fuel: FuelTime '", ProfileStore::ReadString("FuelTime"),
                        "' lies in the future; the refill interval starts now");
    StampNow();
  }
}

void Fuel_Refill::Start() {
  // The clock runs on every screen with the gauge: a tank without a stamp gets one now rather
  // than never refilling.
  KeepTankSound();
  InvokeRepeating(
      "StartRefueling", [this] { StartRefueling(); }, 0.1f, 1.0f);
}

void Fuel_Refill::StartRefueling() {
  KeepTankSound();
  // A full tank: nothing to count.
  int fuel = FuelInTank();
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
  const long long elapsed = std::max<long long>(now - *since, 0);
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
