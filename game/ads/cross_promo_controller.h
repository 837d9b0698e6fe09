#pragma once
// The cross-promotion mini banner: a picture and a title of another app that the ad library
// offers, shown from the game's third launch on, opening that app's store page when tapped.
// The banner's fields come from outside the game: only https addresses and package identifiers
// are opened, and only pictures in the ad library's cache folder are read.
#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "game/ads/ad_types.h"

namespace engine::ui {
class Label;
class Sprite;
}  // namespace engine::ui

namespace game {

class CrossPromoController : public engine::Component {
 public:
  static constexpr int kFirstLaunchShown = 3;

  static inline CrossPromoController* Instance = nullptr;

  // Settings.
  engine::ui::Sprite* image = nullptr;
  engine::ui::Label* textView = nullptr;
  // Where the ad library keeps the pictures it downloads (a setting of the device build).
  std::filesystem::path cacheFolder;
  // Asks for a banner as soon as the widget is first active.
  bool showOnStart = false;

  // Run time: the banner on show, or none.
  std::optional<CustomBanner> customBanner;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Button handlers.
  void Show();
  void Hide();
  void OnClickCPMini();

  bool Shown() const;
  // What tapping a banner with this `com` opens: an https address as it is, a package
  // identifier as its store page; empty for anything else.
  static std::string ClickAddress(const std::string& com);

 private:
  void SetShown(bool shown);
};

}  // namespace game
