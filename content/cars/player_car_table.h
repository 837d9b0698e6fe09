#pragma once
// The garage's cars in garage order, read and checked from data/cars.json. A bad file throws
// engine::ContentError naming the file and the field.
#include <filesystem>
#include <string_view>
#include <vector>

#include "content/cars/player_car_record.h"

namespace content {

class PlayerCarTable {
 public:
  // The four cars of the shop and the daily bonus's "Corvette", which a player must be able to
  // see and drive once won.
  static constexpr int kCarCount = 5;

  static std::vector<PlayerCarRecord> Load(const std::filesystem::path& file);
  // Text already in memory; `name` stands for the file in messages.
  static std::vector<PlayerCarRecord> Parse(std::string_view text, std::string name);
};

}  // namespace content
