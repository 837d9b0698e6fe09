/*
 * Compares the shipped bonus calendar with the car days the game itself reports, then damages one
 * list at a time and expects a ContentError naming file and field.
 */
#include "content/meta/daily_bonus_table.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/content/content_error.h"
#include "game/meta/gui_daily_bonus.h"

using content::DailyBonusTable;

namespace {

std::string ShippedText() {
  std::ifstream in(std::string(OVERTAKE_DATA_DIR) + "/daily_bonus.json");
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(DailyBonusTableTest, TheShippedCalendarPaysCoinsOnEveryDayButTheCarDays) {
  DailyBonusTable t = DailyBonusTable::Parse(ShippedText(), "daily_bonus.json");
  ASSERT_EQ(t.gold.size(), 30u);
  for (int i = 0; i < DailyBonusTable::kDays; ++i) {
    SCOPED_TRACE(i);
    const bool carDay = game::GUI_DailyBonus::CarOfDay(i) != nullptr;
    // Comparing two booleans checks both directions: a car day must pay no gold, and a day without
    // a car must pay some.
    EXPECT_EQ(t.gold[static_cast<size_t>(i)] > 0, !carDay);
    EXPECT_EQ(t.silver[static_cast<size_t>(i)] > 0, !carDay);
  }
}

TEST(DailyBonusTableTest, ABadListNamesTheFileAndTheField) {
  // The second row drops the first silver entry, so the text is still valid JSON but the list is
  // one day short.
  struct Case {
    const char *from, *to, *field;
  } cases[] = {
      {"\"gold\": [250,", "\"gold\": [-250,", "gold"},
      {"\"silver\": [2,", "\"silver\": [", "silver"},
  };
  const std::string text = ShippedText();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    std::string bad = text;
    size_t at = bad.find(c.from);
    ASSERT_NE(at, std::string::npos) << c.from;
    bad.replace(at, std::string(c.from).size(), c.to);
    try {
      DailyBonusTable::Parse(bad, "daily_bonus.json");
      ADD_FAILURE() << "accepted";
    } catch (const engine::ContentError& e) {
      EXPECT_EQ(e.File(), "daily_bonus.json");
      // A substring is enough, so the field may also carry an index.
      EXPECT_NE(e.Field().find(c.field), std::string::npos) << e.what();
    }
  }
}

}  // namespace
