/*
 * Checks the reward lists in two ways: the shipped table is held to its balance rules, and
 * RewardTable::Parse is fed JSON texts built here to see what it accepts and refuses. The Rewards
 * helper keeps three lists valid and lets a test vary the fourth, so a refusal can be traced to
 * that one field. A refusal has to be a ContentError whose message names both the file and the
 * field.
 */
#include "content/results/reward_table.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/content/content_error.h"

using content::RewardTable;

namespace {

// Only the challenge gold is passed in, as raw JSON text, so it can be malformed in ways a vector
// of ints could not express, such as 1.5.
std::string Rewards(const std::string& challengeGold) {
  auto list = [](int n, int v) {
    std::string s = "[";
    for (int i = 0; i < n; ++i) s += (i ? ", " : "") + std::to_string(v);
    return s + "]";
  };
  return "{\"challengeRewardsGold\": " + challengeGold +
         ", \"challengeRewardsSilver\": " + list(30, 5) +
         ", \"racingRewardsGold\": " + list(10, 100) + ", \"racingRewardsSilver\": " + list(10, 5) +
         "}";
}

// Each entry must be strictly greater than the one before, so two equal neighbours fail too. With
// that growth, checking the first and last gold entries bounds the whole list.
TEST(RewardTableTest, TheShippedRewardsGrowWithTheNumber) {
  const RewardTable& table = RewardTable::Instance();
  for (const auto* list : {&table.challengeRewardsGold, &table.challengeRewardsSilver,
                           &table.racingRewardsGold, &table.racingRewardsSilver}) {
    for (std::size_t i = 1; i < list->size(); ++i) EXPECT_GT((*list)[i], (*list)[i - 1]) << i;
  }
  EXPECT_EQ(table.challengeRewardsGold.size(), 30u);
  EXPECT_EQ(table.racingRewardsSilver.size(), 10u);
  EXPECT_GE(table.challengeRewardsGold.front(), 100);
  EXPECT_LE(table.challengeRewardsGold.back(), 5000);
  EXPECT_LT(table.challengeRewardsSilver.back(), table.challengeRewardsGold.front());
}

TEST(RewardTableTest, ABadFileNamesTheFileAndTheField) {
  // Left without its closing bracket so that each use can add to it or close it: one entry here
  // and 29 from the loop make 30. The accepted text also shows that Parse takes flat lists; growth
  // is asked of the shipped data only.
  std::string thirtyOnes = "[1";
  for (int i = 1; i < 30; ++i) thirtyOnes += ", 1";
  EXPECT_NO_THROW(RewardTable::Parse(Rewards(thirtyOnes + "]"), "rewards.json"));
  // substr(2) drops the leading "[1", so the negative and fractional texts still hold 30 entries
  // and fail on the value, not on the count.
  const std::string bad[] = {
      Rewards(thirtyOnes + ", 1]"),                  // 31 entries
      Rewards("[1, 2, 3]"),                          // too few
      Rewards("[-5" + thirtyOnes.substr(2) + "]"),   // negative
      Rewards("[1.5" + thirtyOnes.substr(2) + "]"),  // not whole
      "{\"challengeRewardsSilver\": []}",            // missing
  };
  for (const std::string& text : bad) {
    try {
      RewardTable::Parse(text, "rewards.json");
      ADD_FAILURE() << "accepted: " << text;
    } catch (const engine::ContentError& e) {
      std::string message = e.what();
      EXPECT_NE(message.find("rewards.json"), std::string::npos) << message;
      // Searches for the start shared by both challenge fields, since the last text lacks the gold
      // list and has an empty silver one.
      EXPECT_NE(message.find("challengeRewards"), std::string::npos) << message;
    }
  }
}

}  // namespace
