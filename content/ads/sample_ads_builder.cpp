/*
 * Builds the ads test panel from a table that pairs an object name and caption with a SampleAds
 * member function. A loop turns each row into a button that calls its function on the one
 * SampleAds component, which sits on the panel itself and also receives the status label.
 */
#include "content/ads/sample_ads_builder.h"

#include "content/widgets/ui_builder.h"
#include "content/widgets/ui_style.h"
#include "game/ads/sample_ads.h"

namespace content::ads {

game::SampleAds& BuildSampleAdsPanel(engine::Scene& scene) {
  ui::UiBuilder ui(scene);
  engine::GameObject& canvas = ui.Canvas("SampleAdsCanvas", 50);
  auto& plate = ui.Plate("SampleAds", canvas, {0.0f, 0.5f}, {250, 40}, {460, 560}, style::kPlate);
  engine::GameObject& panel = plate.gameObject();
  panel.GetComponent<engine::ui::Widget>()->shrinkToFit = true;
  // Added before the buttons because their click handlers hold a reference to it.
  auto& sample = panel.AddComponent<game::SampleAds>();
  ui.Text("Title", panel, {0.5f, 1.0f}, {0, -36}, {420, 48}, "Ads test panel", style::kTitle,
          "display");

  struct Entry {
    const char* name;
    const char* caption;
    void (game::SampleAds::*handler)();
  };
  // The order here is the order on screen, read left to right in pairs.
  const Entry entries[] = {
      {"createBanner", "Create banner", &game::SampleAds::createBanner},
      {"showBanner", "Show banner", &game::SampleAds::showBanner},
      {"hideBanner", "Hide banner", &game::SampleAds::hideBanner},
      {"createReward", "Create reward", &game::SampleAds::createReward},
      {"showReward", "Show reward", &game::SampleAds::showReward},
      {"createInterstitials", "Create inter", &game::SampleAds::createInterstitials},
      {"showInterstitials", "Show inter", &game::SampleAds::showInterstitials},
      {"createInterstitialsHouse", "Create house", &game::SampleAds::createInterstitialsHouse},
      {"showInterstitialsHouse", "Show house", &game::SampleAds::showInterstitialsHouse},
      {"showRate", "Rate us", &game::SampleAds::showRate},
      {"CreateInterstitialsCP", "Create CP", &game::SampleAds::CreateInterstitialsCP},
      {"showInterstitialsCP", "Show CP", &game::SampleAds::showInterstitialsCP},
  };
  int i = 0;
  for (const Entry& e : entries) {
    // Two columns, with i / 2 as a whole-number row: i = 5 lands at x 106, y 40. The twelve
    // entries end at y -170; a seventh row at -240 would run into the status label.
    float x = (i % 2 == 0) ? -106.0f : 106.0f;
    float y = 180.0f - 70.0f * static_cast<float>(i / 2);
    auto& button = ui.Button(e.name, panel, {0.5f, 0.5f}, {x, y}, {200, 56}, e.caption);
    // Copied out so that the closure does not refer to the table, which is gone once this function
    // returns.
    auto handler = e.handler;
    button.onClick.Add([&sample, handler] { (sample.*handler)(); });
    ++i;
  }
  auto& status = ui.Text("AdStatus", panel, {0.5f, 0.0f}, {0, 36}, {420, 32}, "Development ads",
                         style::kSmall);
  status.color = style::kTextDim;
  sample.adStatus = &status;
  return sample;
}

}  // namespace content::ads
