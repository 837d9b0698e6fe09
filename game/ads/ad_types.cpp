#include "game/ads/ad_types.h"

#include <nlohmann/json.hpp>

namespace game {
namespace {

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

std::optional<CustomBanner> CustomBanner::FromJson(std::string_view json) {
  if (Blank(std::string(json))) return std::nullopt;
  nlohmann::json parsed = nlohmann::json::parse(json, nullptr, false);
  if (parsed.is_discarded() || !parsed.is_object()) return std::nullopt;
  // Members that are absent or not text count as missing.
  auto member = [&](const char* name) -> std::optional<std::string> {
    auto it = parsed.find(name);
    if (it == parsed.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
  };
  std::optional<std::string> imgUrl = member("imgUrl");
  std::optional<std::string> title = member("title");
  std::optional<std::string> com = member("com");
  if (!imgUrl || Blank(*imgUrl) || !title || !com || Blank(*com)) return std::nullopt;
  return CustomBanner{member("id").value_or(""), *com, *title, member("desc").value_or(""),
                      *imgUrl};
}

}  // namespace game
