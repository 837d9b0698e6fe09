#pragma once
// The thirty challenges, read from data/challenges.json: for each its rule (kind, goal,
// limits) and the description the player reads. Read once per process on first use, from the
// data folder in use; a bad file throws engine::ContentError naming the file and the field.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "game/modes/challenge_rule.h"

namespace content {

class ChallengeTable {
 public:
  static constexpr const char* kFileName = "challenges.json";

  std::vector<game::ChallengeRule> rules;  // challenge n at n - 1
  std::vector<std::string> descriptions;   // the same order

  static const ChallengeTable& Instance();
  static ChallengeTable ReadFile(const std::filesystem::path& file);
  // Text already in memory; `name` stands for the file in messages.
  static ChallengeTable Parse(std::string_view text, const std::string& name);
};

}  // namespace content
