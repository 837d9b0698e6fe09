/*
 * Feeds the shipped credits JSON to the parser, first unchanged and then with one fragment
 * replaced by a bad value. A bad value has to surface as a ContentError carrying the file name
 * handed to Parse and the dotted path of the field.
 */
#include "content/meta/credits_settings.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/content/content_error.h"

using content::CreditsSettings;
using engine::ContentError;

namespace {

std::string ShippedText() {
  std::ifstream in(std::string(OVERTAKE_DATA_DIR) + "/credits.json");
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(CreditsSettingsTest, TheShippedFileHasSevenOpenablePagesAndThreeRewards) {
  CreditsSettings s = CreditsSettings::Parse(ShippedText(), "credits.json");
  for (const std::string* link :
       {&s.web, &s.twitter, &s.facebook, &s.youtube, &s.privacyPolicy, &s.moreGames, &s.rateUs})
    EXPECT_FALSE(link->empty());
  EXPECT_GT(s.facebookReward, 0);
  EXPECT_GT(s.twitterReward, 0);
  EXPECT_GT(s.youtubeReward, 0);
}

TEST(CreditsSettingsTest, ABadFieldNamesTheFileAndTheField) {
  struct Case {
    // Each from text must occur in the shipped file exactly, spacing included, or the find below
    // ends the whole test. The first row changes only the scheme: the rest of the address follows
    // the # and the JSON stays well formed.
    const char *from, *to, *field;
  } cases[] = {
      {"\"web\": \"https://", "\"web\": \"file:///etc/passwd#", "links.web"},
      {"\"moreGames\": \"https://overtake-game.example/games\"", "\"moreGames\": \"\"",
       "links.moreGames"},
      {"\"youtube\": 500", "\"youtube\": -5", "rewards.youtube"},
      {"\"twitter\": 500", "\"twitter\": \"lots\"", "rewards.twitter"},
  };
  const std::string text = ShippedText();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    std::string bad = text;
    size_t at = bad.find(c.from);
    ASSERT_NE(at, std::string::npos) << c.from;
    bad.replace(at, std::string(c.from).size(), c.to);
    try {
      CreditsSettings::Parse(bad, "credits.json");
      ADD_FAILURE() << "accepted";
    } catch (const ContentError& e) {
      EXPECT_EQ(e.File(), "credits.json");
      EXPECT_EQ(e.Field(), c.field) << e.what();
    }
  }
}

}  // namespace
