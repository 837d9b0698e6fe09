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
  static constexpr int kCarCount = 4;

  static std::vector<PlayerCarRecord> Load(const std::filesystem::path& file);
  // Text already in memory; `name` stands for the file in messages.
  static std::vector<PlayerCarRecord> Parse(std::string_view text, std::string name);
};

}  // namespace content
