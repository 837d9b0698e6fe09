#pragma once
#include "game/core/wallet_counter.h"

namespace game {

// The gold wallet ("Currency"); any count lasts 1⅓ s.
class CoinsManager : public WalletCounter {
 public:
  static constexpr const char* kBalanceKey = "Currency";
  static constexpr float kSpeedFactor = 0.75f;
  CoinsManager() : WalletCounter(kBalanceKey, kSpeedFactor) {}
};

}  // namespace game
