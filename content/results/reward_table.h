#pragma once
// The one-time rewards of the results screen, read from data/rewards.json: gold and silver for
// each of the thirty challenges and the ten races, the entry of number n at index n - 1. Read
// once per process on first use (the content data folder unless LoadFrom names another file);
// a bad file throws engine::ContentError naming the file and the field.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace content {

class RewardTable {
 public:
  static constexpr int kChallenges = 30;
  static constexpr int kRaces = 10;
  static constexpr const char* kFileName = "rewards.json";

  std::vector<int> challengeRewardsGold, challengeRewardsSilver;
  std::vector<int> racingRewardsGold, racingRewardsSilver;

  static const RewardTable& Instance();
  // Reads `file` now and makes it the source; on failure the table stays as it was.
  static void LoadFrom(const std::filesystem::path& file);
  // Text already in memory; `name` stands for the file in messages.
  static RewardTable Parse(std::string_view text, const std::string& name);
};

}  // namespace content
