#pragma once
// Pictures from files the game did not make (PNG, JPEG, ...), as RGBA images the UI can draw.
// The bytes come from outside: the picture's size is checked before a pixel is decoded.
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "engine/ui/ui_image.h"

namespace engine::ui {

// The picture in `bytes`, or null (with the reason in `why`, when given) when the bytes are not
// a picture or either side is longer than `maxSide` pixels.
std::shared_ptr<UiImage> DecodeImage(std::span<const uint8_t> bytes, int maxSide,
                                     std::string* why = nullptr);

}  // namespace engine::ui
