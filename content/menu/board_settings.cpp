/*
 * Turns the boards' JSON into a BoardSettings value. Instance, LoadFrom and Parse all go through
 * Read, which checks list lengths and price ranges as it copies the fields out. The first two
 * share one process-wide optional, which Parse leaves alone. LoadFrom has to run before the first
 * Instance if the default file is not to be read.
 */
#include "content/menu/board_settings.h"

#include <optional>

#include "content/game_content.h"
#include "engine/content/content_file.h"

namespace content {
namespace {

constexpr engine::ValueRange<int> kCoins{0, 10000000};

BoardSettings Read(const engine::ContentFile& file) {
  BoardSettings s;
  file.Read([&](engine::ContentObject& root) {
    root.Ignore("_units");
    // Equal bounds demand exactly `count` cards, so the modes must number six. A title must not be
    // empty; the goal is not held to that.
    auto cards = [&](const char* name, int count, std::vector<BoardCard>& out) {
      root.Objects(
          name,
          [&](engine::ContentObject& o, std::size_t) {
            out.push_back({o.NonEmptyString("title"), o.String("goal")});
          },
          engine::ValueRange<int>{count, count});
    };
    cards("modes", BoardSettings::kModes, s.modes);
    root.Object("prices", [&](engine::ContentObject& prices) {
      auto price = [&](const char* name, BoardPrice& out) {
        prices.Object(name, [&](engine::ContentObject& p) {
          out.gold = p.Int("gold", kCoins);
          out.silver = p.Int("silver", kCoins);
        });
      };
      price("challenges", s.challenges);
      price("policeChase", s.policeChase);
      price("racing", s.racing);
      price("timeTrial", s.timeTrial);
      price("environment2", s.environment2);
    });
    cards("environments", BoardSettings::kEnvironments, s.environments);
    // One range for both lists keeps them at 30 entries each, so an index means the same challenge
    // in both.
    constexpr engine::ValueRange<int> kThirty{BoardSettings::kChallenges,
                                              BoardSettings::kChallenges};
    s.challengeTitles = root.Strings("challengeTitles", kThirty);
    s.challengeProgress = root.Floats("challengeProgress", {0.0f, 1.0f}, kThirty);
  });
  return s;
}

std::optional<BoardSettings>& Loaded() {
  static std::optional<BoardSettings> settings;
  return settings;
}

}  // namespace

const BoardSettings& BoardSettings::Instance() {
  if (!Loaded()) Loaded() = Read(engine::ContentFile::Load(GameContent::dataDir() / kFileName));
  return *Loaded();
}

void BoardSettings::LoadFrom(const std::filesystem::path& file) {
  // Read finishes before the assignment, so if it throws, the settings loaded earlier stay as they
  // were.
  Loaded() = Read(engine::ContentFile::Load(file));
}

BoardSettings BoardSettings::Parse(std::string_view text, const std::string& name) {
  return Read(engine::ContentFile::Parse(text, name));
}

}  // namespace content
