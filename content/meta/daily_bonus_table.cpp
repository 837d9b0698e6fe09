/*
 * Builds the daily bonus table from a file or from text through the shared Read, and keeps the one
 * for the data folder in use.
 */
#include "content/meta/daily_bonus_table.h"

#include <optional>

#include "content/game_content.h"
#include "engine/content/content_file.h"

namespace content {
namespace {

// A day never costs the player; the upper end only catches a slipped digit.
constexpr engine::ValueRange<int> kAmount{0, 1000000};

DailyBonusTable Read(const engine::ContentFile& file) {
  DailyBonusTable table;
  file.Read([&](engine::ContentObject& root) {
    root.Ignore("_units");
    // Used as both the least and the greatest length, so gold and silver must each have exactly
    // thirty entries and one day index fits both.
    const engine::ValueRange<int> days{DailyBonusTable::kDays, DailyBonusTable::kDays};
    table.gold = root.Ints("gold", kAmount, days);
    table.silver = root.Ints("silver", kAmount, days);
  });
  return table;
}

}  // namespace

DailyBonusTable DailyBonusTable::Load(const std::filesystem::path& file) {
  return Read(engine::ContentFile::Load(file));
}

DailyBonusTable DailyBonusTable::Parse(std::string_view text, std::string name) {
  return Read(engine::ContentFile::Parse(text, std::move(name)));
}

const DailyBonusTable& DailyBonusTable::Current() {
  static std::optional<DailyBonusTable> loaded;
  static std::filesystem::path from;
  // The path is compared on each call, so a change of data folder leads to a new load without a
  // separate reset.
  if (!loaded || from != GameContent::dataDir()) {
    from = GameContent::dataDir();
    loaded = Load(from / kFileName);
  }
  return *loaded;
}

}  // namespace content
