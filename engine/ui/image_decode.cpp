/*
 * Refuses bytes in order of cost: by length, then by header, then by picture size, and only then
 * decodes and copies into a shared image.
 */
#include "engine/ui/image_decode.h"

#include <stb_image.h>

#include <climits>
#include <cstring>

namespace engine::ui {

std::shared_ptr<UiImage> DecodeImage(std::span<const uint8_t> bytes, int maxSide,
                                     std::string* why) {
  auto refuse = [why](const char* reason) -> std::shared_ptr<UiImage> {
    if (why) *why = reason;
    return nullptr;
  };
  // stb_image takes the length as an int, so larger inputs are refused before the cast.
  if (bytes.empty() || bytes.size() > static_cast<size_t>(INT_MAX)) return refuse("no picture");
  const int length = static_cast<int>(bytes.size());
  int w = 0, h = 0, n = 0;
  if (!stbi_info_from_memory(bytes.data(), length, &w, &h, &n)) return refuse("not a picture");
  if (w <= 0 || h <= 0 || w > maxSide || h > maxSide) return refuse("picture too large");
  // Asks for four channels whatever the file holds; n still reports the file's own count.
  stbi_uc* pixels = stbi_load_from_memory(bytes.data(), length, &w, &h, &n, 4);
  if (!pixels) return refuse("not a picture");
  auto image = std::make_shared<UiImage>(w, h, 4);
  std::memcpy(image->mutablePixels().data(), pixels, static_cast<size_t>(w) * h * 4);
  stbi_image_free(pixels);
  image->MarkChanged();
  return image;
}

}  // namespace engine::ui
