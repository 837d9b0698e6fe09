#pragma once
// The credits panel's settings, read from data/credits.json: the seven pages it opens and the
// gold paid for the first visit of each social page.
#include <filesystem>
#include <string>
#include <string_view>

namespace content {

struct CreditsSettings {
  std::string web, twitter, facebook, youtube, privacyPolicy, moreGames, rateUs;
  int facebookReward = 0, twitterReward = 0, youtubeReward = 0;

  static constexpr const char* kFileName = "credits.json";

  // A bad file throws engine::ContentError naming the file and the field.
  static CreditsSettings Load(const std::filesystem::path& file);
  static CreditsSettings Parse(std::string_view text, std::string name);
  // The game's file in the data folder in use, read once.
  static const CreditsSettings& Current();
};

}  // namespace content
