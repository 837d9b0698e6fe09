/*
 * Reads the shipped award file, checks the amounts it pays, then spoils one field at a time in a
 * copy of its text to see that the parser names the file and the field. A change to the data file
 * can therefore fail either test.
 */
#include "content/meta/award_table.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/content/content_error.h"

using content::AwardTable;

namespace {

std::string ShippedText() {
  std::ifstream in(std::string(OVERTAKE_DATA_DIR) + "/awards.json");
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(AwardTableTest, TheShippedFilePaysTheGamesAmounts) {
  AwardTable t = AwardTable::Parse(ShippedText(), "awards.json");
  // Awards count from 1 but the lists from 0. Challenge 3, for example, pays 15 silver and 700
  // gold, both found at index 2.
  for (int n = 1; n <= AwardTable::kChallengeAwards; ++n) {
    EXPECT_EQ(t.challengeSilver[n - 1], 5 * n) << n;
    EXPECT_EQ(t.challengeGold[n - 1], 400 + 100 * n) << n;
  }
  // The race awards do not follow one step: race 6 pays 19,000 and race 10 25,000.
  EXPECT_EQ(t.raceGold, (std::vector<int>{10000, 12000, 14000, 16000, 18000, 19000, 20000, 22000,
                                          24000, 25000}));
}

TEST(AwardTableTest, ABadListNamesTheFileAndTheField) {
  // The cases are a negative amount, a list one entry short and text in place of a number. Each
  // `from` must match the shipped file exactly, spaces included, or the assertion below stops the
  // test.
  struct Case {
    const char *from, *to, *field;
  } cases[] = {
      {"[5, 10,", "[-5, 10,", "challengeSilver"},
      {"[500, 600,", "[600,", "challengeGold"},
      {"\"raceGold\": [10000", "\"raceGold\": [\"lots\"", "raceGold"},
  };
  const std::string text = ShippedText();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    std::string bad = text;
    size_t at = bad.find(c.from);
    ASSERT_NE(at, std::string::npos) << c.from;
    bad.replace(at, std::string(c.from).size(), c.to);
    try {
      AwardTable::Parse(bad, "awards.json");
      ADD_FAILURE() << "accepted";
    } catch (const engine::ContentError& e) {
      EXPECT_EQ(e.File(), "awards.json");
      EXPECT_NE(e.Field().find(c.field), std::string::npos) << e.what();
    }
  }
}

}  // namespace
