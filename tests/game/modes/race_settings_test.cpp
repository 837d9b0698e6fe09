/*
 * Checks that the game's own race file loads with ten races of rising speed, and that a faulty
 * file is refused with an error naming the file and the field. Race and File put together JSON
 * text that is valid by default, so each bad case changes one thing.
 */
#include "content/modes/race_settings.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/content/content_error.h"

namespace {

using content::RaceSettings;

std::string Race(const std::string& model = "sedan",
                 const std::string& easing = "[0.1, 0.2, 0.3, 0.4]") {
  return R"({"title": "T", "description": "D", "opponent": {"model": ")" + model +
         R"(", "paint": [1, 0, 0], "rimStyle": 1, "targetSpeed": 50, "easing": )" + easing + "}}";
}

std::string File(int races, const std::string& odd = Race(),
                 const std::string& traffic = R"(["Sedan"])") {
  std::string list;
  // Only the last race takes the odd text, so with ten races a bad value has to be reported under
  // races[9].
  for (int i = 0; i < races; ++i) list += (i ? "," : "") + (i == races - 1 ? odd : Race());
  return R"({"timeTrial": {"startTime": 60, "baseGap": 1000}, "raceTraffic": )" + traffic +
         R"(, "races": [)" + list + "]}";
}

TEST(RaceSettings, TheGamesFileHasTenRacesGettingFaster) {
  const RaceSettings s = RaceSettings::ReadFile(std::string(OVERTAKE_DATA_DIR) + "/races.json");
  ASSERT_EQ(s.races.size(), 10u);
  // Race(n) counts from 1, unlike the zero-based index in the error's field.
  for (int n = 2; n <= 10; ++n)
    EXPECT_GT(s.Race(n).opponent.targetSpeed, s.Race(n - 1).opponent.targetSpeed) << "race " << n;
  EXPECT_GT(s.timeTrialStartTime, 0.0f);
}

struct BadCase {
  std::string text;
  std::string field;  // where the message must point
};

TEST(RaceSettings, ABadFileNamesTheFileAndTheField) {
  const BadCase cases[] = {
      {File(9), "races"},
      {File(10, Race("spaceship")), "races[9].opponent.model"},
      {File(10, Race("sedan", "[0.1, 0.2, 0.3]")), "races[9].opponent.easing"},
      {File(10, Race("sedan", "[0.1, 0.2, 0.3, 40]")), "races[9].opponent.easing"},
      {File(10, Race(), R"(["Hovercraft"])"), "raceTraffic"},
  };
  for (const BadCase& c : cases) {
    try {
      RaceSettings::Parse(c.text, "races.json");
      // Reached only when Parse returns without throwing.
      ADD_FAILURE() << "accepted a file with a bad " << c.field;
    } catch (const engine::ContentError& e) {
      EXPECT_EQ(e.File(), "races.json");
      // A substring is enough, so the reported field may carry more detail than the table.
      EXPECT_NE(e.Field().find(c.field), std::string::npos) << e.what();
    }
  }
  // The same builders with nothing changed are accepted, so the refusals above come from the
  // altered value.
  EXPECT_NO_THROW(RaceSettings::Parse(File(10), "races.json"));
}

}  // namespace
