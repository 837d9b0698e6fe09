#pragma once
// The game's one random source. Seeded once per process (--seed), so a run can be repeated
// exactly; the sequence is our own (xoshiro128**) and does not depend on the standard library.
#include <cstdint>

namespace engine {

class Random {
 public:
  static void InitState(uint64_t seed);
  static uint64_t Seed();
  // A whole number in lo..hi, both included.
  static int RangeInclusive(int lo, int hi);
  // A whole number in lo..hi-1 (hi excluded); lo when hi <= lo.
  static int Range(int lo, int hiExclusive);
  // A float in lo..hi.
  static float Range(float lo, float hi);
  // A float in 0..1.
  static float Value();
  static uint32_t NextUInt();
};

}  // namespace engine
