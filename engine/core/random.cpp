/*
 * Produces repeatable random numbers from one global 128-bit state, which InitState expands from a
 * 64-bit seed. All the range helpers draw from NextUInt, so the order of calls decides the
 * sequence, and nothing here locks the state.
 */
#include "engine/core/random.h"

namespace engine {
namespace {

uint64_t g_seed = 0x5eed;
uint32_t g_state[4];

uint64_t SplitMix(uint64_t& x) {
  uint64_t z = (x += 0x9e3779b97f4a7c15ull);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  return z ^ (z >> 31);
}

uint32_t Rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

// Seeds the state during static initialisation, so drawing works without an explicit InitState.
struct AutoInit {
  AutoInit() { Random::InitState(g_seed); }
} g_autoInit;

}  // namespace

void Random::InitState(uint64_t seed) {
  g_seed = seed;
  uint64_t x = seed;
  uint64_t a = SplitMix(x);
  uint64_t b = SplitMix(x);
  g_state[0] = static_cast<uint32_t>(a);
  g_state[1] = static_cast<uint32_t>(a >> 32);
  g_state[2] = static_cast<uint32_t>(b);
  g_state[3] = static_cast<uint32_t>(b >> 32);
  // An all-zero state would only ever produce zeros.
  if ((g_state[0] | g_state[1] | g_state[2] | g_state[3]) == 0) g_state[0] = 1;
}

uint64_t Random::Seed() { return g_seed; }

uint32_t Random::NextUInt() {
  uint32_t* s = g_state;
  uint32_t result = Rotl(s[1] * 5, 7) * 9;
  // Must be taken before s[1] changes below.
  uint32_t t = s[1] << 9;
  s[2] ^= s[0];
  s[3] ^= s[1];
  s[1] ^= s[2];
  s[0] ^= s[3];
  s[2] ^= t;
  s[3] = Rotl(s[3], 11);
  return result;
}

int Random::RangeInclusive(int lo, int hi) {
  if (hi <= lo) return lo;
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(hi) - lo) + 1;
  // Lemire's multiply-and-reject gives every value the same chance.
  uint64_t m = static_cast<uint64_t>(NextUInt()) * span;
  uint32_t low = static_cast<uint32_t>(m);
  if (low < span) {
    // For 1 to 6, span is 6 and threshold is 2^32 mod 6 = 4, so a low half under 4 is redrawn. The
    // high half is then 0 to 5, added to lo.
    uint32_t threshold = static_cast<uint32_t>((0x100000000ull - span) % span);
    while (low < threshold) {
      m = static_cast<uint64_t>(NextUInt()) * span;
      low = static_cast<uint32_t>(m);
    }
  }
  return static_cast<int>(lo + static_cast<int64_t>(m >> 32));
}

int Random::Range(int lo, int hiExclusive) {
  if (hiExclusive <= lo) return lo;
  return RangeInclusive(lo, hiExclusive - 1);
}

// Keeps 24 bits, which a float holds exactly, so the result stays below 1.
float Random::Value() { return static_cast<float>(NextUInt() >> 8) / static_cast<float>(1u << 24); }

float Random::Range(float lo, float hi) { return lo + (hi - lo) * Value(); }

}  // namespace engine
