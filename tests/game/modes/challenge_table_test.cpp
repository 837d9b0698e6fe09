/*
 * Checks the challenge table from both sides: the game's own JSON file and hand-made bad ones. The
 * first test reads the real file and holds each rule against the sentence shown for it, so a
 * number changed in one and not in the other fails. The second hands Parse a full table whose
 * first row carries the defect, or one with a row too few, and expects a ContentError with the
 * file and the exact path of the field.
 */
#include "content/modes/challenge_table.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "engine/content/content_error.h"
#include "game/hud/gui_dashboard_display.h"

using content::ChallengeTable;
using game::ChallengeRule;

namespace {

// "%g" drops trailing zeros, so 3.0f gives "3" and 2.5f gives "2.5", the way a description writes
// them.
std::string Num(float v) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", static_cast<double>(v));
  return text;
}

bool Says(const std::string& description, const std::string& words) {
  return description.find(words) != std::string::npos;
}

// A file of 30 rows whose first row is `first`.
std::string FileWith(const std::string& first, int rows = 30) {
  std::string text = "{\"challenges\": [" + first;
  // Starts at 1 because `first` is already row 0. The filler rows are valid, so an error can only
  // come from `first` or from the number of rows.
  for (int i = 1; i < rows; ++i)
    text +=
        ", {\"kind\": \"reach\", \"stat\": \"distance\", \"goal\": 1, \"description\": \"Drive 1 "
        "km\"}";
  return text + "]}";
}

}  // namespace

TEST(ChallengeTableFile, EachDescriptionNamesWhatItsRuleAsks) {
  const ChallengeTable table =
      ChallengeTable::ReadFile(std::string(OVERTAKE_DATA_DIR) + "/challenges.json");
  // Fatal checks, since the loop indexes both lists with the same i.
  ASSERT_EQ(table.rules.size(), 30u);
  ASSERT_EQ(table.descriptions.size(), 30u);
  for (size_t i = 0; i < table.rules.size(); ++i) {
    const ChallengeRule& r = table.rules[i];
    const std::string& d = table.descriptions[i];
    // Players' numbers start at 1: index 7 is challenge 8.
    SCOPED_TRACE("challenge " + std::to_string(i + 1) + ": " + d);
    if (r.kind == ChallengeRule::Kind::HoldSpeed) {
      // The player reads the dial, which shows less than the car's speed above 200 km/h.
      EXPECT_TRUE(Says(d, Num(game::GUI_DashboardDisplay::DisplayedSpeed(r.speed)) + " km/h"));
      EXPECT_TRUE(Says(d, Num(r.goal) + " s"));
    } else {
      EXPECT_TRUE(Says(d, Num(r.goal)));
    }
    if (r.kind == ChallengeRule::Kind::Stars) {
      EXPECT_TRUE(Says(d, "stars"));
    }
    if (r.countdown) {
      EXPECT_TRUE(Says(d, "in " + Num(*r.countdown) + " s"));
    }
    if (r.withinKm) {
      EXPECT_TRUE(Says(d, Num(*r.withinKm) + " km"));
    }
    // Compared both ways: the words must be there when the flag is set and absent when it is not.
    EXPECT_EQ(r.noBraking, Says(d, "without braking"));
    EXPECT_EQ(r.exactly, Says(d, "exactly"));
  }
}

TEST(ChallengeTableFile, ABadFileNamesTheFileAndTheField) {
  struct Bad {
    std::string text;
    const char* field;
  };
  // The defect sits in row 0, hence the index in each path. The last case has a sound row but only
  // 29 in total, so the list itself is named.
  const Bad cases[] = {
      {FileWith("{\"kind\": \"reach\", \"stat\": \"distance\", \"goal\": 3}"),
       "challenges[0].description"},
      {FileWith("{\"kind\": \"drift\", \"goal\": 3, \"description\": \"x\"}"),
       "challenges[0].kind"},
      {FileWith("{\"kind\": \"reach\", \"stat\": \"speed\", \"goal\": 3, \"description\": \"x\"}"),
       "challenges[0].stat"},
      {FileWith("{\"kind\": \"stars\", \"stat\": \"score\", \"goal\": 3, \"description\": \"x\"}"),
       "challenges[0].stat"},
      {FileWith("{\"kind\": \"reach\", \"stat\": \"score\", \"goal\": 0, \"description\": \"x\"}"),
       "challenges[0].goal"},
      {FileWith("{\"kind\": \"holdSpeed\", \"goal\": 40, \"description\": \"x\"}"),
       "challenges[0].speed"},
      {FileWith("{\"kind\": \"holdSpeed\", \"speed\": 200, \"goal\": 40, \"limits\": "
                "{\"countdown\": 30}, "
                "\"description\": \"x\"}"),
       "challenges[0].limits.countdown"},
      {FileWith(
           "{\"kind\": \"leftHalf\", \"goal\": 40, \"exactly\": true, \"description\": \"x\"}"),
       "challenges[0].exactly"},
      {FileWith("{\"kind\": \"reach\", \"stat\": \"score\", \"goal\": 9, \"limits\": "
                "{\"withinIncludesEnd\": "
                "false}, \"description\": \"x\"}"),
       "challenges[0].limits.withinIncludesEnd"},
      {FileWith("{\"kind\": \"reach\", \"stat\": \"score\", \"goal\": 9, \"limits\": "
                "{\"nobraking\": true}, "
                "\"description\": \"x\"}"),
       "challenges[0].limits.nobraking"},
      {FileWith("{\"kind\": \"reach\", \"stat\": \"score\", \"goal\": 9, \"description\": \"x\"}",
                29),
       "challenges"},
  };
  for (const Bad& bad : cases) {
    SCOPED_TRACE(bad.field);
    try {
      ChallengeTable::Parse(bad.text, "challenges.json");
      // Reached only when Parse returns without throwing.
      ADD_FAILURE() << "accepted";
    } catch (const engine::ContentError& e) {
      EXPECT_EQ(e.File(), "challenges.json");
      EXPECT_EQ(e.Field(), bad.field) << e.what();
    }
  }
  // The counterpart to the cases above: with 30 rows and a sound first one the same builder's text
  // is accepted, and leftStretch needs no stat.
  EXPECT_NO_THROW(ChallengeTable::Parse(
      FileWith("{\"kind\": \"leftStretch\", \"goal\": 3, \"description\": \"x\"}"),
      "challenges.json"));
}
