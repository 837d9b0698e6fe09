#pragma once
#include "game/core/wallet_counter.h"

namespace game {

// The silver wallet ("AWARDPOINTS"); any count lasts 2 s.
class CoinsManagerSilver : public WalletCounter {
 public:
  static constexpr const char* kBalanceKey = "AWARDPOINTS";
  static constexpr float kSpeedFactor = 0.5f;
  CoinsManagerSilver() : WalletCounter(kBalanceKey, kSpeedFactor) {}
};

}  // namespace game
