#include "game/ads/banner_sizer.h"

#include "engine/core/game_object.h"
#include "engine/core/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/widget.h"

namespace game {

BannerSizer::Layout BannerSizer::Compute(BannerPosition position, int W, int H) {
  Layout out;
  // Whole factors only, halves to the even neighbour, as the library scales its banners.
  int kW = engine::Mathf::RoundToInt(static_cast<float>(W) / 800.0f);
  int kH = engine::Mathf::RoundToInt(static_cast<float>(H) / 480.0f);
  out.w = 320 * kW;
  out.h = 50 * kH;
  const int w = out.w;
  const int h = out.h;
  auto at = [&out](int x, int y) {
    out.moves = true;
    out.local = {static_cast<float>(x), static_cast<float>(y)};
  };
  // Integer halves, so an odd screen size puts the banner on whole pixels.
  switch (position) {
    case BannerPosition::ATAS_TENGAH:
      at(0, H / 2 - h / 2);
      break;
    case BannerPosition::BAWAH_TENGAH:
      at(0, h / 2 - H / 2);
      break;
    case BannerPosition::ATAS_KIRI:
      at(w / 2 - W / 2, H / 2 - h / 2);
      break;
    case BannerPosition::ATAS_KANAN:
      at(W / 2 - w / 2, H / 2 - h / 2);
      break;
    case BannerPosition::BAWAH_KIRI:
      at(w / 2 - W / 2, h / 2 - H / 2);
      break;
    case BannerPosition::BAWAH_KANAN:
      at(W / 2 - w / 2, h / 2 - H / 2);
      break;
    case BannerPosition::ATAS_FULL:
    case BannerPosition::BAWAH_FULL:
      break;
  }
  return out;
}

void BannerSizer::Start() {
  const int W = engine::Screen::width;
  const int H = engine::Screen::height;
  // The canvas works in screen pixels.
  if (auto* canvas = GetComponent<engine::ui::Canvas>()) {
    canvas->referenceResolution = {static_cast<float>(W), static_cast<float>(H)};
  }
  // Size and place for this banner position and this screen.
  Layout layout = Compute(position, W, H);
  if (transform().childCount() == 0) return;
  engine::Transform* child = transform().children().front();
  // Only a standard banner takes the computed size.
  if (typeBanner == TypeBanner::BANNER) {
    if (auto* widget = child->gameObject().GetComponent<engine::ui::Widget>()) {
      widget->sizeDelta = {static_cast<float>(layout.w), static_cast<float>(layout.h)};
    }
  }
  // Moved only where the position asks for it.
  if (layout.moves) {
    engine::Vec3 p = child->localPosition();
    child->SetLocalPosition({layout.local.x, layout.local.y, p.z});
  }
}

}  // namespace game
