/*
 * Maps resource names to prefabs that draw test ads in place of real ones. Each prefab is a
 * closure, so building the map creates no objects; the drawing happens when a prefab is called
 * with a scene. Banner serves all the strips and the rectangle and measures the screen at that
 * moment, while interstitials and rewarded ads share FullScreenCard and differ in their texts and
 * orientation.
 */
#include "content/ads/dummy_ad_pictures.h"

#include <algorithm>

#include "content/widgets/ui_builder.h"
#include "content/widgets/ui_style.h"
#include "engine/core/game_object.h"
#include "engine/core/screen.h"
#include "game/ads/ads_sampler_controller.h"
#include "game/ads/banner_sizer.h"

namespace content::ads {
namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec4;
using game::BannerPosition;
using game::TypeBanner;

constexpr Vec4 kCard{0.96f, 0.97f, 1.0f, 1.0f};
constexpr Vec4 kCardText{0.1f, 0.12f, 0.18f, 1.0f};
constexpr Vec4 kBackdrop{0.0f, 0.0f, 0.0f, 0.62f};

// The small amber "AD" tag every test ad carries, so nobody mistakes it for the game.
void AdBadge(ui::UiBuilder& ui, GameObject& parent, Vec2 anchor, Vec2 position, float height) {
  // All measures follow from the height: 40 gives a plate 64 by 40 with corner radius 10 and text
  // of size 32.
  auto& badge =
      ui.Plate("Badge", parent, anchor, position, {height * 1.6f, height}, style::kAccent);
  badge.cornerRadius = height * 0.25f;
  badge.shadow.enabled = false;
  auto& text = ui.Text("BadgeText", badge.gameObject(), {0.5f, 0.5f}, {0, 0},
                       {height * 1.6f, height}, "AD", height * 0.8f, "display");
  text.color = kCardText;
  text.effect = engine::ui::TextEffect::None;
}

// A banner: its canvas works in screen pixels (the sizer sets that), so the strip is laid out
// for the screen it is made on, at the size the sizer will give it.
engine::Prefab Banner(TypeBanner type, BannerPosition position) {
  // Type and position are copied into the closure, which outlives this call inside the map.
  return [type, position](engine::Scene& scene) -> GameObject& {
    ui::UiBuilder ui(scene);
    GameObject& canvas = ui.Canvas("Banner");
    // An ad network's views keep their own size whatever the game's UI scale.
    canvas.GetComponent<engine::ui::Canvas>()->minimumSize = {1280.0f, 720.0f};
    auto& sizer = canvas.AddComponent<game::BannerSizer>();
    sizer.typeBanner = type;
    sizer.position = position;

    auto fit = game::BannerSizer::Compute(position, engine::Screen::width, engine::Screen::height);
    // k is the scale against a strip 50 high. If fit.h is 100, k is 2 and the rectangle below
    // becomes 600 by 500.
    const float k = static_cast<float>(fit.h) / 50.0f;
    Vec2 size{static_cast<float>(fit.w), static_cast<float>(fit.h)};
    std::string caption = "Test Ad \u00b7 320\u00d750";
    if (type == TypeBanner::MEDIUM_BANNER) {
      size = {300.0f * k, 250.0f * k};
      caption = "Test Ad \u00b7 300\u00d7250";
    } else if (type == TypeBanner::SMART_BANNER) {
      caption = "Test Ad \u00b7 Smart banner";
    }
    // Every kind starts centred at its computed size; the smart banner and the rectangle then
    // replace that placement below, and a plain banner leaves it to the sizer.
    auto& strip = ui.Plate("Ad", canvas, {0.5f, 0.5f}, {0, 0}, size, kCard);
    strip.cornerRadius = std::min(style::kCorner, size.y * 0.2f);
    engine::ui::Widget& w = *strip.GetComponent<engine::ui::Widget>();
    w.raycastTarget = true;
    // Full-width strips and the rectangle are not moved by the sizer: they anchor themselves.
    bool top = position == BannerPosition::ATAS_FULL;
    if (type == TypeBanner::SMART_BANNER) {
      // The anchors span the canvas from side to side and the width delta is 0, so the strip is as
      // wide as the canvas whatever fit.w was. Anchor and pivot share the same edge, top for
      // ATAS_FULL and bottom otherwise, so the height extends inwards from it.
      w.SetAnchors({0.0f, top ? 1.0f : 0.0f}, {1.0f, top ? 1.0f : 0.0f});
      w.pivot = {0.5f, top ? 1.0f : 0.0f};
      w.sizeDelta = {0.0f, size.y};
      strip.cornerRadius = 0.0f;
    } else if (type == TypeBanner::MEDIUM_BANNER) {
      // The rectangle hangs on the bottom centre with a gap of 24 units times k, for example 48
      // pixels when k is 2.
      w.SetPointAnchor({0.5f, 0.0f}, size);
      w.pivot = {0.5f, 0.0f};
      w.SetAnchoredPosition({0.0f, 24.0f * k});
    }
    GameObject& face = strip.gameObject();
    // Text size comes from the strip height fit.h, not size.y, so the rectangle's text does not
    // grow with its five times greater height. A fit.h of 100 gives 42.
    const float line = fit.h * 0.42f;
    if (type == TypeBanner::MEDIUM_BANNER) {
      // In the rectangle the badge sits in the top left corner, clear of the caption; in a strip
      // it shares the caption's row, which is why only strips shift their text to the right.
      AdBadge(ui, face, {0.0f, 1.0f}, {line * 1.2f, -line * 0.9f}, line * 0.9f);
    } else {
      AdBadge(ui, face, {0.0f, 0.5f}, {line * 1.2f, 0}, line * 0.9f);
    }
    const float shift = type == TypeBanner::MEDIUM_BANNER ? 0.0f : line * 0.6f;
    auto& text = ui.Text("Text", face, {0.5f, 0.5f}, {shift, 0},
                         {std::max(size.x - line * 3.0f, line), size.y}, caption, line, "bold");
    text.color = kCardText;
    text.effect = engine::ui::TextEffect::None;
    return canvas;
  };
}

// A full-screen card over a dark plate that keeps touches off the game beneath.
GameObject& FullScreenCard(engine::Scene& scene, bool landscape, const std::string& heading,
                           const std::string& detail, const std::string& line) {
  ui::UiBuilder ui(scene);
  GameObject& canvas = ui.Canvas("FullScreenAd");
  auto& c = *canvas.GetComponent<engine::ui::Canvas>();
  c.minimumSize = {1280.0f, 720.0f};  // as the network's own view: not grown by the UI scale
  // The 720-unit short side is the one matched, height in landscape and width in portrait. The
  // card measures 600 along it, which leaves 60 units free at each end of the reference size.
  c.referenceResolution = landscape ? Vec2{1280.0f, 720.0f} : Vec2{720.0f, 1280.0f};
  c.matchWidthOrHeight = landscape ? 1.0f : 0.0f;
  auto& backdrop = ui.Fill("Backdrop", canvas);
  backdrop.raycastTarget = true;
  backdrop.gameObject().AddComponent<engine::ui::Sprite>().color = kBackdrop;

  // The library's pictures are 1024 × 768 (or turned); the card keeps that shape.
  Vec2 size = landscape ? Vec2{800.0f, 600.0f} : Vec2{600.0f, 800.0f};
  auto& card = ui.Plate("Ad", canvas, {0.5f, 0.5f}, {0, 0}, size, kCard);
  GameObject& face = card.gameObject();
  // 24 units stay free on each side of the header: it is 752 wide on the landscape card and 552 on
  // the portrait one.
  auto& bar = ui.Plate("Header", face, {0.5f, 1.0f}, {0, -60}, {size.x - 48, 72}, style::kPlate);
  bar.shadow.enabled = false;
  bar.cornerRadius = 12.0f;
  AdBadge(ui, bar.gameObject(), {0.0f, 0.5f}, {52, 0}, 40);
  // Moved right by 30 and kept 180 narrower than the card, to leave room for the badge at the left
  // end of the header.
  auto& title = ui.Text("Heading", bar.gameObject(), {0.5f, 0.5f}, {30, 0}, {size.x - 180, 64},
                        heading, style::kHeading, "display");
  title.color = style::kText;

  auto& star = ui.Plate("Picture", face, {0.5f, 0.5f}, {0, 40}, {180, 180}, style::kAccent);
  star.icon = engine::ui::Icon::Star;
  star.preserveAspect = true;
  star.shadow.enabled = false;
  star.cornerRadius = 0.0f;

  auto& info = ui.Text("Detail", face, {0.5f, 0.0f}, {0, 150}, {size.x - 60, 40}, detail,
                       style::kBody, "body");
  info.color = kCardText;
  info.effect = engine::ui::TextEffect::None;
  // The object names matter here: the countdown is reached as "Text" under "Ad", so renaming or
  // reparenting this label breaks that path. Interstitials use the same label for a fixed line.
  auto& text =
      ui.Text("Text", face, {0.5f, 0.0f}, {0, 80}, {size.x - 60, 56}, line, style::kTitle, "bold");
  text.color = style::kAccentDark;
  text.effect = engine::ui::TextEffect::None;
  return canvas;
}

engine::Prefab Interstitial(bool landscape) {
  return [landscape](engine::Scene& scene) -> GameObject& {
    return FullScreenCard(
        scene, landscape, "Test Interstitial",
        landscape ? "Interstitial \u00b7 1024\u00d7768" : "Interstitial \u00b7 768\u00d71024",
        "Closes by itself");
  };
}

// The opening line comes from the controller's own RemainingText, so its wording is kept in one
// place; it shows the text for 5 until the label is rewritten.
engine::Prefab Rewarded(bool landscape) {
  return [landscape](engine::Scene& scene) -> GameObject& {
    return FullScreenCard(scene, landscape, "Rewarded Test Ad",
                          "Watch to the end to earn the reward",
                          game::AdsSamplerController::RemainingText(5));
  };
}

}  // namespace

std::map<std::string, engine::Prefab> DummyAdPictures() {
  const std::string banners = "DummyAds/Banners/";
  std::map<std::string, engine::Prefab> out;
  // The name without a suffix is the bottom strip, the same as SMART_BANNER_BAWAH.
  out[banners + "SMART_BANNER"] = Banner(TypeBanner::SMART_BANNER, BannerPosition::BAWAH_FULL);
  out[banners + "SMART_BANNER_BAWAH"] =
      Banner(TypeBanner::SMART_BANNER, BannerPosition::BAWAH_FULL);
  out[banners + "SMART_BANNER_ATAS"] = Banner(TypeBanner::SMART_BANNER, BannerPosition::ATAS_FULL);
  // The position only feeds the sizer and the size calculation here; Banner puts every rectangle
  // at the bottom centre.
  out[banners + "MEDIUM_RECTANGLE"] = Banner(TypeBanner::MEDIUM_BANNER, BannerPosition::BAWAH_FULL);
  struct Place {
    const char* landscape;
    const char* portrait;
    BannerPosition position;
  };
  // The landscape names shorten some words and the portrait ones do not (BW_KR against
  // BAWAH_KIRI), so both are spelled out. They are lookup keys and must keep this exact spelling.
  const Place places[] = {
      {"BANNER_LANDSCAPE_ATAS_KR", "BANNER_ATAS_KIRI", BannerPosition::ATAS_KIRI},
      {"BANNER_LANDSCAPE_ATAS_TENGAH", "BANNER_ATAS_TENGAH", BannerPosition::ATAS_TENGAH},
      {"BANNER_LANDSCAPE_ATAS_KANAN", "BANNER_ATAS_KANAN", BannerPosition::ATAS_KANAN},
      {"BANNER_LANDSCAPE_BW_KR", "BANNER_BAWAH_KIRI", BannerPosition::BAWAH_KIRI},
      {"BANNER_LANDSCAPE_BW_TENGAH", "BANNER_BAWAH_TENGAH", BannerPosition::BAWAH_TENGAH},
      {"BANNER_LANDSCAPE_BW_KN", "BANNER_BAWAH_KANAN", BannerPosition::BAWAH_KANAN},
  };
  for (const Place& p : places) {
    // Both names get the same kind of prefab, since Banner reads the real screen size when called
    // and needs no orientation.
    out[banners + p.landscape] = Banner(TypeBanner::BANNER, p.position);
    out[banners + p.portrait] = Banner(TypeBanner::BANNER, p.position);
  }
  // Names give width before height, so 1024x768 is the landscape card (true) and 768x1024 the
  // portrait one.
  out["DummyAds/Interstitials/1024x768"] = Interstitial(true);
  out["DummyAds/Interstitials/768x1024"] = Interstitial(false);
  out["DummyAds/Rewarded/1024x768"] = Rewarded(true);
  out["DummyAds/Rewarded/768x1024"] = Rewarded(false);
  return out;
}

}  // namespace content::ads
