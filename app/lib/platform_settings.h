#pragma once
// The build's platform settings from data/platform.json: the app's package identifier and the
// store's details address used by the rating and update prompts.
#include <filesystem>
#include <string>

namespace overtake {

struct PlatformSettings {
  std::string packageIdentifier;
  std::string storeDetailsAddress;
  // Throws engine::ContentError naming the file and field.
  static PlatformSettings Load(const std::filesystem::path& file);
};

}  // namespace overtake
