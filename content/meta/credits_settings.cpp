/*
 * Reads the credits screen's links and rewards into a CreditsSettings and keeps the one for the
 * data folder in use. Load and Parse both go through Read, which checks each address with Link and
 * each reward against kReward.
 */
#include "content/meta/credits_settings.h"

#include <optional>

#include "content/game_content.h"
#include "engine/content/content_file.h"
#include "engine/platform/platform_services.h"

namespace content {
namespace {

// Zero is allowed and means a visit pays nothing; a negative reward is refused.
constexpr engine::ValueRange<int> kReward{0, 100000};

// Checks the address while the file is read, so a link of the wrong kind is reported with its
// field name and not first noticed when a player clicks the button.
std::string Link(engine::ContentObject& links, const char* name) {
  std::string address = links.NonEmptyString(name);
  if (!engine::PlatformServices::IsOpenableUrl(address))
    links.Fail(name, "expected an http, https or market:// address");
  return address;
}

CreditsSettings Read(const engine::ContentFile& file) {
  CreditsSettings s;
  file.Read([&](engine::ContentObject& root) {
    root.Ignore("_units");
    root.Object("links", [&](engine::ContentObject& links) {
      s.web = Link(links, "web");
      s.twitter = Link(links, "twitter");
      s.facebook = Link(links, "facebook");
      s.youtube = Link(links, "youtube");
      s.privacyPolicy = Link(links, "privacyPolicy");
      s.moreGames = Link(links, "moreGames");
      s.rateUs = Link(links, "rateUs");
    });
    root.Object("rewards", [&](engine::ContentObject& rewards) {
      s.facebookReward = rewards.Int("facebook", kReward);
      s.twitterReward = rewards.Int("twitter", kReward);
      s.youtubeReward = rewards.Int("youtube", kReward);
    });
  });
  return s;
}

}  // namespace

CreditsSettings CreditsSettings::Load(const std::filesystem::path& file) {
  return Read(engine::ContentFile::Load(file));
}

CreditsSettings CreditsSettings::Parse(std::string_view text, std::string name) {
  return Read(engine::ContentFile::Parse(text, std::move(name)));
}

const CreditsSettings& CreditsSettings::Current() {
  static std::optional<CreditsSettings> loaded;
  static std::filesystem::path from;
  // Loads on the first call and again when the data folder differs from the remembered one; other
  // calls return the stored settings.
  if (!loaded || from != GameContent::dataDir()) {
    from = GameContent::dataDir();
    loaded = Load(from / kFileName);
  }
  return *loaded;
}

}  // namespace content
