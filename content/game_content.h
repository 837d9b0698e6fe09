#pragma once
// The content files the scene builders read, loaded and checked once at start-up from the
// data folder (a bad file stops start-up with a message naming the file and field).
#include <filesystem>
#include <vector>

#include "content/cars/player_car_record.h"
#include "content/gameplay/controls_settings.h"

namespace content {

class GameContent {
 public:
  // Throws engine::ContentError for a missing or broken file.
  static void Load(const std::filesystem::path& dataDir);
  // The data folder in use (the built-in one until Load names another).
  static const std::filesystem::path& dataDir();
  static const ControlsSettings& controls();
  // The garage's cars in order (data/cars.json).
  static const std::vector<PlayerCarRecord>& playerCars();
};

}  // namespace content
