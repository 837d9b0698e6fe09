#include "game/core/saturating_count.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "game/core/profile_store.h"

namespace game {
namespace {

constexpr long long kLargest = std::numeric_limits<std::int32_t>::max();

}  // namespace

int SaturatingAdd(int count, long long amount) {
  // A sum of a 32-bit and a 64-bit value can itself overflow only at the far ends of the
  // 64-bit range, which clamping the amount first keeps away from.
  const long long step = std::clamp(amount, -2 * kLargest - 2, 2 * kLargest + 2);
  return static_cast<int>(std::clamp(static_cast<long long>(count) + step, 0LL, kLargest));
}

int SaturatingWhole(double value) {
  if (!(value > 0.0)) return 0;
  if (value >= static_cast<double>(kLargest)) return static_cast<int>(kLargest);
  return static_cast<int>(std::floor(value));
}

int AddToProfileCount(std::string_view key, long long amount) {
  const int total = SaturatingAdd(ProfileStore::ReadInt(key), amount);
  ProfileStore::WriteInt(key, total);
  return total;
}

}  // namespace game
