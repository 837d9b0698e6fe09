#pragma once
// The picture of a cross-promotion banner. The banner names it by a local path the ad library
// wrote; the path comes from outside, so only a regular file inside the library's own cache
// folder, of a bounded size, is read.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace engine::ui {
class UiImage;
}

namespace game {

inline constexpr std::uintmax_t kMaxCrossPromoPictureBytes = 2 * 1024 * 1024;
inline constexpr int kMaxCrossPromoPictureSide = 2048;

// Null (with the reason in `why`) when the path leads outside `cacheFolder` (links resolved),
// the file is missing, too large, or not a picture.
std::shared_ptr<engine::ui::UiImage> LoadCrossPromoPicture(const std::string& path,
                                                           const std::filesystem::path& cacheFolder,
                                                           std::string* why = nullptr);

}  // namespace game
