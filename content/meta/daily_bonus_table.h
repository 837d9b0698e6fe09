#pragma once
// What the daily bonus's calendar pays, read from data/daily_bonus.json: gold and silver for
// each of the thirty days, day n at index n - 1 (the car days' entries are not paid). Read
// once per data folder on first use; a bad file throws engine::ContentError naming the file
// and the field.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace content {

struct DailyBonusTable {
  static constexpr int kDays = 30;
  static constexpr const char* kFileName = "daily_bonus.json";

  std::vector<int> gold, silver;

  static DailyBonusTable Load(const std::filesystem::path& file);
  // Text already in memory; `name` stands for the file in messages.
  static DailyBonusTable Parse(std::string_view text, std::string name);
  // The game's file in the data folder in use.
  static const DailyBonusTable& Current();
};

}  // namespace content
