#pragma once
// What the game and the ad library say to each other: banner kinds and places, the screen
// orientation, and the cross-promotion banner the library offers.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace game {

enum class TypeBanner { BANNER = 0, SMART_BANNER = 1, MEDIUM_BANNER = 2 };

// ATAS is the top of the screen, BAWAH the bottom; KIRI left, TENGAH centre, KANAN right.
enum class BannerPosition {
  ATAS_FULL = 0,
  BAWAH_FULL = 1,
  ATAS_KIRI = 2,
  ATAS_TENGAH = 3,
  ATAS_KANAN = 4,
  BAWAH_KIRI = 5,
  BAWAH_TENGAH = 6,
  BAWAH_KANAN = 7,
};

enum class GameOrientation { POTRAIT = 0, LANDSCAPE = 1 };

// The names the library expects ("SMART_BANNER", "BAWAH_TENGAH").
const char* Name(TypeBanner type);
const char* Name(BannerPosition position);
// The number the library expects: 1 portrait, 2 landscape.
int OrientationNumber(GameOrientation orientation);

struct CustomBanner {
  std::string id;
  std::string com;  // the promoted app's store identifier
  std::string title;
  std::string desc;
  std::string imgUrl;

  // The library's messages come from outside the game: anything longer than these is refused
  // rather than carried into labels, paths and addresses.
  static constexpr std::size_t kMaxMessageBytes = 16 * 1024;
  static constexpr std::size_t kMaxMemberBytes = 2048;

  // The banner in a library message, or nothing when the message is blank, not JSON, too long,
  // or lacks a picture address, a title or a store identifier. `why` (when given) says what was
  // wrong with a message that was not blank.
  static std::optional<CustomBanner> FromJson(std::string_view json, std::string* why = nullptr);
};

}  // namespace game
