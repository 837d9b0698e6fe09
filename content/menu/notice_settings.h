#pragma once
// The notices' settings, read from data/notices.json: this build's version and the newest one
// known (the menu's update notice), and the car and the mode whose prices the results' purchase
// hints watch, with those prices and owned keys looked up in the garage's and the boards' files.
#include <filesystem>
#include <string>
#include <string_view>

namespace content {

struct PurchaseHint {
  std::string itemName;  // the profile key that is 1 when the item is owned
  std::string title;     // what the hint calls it
  int gold = 0;
  int silver = 0;
};

struct NoticeSettings {
  int versionCode = 1;
  int newestVersionCode = 1;
  PurchaseHint car, mode;

  static constexpr const char* kFileName = "notices.json";

  // A bad file, an unknown car or mode throws engine::ContentError naming the file and field.
  static NoticeSettings Load(const std::filesystem::path& file);
  static NoticeSettings Parse(std::string_view text, std::string name);
  // The game's file in the data folder in use, read once.
  static const NoticeSettings& Current();
};

}  // namespace content
