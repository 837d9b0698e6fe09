#pragma once
// The UI's own picture: a white block for plain shapes and a few icons drawn in code (white
// with darker inner lines, so a sprite's colour tints them in two tones). Built once, on the
// CPU, so it needs no GL and no image files.
#include <memory>

#include "engine/ui/rect.h"
#include "engine/ui/ui_image.h"

namespace engine::ui {

enum class Icon { None, Coin, FuelCan, Star, Lock, Gear, Arrow, Pedal, Play, Plus, Share, Camera };

class IconAtlas {
 public:
  static IconAtlas& Get();
  static constexpr int kCell = 128;

  const UiImage& image() const { return *image_; }
  // Normalised picture coordinates (v down) of an icon's cell.
  Rect uvRect(Icon icon) const;
  // A point inside the white block, for untextured shapes.
  Vec2 whiteUv() const;

 private:
  IconAtlas();
  std::unique_ptr<UiImage> image_;
};

}  // namespace engine::ui
