#pragma once
// What the awards screen's claims pay, read from data/awards.json: silver and gold for each of
// the thirty challenge awards and gold for each of the ten race awards, the award of number n
// at index n - 1. Read once per data folder on first use; a bad file throws
// engine::ContentError naming the file and the field.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace content {

struct AwardTable {
  static constexpr int kChallengeAwards = 30;
  static constexpr int kRaceAwards = 10;
  static constexpr const char* kFileName = "awards.json";

  std::vector<int> challengeSilver, challengeGold, raceGold;

  static AwardTable Load(const std::filesystem::path& file);
  // Text already in memory; `name` stands for the file in messages.
  static AwardTable Parse(std::string_view text, std::string name);
  // The game's file in the data folder in use.
  static const AwardTable& Current();
};

}  // namespace content
