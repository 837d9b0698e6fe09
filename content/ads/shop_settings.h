#pragma once
// The shop's settings, read from data/shop.json: the fuel price, what the videos pay, and the
// three promoted sibling apps with their store pages and package identifiers.
#include <filesystem>
#include <string>
#include <string_view>

#include "game/ads/gui_purchase_panel.h"

namespace content {

struct ShopSettings {
  int fuelPurchasePrice = 0;
  int freeCoinsReward = 0;
  int freeCoinsRewardStatic = 0;
  game::GUI_PurchasePanel::PromotedApp tolmar, brisen, ondrel;

  static constexpr const char* kFileName = "shop.json";

  // A bad file throws engine::ContentError naming the file and the field.
  static ShopSettings Load(const std::filesystem::path& file);
  static ShopSettings Parse(std::string_view text, std::string name);
  // The game's file in the data folder in use, read once.
  static const ShopSettings& Current();
};

}  // namespace content
