#pragma once
// Coin balances and lifetime counters are whole numbers from 0 up. A long play session, a
// doubled reward or a hand-edited profile must never wrap one round to a negative number, so
// every sum that lands in such a key stops at the largest number the key holds, and nothing
// the player has no debt on goes below zero.
#include <string_view>

namespace game {

// `count` + `amount`, kept within 0..the largest 32-bit integer.
int SaturatingAdd(int count, long long amount);
// A run's float statistic (score, coins from distance) as a whole count: rounded down, kept
// within 0..the largest 32-bit integer; NaN counts as 0.
int SaturatingWhole(double value);
// Adds `amount` to the profile integer under `key`, saturating; returns the new value.
int AddToProfileCount(std::string_view key, long long amount);

}  // namespace game
