// Inputs the content fuzzer found that escaped the reader as something other than a
// ContentError (and so ended the game without a message).
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/content/content_error.h"
#include "engine/content/content_file.h"

namespace engine {
namespace {

// What the reader says about the file, with every field read as a whole number.
ContentError ErrorFor(const std::string& text) {
  try {
    ContentFile::Parse(text, "data/tuning.json").Read([](ContentObject& root) {
      for (const std::string& name : root.FieldNames()) root.Int(name);
    });
  } catch (const ContentError& e) {
    return e;
  }
  ADD_FAILURE() << "no error for: " << text;
  return ContentError("", "", "none");
}

TEST(ContentFuzzCasesTest, ANumberTooLargeForADoubleIsMalformedJson) {
  for (const char* number : {"1e400", "-1e400", "9999999999999999e99999999999999"}) {
    const ContentError error =
        ErrorFor(std::string("{\"minimumSpeedForGainScore\": ") + number + "}");
    EXPECT_EQ(error.File(), "data/tuning.json");
    const std::string what = error.what();
    EXPECT_NE(what.find("malformed JSON: number overflow"), std::string::npos) << what;
    EXPECT_EQ(what.find("json.exception"), std::string::npos) << what;
  }
}

// A long text in the wrong place is quoted shortened; the cut used to fall inside a character.
TEST(ContentFuzzCasesTest, AShortenedQuoteNeverSplitsACharacter) {
  for (const std::string character : {"\xC3\xA9", "\xE2\x82\xAC", "\xF0\x9F\x9A\x97"}) {
    for (std::size_t before = 36; before <= 40; ++before) {
      const std::string value = std::string(before, 'a') + character + "tail of the text";
      const ContentError error = ErrorFor("{\"minimumSpeedForGainScore\": \"" + value + "\"}");
      EXPECT_EQ(error.Field(), "minimumSpeedForGainScore");
      const std::string problem = error.Problem();
      EXPECT_NE(problem.find("\"..."), std::string::npos) << problem;
      // The message is whole UTF-8: writing it as JSON would throw otherwise.
      EXPECT_NO_THROW((void)nlohmann::json(problem).dump()) << before;
    }
  }
}

}  // namespace
}  // namespace engine
