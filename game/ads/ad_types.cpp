/*
 * Turns the ad enums into the texts and numbers sent to the ad library, and checks the library's
 * cross-promotion message before the game uses it. The lookups keep no state. The message check
 * runs from cheap to costly: size, blankness, JSON syntax, then the members.
 */
#include "game/ads/ad_types.h"

#include <nlohmann/json.hpp>

namespace game {
namespace {

// Empty text counts as blank too, because the search then finds nothing.
bool Blank(const std::string& text) {
  return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

}  // namespace

const char* Name(TypeBanner type) {
  switch (type) {
    case TypeBanner::BANNER:
      return "BANNER";
    case TypeBanner::SMART_BANNER:
      return "SMART_BANNER";
    case TypeBanner::MEDIUM_BANNER:
      return "MEDIUM_BANNER";
  }
  // Reached only by a value that is no enumerator, such as a cast integer.
  return "BANNER";
}

const char* Name(BannerPosition position) {
  switch (position) {
    case BannerPosition::ATAS_FULL:
      return "ATAS_FULL";
    case BannerPosition::BAWAH_FULL:
      return "BAWAH_FULL";
    case BannerPosition::ATAS_KIRI:
      return "ATAS_KIRI";
    case BannerPosition::ATAS_TENGAH:
      return "ATAS_TENGAH";
    case BannerPosition::ATAS_KANAN:
      return "ATAS_KANAN";
    case BannerPosition::BAWAH_KIRI:
      return "BAWAH_KIRI";
    case BannerPosition::BAWAH_TENGAH:
      return "BAWAH_TENGAH";
    case BannerPosition::BAWAH_KANAN:
      return "BAWAH_KANAN";
  }
  return "BAWAH_TENGAH";
}

int OrientationNumber(GameOrientation orientation) {
  return orientation == GameOrientation::POTRAIT ? 1 : 2;
}

std::optional<CustomBanner> CustomBanner::FromJson(std::string_view json, std::string* why) {
  auto refuse = [why](const char* reason) -> std::optional<CustomBanner> {
    if (why) *why = reason;
    return std::nullopt;
  };
  if (json.size() > kMaxMessageBytes) return refuse("message too long");
  // Leaves `why` untouched, so a caller can tell an empty offer from a broken message.
  if (Blank(std::string(json))) return std::nullopt;
  // With exceptions turned off, bad syntax comes back as a discarded value instead of a throw.
  nlohmann::json parsed = nlohmann::json::parse(json, nullptr, false);
  if (parsed.is_discarded()) return refuse("not JSON");
  if (!parsed.is_object()) return refuse("not a JSON object");
  // Members that are absent or not text count as missing.
  bool tooLong = false;
  auto member = [&](const char* name) -> std::optional<std::string> {
    auto it = parsed.find(name);
    if (it == parsed.end() || !it->is_string()) return std::nullopt;
    const std::string& text = it->get_ref<const std::string&>();
    // Only noted here and refused after the reads, so an overlong optional desc also sinks the
    // banner.
    if (text.size() > kMaxMemberBytes) tooLong = true;
    return text;
  };
  std::optional<std::string> imgUrl = member("imgUrl");
  std::optional<std::string> title = member("title");
  std::optional<std::string> com = member("com");
  std::optional<std::string> id = member("id");
  std::optional<std::string> desc = member("desc");
  if (tooLong) return refuse("a member is too long");
  if (!imgUrl || Blank(*imgUrl)) return refuse("no picture address");
  // An empty title passes; it only has to be present as text.
  if (!title) return refuse("no title");
  if (!com || Blank(*com)) return refuse("no store identifier");
  return CustomBanner{id.value_or(""), *com, *title, desc.value_or(""), *imgUrl};
}

}  // namespace game
