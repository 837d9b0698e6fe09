#pragma once
// The build's platform settings from data/platform.json: the app's package identifier, the
// store's details address used by the rating and update prompts, and the page the menu's
// connection test asks for.
#include <filesystem>
#include <string>

namespace overtake {

struct PlatformSettings {
  std::string packageIdentifier;
  std::string storeDetailsAddress;
  std::string connectionProbeAddress;
  // Throws engine::ContentError naming the file and field.
  static PlatformSettings Load(const std::filesystem::path& file);
};

}  // namespace overtake
