#pragma once
// Settings of free mode, read from data/free_mode.json: how long a free run lasts.
#include <filesystem>
#include <string>
#include <string_view>

namespace content {

struct FreeModeSettings {
  float freeModeLength = 240.0f;  // seconds of game time, the start sequence included

  static constexpr const char* kFileName = "free_mode.json";

  // A bad file throws engine::ContentError naming the file and the field.
  static FreeModeSettings Load(const std::filesystem::path& file);
  static FreeModeSettings Parse(std::string_view text, std::string name);
  // The game's file in the data folder in use, read once.
  static const FreeModeSettings& Current();
};

}  // namespace content
