#pragma once
// The garage's prices and paint colours, read from data/garage.json.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/mathf.h"

namespace content {

struct GarageSettings {
  static constexpr const char* kFileName = "garage.json";
  static constexpr int kColourCount = 12;

  std::vector<int> enginePrice, gearPrice, tyrePrice, brakePrice;  // three entries each
  int paintPrice = 0, rimsPrice = 0, modificationPrice = 0;
  std::vector<engine::Vec4> colors;

  // A bad file throws engine::ContentError naming the file and the field.
  static GarageSettings Load(const std::filesystem::path& file);
  static GarageSettings Parse(std::string_view text, std::string name);
  // The game's file in the data folder in use, read once.
  static const GarageSettings& Current();
};

}  // namespace content
