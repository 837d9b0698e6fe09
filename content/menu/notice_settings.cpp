/*
 * Turns the notices file into one NoticeSettings value. Load and Parse differ only in where the
 * text comes from; both go through Read, where CarHint and ModeHint swap a configured key for an
 * owned key, a title and prices. Those two draw on GameContent and BoardSettings, so that data
 * must be available before a read.
 */
#include "content/menu/notice_settings.h"

#include <optional>

#include "content/game_content.h"
#include "content/menu/board_settings.h"
#include "engine/content/content_file.h"

namespace content {
namespace {

constexpr engine::ValueRange<int> kVersion{1, 1000000};

// The key must match a car exactly; it also becomes the hint's itemName, while the title joins
// maker and display name with a space.
PurchaseHint CarHint(engine::ContentObject& root) {
  const std::string key = root.NonEmptyString("carHint");
  for (const PlayerCarRecord& car : GameContent::playerCars()) {
    if (car.key == key)
      return {car.key, car.maker + " " + car.displayName, car.priceGold, car.priceSilver};
  }
  root.Fail("carHint", "expected the key of a car in cars.json");
  return {};
}

PurchaseHint ModeHint(engine::ContentObject& root) {
  const std::string name = root.NonEmptyString("modeHint");
  const BoardSettings& boards = BoardSettings::Instance();
  struct Mode {
    const char* name;
    const char* unlockKey;
    int gameMode;
    const BoardPrice* price;
  };
  const Mode modes[] = {
      {"challenges", "ChallengeModeUnlock", 2, &boards.challenges},
      {"policeChase", "PoliceChaseModeUnlock", 3, &boards.policeChase},
      {"racing", "RacingModeUnlock", 4, &boards.racing},
      {"timeTrial", "TimeTrailModeUnlock", 5, &boards.timeTrial},
  };
  for (const Mode& m : modes) {
    if (name == m.name) {
      // Game modes count from 1 and the cards from 0, so racing, mode 4, takes its title from
      // modes[3]. If the list is too short, the configured name serves as the title.
      const size_t card = static_cast<size_t>(m.gameMode - 1);
      std::string title = card < boards.modes.size() ? boards.modes[card].title : name;
      return {m.unlockKey, title, m.price->gold, m.price->silver};
    }
  }
  root.Fail("modeHint", "expected challenges, policeChase, racing or timeTrial");
  return {};
}

NoticeSettings Read(const engine::ContentFile& file) {
  NoticeSettings s;
  file.Read([&](engine::ContentObject& root) {
    root.Ignore("_units");
    s.versionCode = root.Int("versionCode", kVersion);
    s.newestVersionCode = root.Int("newestVersionCode", kVersion);
    s.car = CarHint(root);
    s.mode = ModeHint(root);
  });
  return s;
}

}  // namespace

NoticeSettings NoticeSettings::Load(const std::filesystem::path& file) {
  return Read(engine::ContentFile::Load(file));
}

NoticeSettings NoticeSettings::Parse(std::string_view text, std::string name) {
  return Read(engine::ContentFile::Parse(text, std::move(name)));
}

// Reads again when the data folder changes. The new values go into the same object, so references
// handed out earlier see them too.
const NoticeSettings& NoticeSettings::Current() {
  static std::optional<NoticeSettings> loaded;
  static std::filesystem::path from;
  if (!loaded || from != GameContent::dataDir()) {
    from = GameContent::dataDir();
    loaded = Load(from / kFileName);
  }
  return *loaded;
}

}  // namespace content
