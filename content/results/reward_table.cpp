/*
 * Reads reward tables from JSON through one shared reader and keeps a single process-wide copy.
 * Instance fills that copy on demand and LoadFrom replaces it, while Parse hands back a separate
 * table and leaves the shared one alone.
 */
#include "content/results/reward_table.h"

#include <optional>

#include "content/game_content.h"
#include "engine/content/content_file.h"

namespace content {
namespace {

// No reward is negative; the upper end only catches a slipped digit.
constexpr engine::ValueRange<int> kAmount{0, 1000000};

RewardTable Read(const engine::ContentFile& file) {
  RewardTable table;
  file.Read([&](engine::ContentObject& root) {
    root.Ignore("_units");
    // Equal lower and upper bounds demand exactly `count` entries.
    auto list = [&](const char* name, int count) {
      return root.Ints(name, kAmount, engine::ValueRange<int>{count, count});
    };
    table.challengeRewardsGold = list("challengeRewardsGold", RewardTable::kChallenges);
    table.challengeRewardsSilver = list("challengeRewardsSilver", RewardTable::kChallenges);
    table.racingRewardsGold = list("racingRewardsGold", RewardTable::kRaces);
    table.racingRewardsSilver = list("racingRewardsSilver", RewardTable::kRaces);
  });
  return table;
}

std::optional<RewardTable>& Loaded() {
  static std::optional<RewardTable> table;
  return table;
}

}  // namespace

const RewardTable& RewardTable::Instance() {
  if (!Loaded()) Loaded() = Read(engine::ContentFile::Load(GameContent::dataDir() / kFileName));
  return *Loaded();
}

void RewardTable::LoadFrom(const std::filesystem::path& file) {
  // Read finishes before the assignment, so a throw leaves the old table standing. A reference
  // taken earlier from Instance sees the new values.
  Loaded() = Read(engine::ContentFile::Load(file));
}

RewardTable RewardTable::Parse(std::string_view text, const std::string& name) {
  return Read(engine::ContentFile::Parse(text, name));
}

}  // namespace content
