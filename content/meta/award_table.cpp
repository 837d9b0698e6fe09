/*
 * Turns award payouts from a file or from text into an AwardTable, and keeps the table of the data
 * folder in use. Load and Parse differ only in where the content comes from; both hand it to Read.
 */
#include "content/meta/award_table.h"

#include <optional>

#include "content/game_content.h"
#include "engine/content/content_file.h"

namespace content {
namespace {

// No award costs the player; the upper end only catches a slipped digit.
constexpr engine::ValueRange<int> kAmount{0, 1000000};

AwardTable Read(const engine::ContentFile& file) {
  AwardTable table;
  file.Read([&](engine::ContentObject& root) {
    root.Ignore("_units");
    auto list = [&](const char* name, int count) {
      // The least and greatest length are the same, so a challenge list of 29 or 31 amounts is
      // refused.
      return root.Ints(name, kAmount, engine::ValueRange<int>{count, count});
    };
    table.challengeSilver = list("challengeSilver", AwardTable::kChallengeAwards);
    table.challengeGold = list("challengeGold", AwardTable::kChallengeAwards);
    table.raceGold = list("raceGold", AwardTable::kRaceAwards);
  });
  return table;
}

}  // namespace

AwardTable AwardTable::Load(const std::filesystem::path& file) {
  return Read(engine::ContentFile::Load(file));
}

AwardTable AwardTable::Parse(std::string_view text, std::string name) {
  return Read(engine::ContentFile::Parse(text, std::move(name)));
}

const AwardTable& AwardTable::Current() {
  static std::optional<AwardTable> loaded;
  static std::filesystem::path from;
  // A new folder's table replaces the old one in the same object, so references handed out earlier
  // show the new amounts.
  if (!loaded || from != GameContent::dataDir()) {
    from = GameContent::dataDir();
    loaded = Load(from / kFileName);
  }
  return *loaded;
}

}  // namespace content
