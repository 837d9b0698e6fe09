#pragma once
// The tabs of the shop panel the top bar's shortcuts open.
namespace game {

enum class PurchaseTab { Coins, Fuel, FreeCoins };

}  // namespace game
