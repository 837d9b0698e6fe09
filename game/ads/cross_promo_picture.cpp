/*
 * Loads a banner's picture from disk through a chain of checks that stops at the first failure.
 * Both paths are resolved before they are compared, the size is bounded before any buffer is
 * allocated, and decoding comes last with its own limit on the side length. A failure returns null
 * and leaves its reason in `why` when the caller passed one.
 */
#include "game/ads/cross_promo_picture.h"

#include <algorithm>
#include <fstream>
#include <system_error>
#include <vector>

#include "engine/ui/image_decode.h"

namespace game {
namespace {

// Whether `path` is `folder` or lies below it; both already resolved.
bool Inside(const std::filesystem::path& path, const std::filesystem::path& folder) {
  auto p = path.begin();
  // Compares whole path components, not text: with folder /a/cache, the file /a/cache2/x.png fails
  // at "cache2", though a plain prefix test would accept it.
  for (auto f = folder.begin(); f != folder.end(); ++f, ++p) {
    if (f->empty()) continue;  // a trailing separator
    if (p == path.end() || *p != *f) return false;
  }
  return true;
}

}  // namespace

std::shared_ptr<engine::ui::UiImage> LoadCrossPromoPicture(const std::string& path,
                                                           const std::filesystem::path& cacheFolder,
                                                           std::string* why) {
  auto refuse = [why](const char* reason) -> std::shared_ptr<engine::ui::UiImage> {
    if (why) *why = reason;
    return nullptr;
  };
  if (cacheFolder.empty()) return refuse("no cache folder is set");
  const std::filesystem::path file(path);
  if (!file.is_absolute()) return refuse("not an absolute path");
  // The error_code overloads report a missing path here instead of throwing.
  std::error_code ec;
  const std::filesystem::path folder = std::filesystem::canonical(cacheFolder, ec);
  if (ec) return refuse("the cache folder does not exist");
  // Resolved first: a link or ".." inside the folder may still lead out of it.
  const std::filesystem::path resolved = std::filesystem::canonical(file, ec);
  if (ec) return refuse("no such file");
  // Inside also accepts the folder itself, hence the second test.
  if (!Inside(resolved, folder) || resolved == folder) return refuse("outside the cache folder");
  if (!std::filesystem::is_regular_file(resolved, ec)) return refuse("not a file");
  const std::uintmax_t size = std::filesystem::file_size(resolved, ec);
  if (ec || size == 0) return refuse("empty file");
  if (size > kMaxCrossPromoPictureBytes) return refuse("file too large");
  std::ifstream in(resolved, std::ios::binary);
  std::vector<uint8_t> bytes(static_cast<size_t>(size));
  // Reading fewer bytes than `size`, as when the file shrank meanwhile, counts as failure.
  if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size)))
    return refuse("the file could not be read");
  std::string decodeWhy;
  auto image = engine::ui::DecodeImage(bytes, kMaxCrossPromoPictureSide, &decodeWhy);
  if (!image && why) *why = decodeWhy;
  return image;
}

}  // namespace game
