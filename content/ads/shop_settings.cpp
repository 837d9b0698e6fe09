/*
 * Reads the shop's prices, rewards and promoted apps, checking each value as it is read. Load and
 * Parse both go through Read, so a file and a text in memory meet the same rules, and Current
 * keeps one loaded result for the data folder in use.
 */
#include "content/ads/shop_settings.h"

#include <optional>

#include "content/game_content.h"
#include "engine/content/content_file.h"
#include "engine/platform/app_packages.h"
#include "engine/platform/platform_services.h"

namespace content {
namespace {

// Shared by the fuel price and both rewards, so a negative amount is refused in all three.
constexpr engine::ValueRange<int> kCoins{0, 100000};

game::GUI_PurchasePanel::PromotedApp App(engine::ContentObject& apps, const char* name) {
  game::GUI_PurchasePanel::PromotedApp app;
  apps.Object(name, [&](engine::ContentObject& a) {
    app.link = a.NonEmptyString("storePage");
    // Being non-empty is not enough: the link must also be of a kind the platform services can
    // open.
    if (!engine::PlatformServices::IsOpenableUrl(app.link))
      a.Fail("storePage", "expected an http, https or market:// address");
    app.packageId = a.NonEmptyString("package");
    if (!engine::AppPackages::IsPackageIdentifier(app.packageId))
      a.Fail("package", "expected an Android package identifier (com.example.app)");
  });
  return app;
}

ShopSettings Read(const engine::ContentFile& file) {
  ShopSettings s;
  file.Read([&](engine::ContentObject& root) {
    root.Ignore("_units");
    s.fuelPurchasePrice = root.Int("fuelPurchasePrice", kCoins);
    s.freeCoinsReward = root.Int("freeCoinsReward", kCoins);
    s.freeCoinsRewardStatic = root.Int("freeCoinsRewardStatic", kCoins);
    root.Object("promotedApps", [&](engine::ContentObject& apps) {
      s.tolmar = App(apps, "tolmar");
      s.brisen = App(apps, "brisen");
      s.ondrel = App(apps, "ondrel");
    });
  });
  return s;
}

}  // namespace

ShopSettings ShopSettings::Load(const std::filesystem::path& file) {
  return Read(engine::ContentFile::Load(file));
}

ShopSettings ShopSettings::Parse(std::string_view text, std::string name) {
  return Read(engine::ContentFile::Parse(text, std::move(name)));
}

const ShopSettings& ShopSettings::Current() {
  // Reloading depends on the folder alone, so edits to the file go unnoticed while the folder
  // stays the same. A reload writes into this same object, and references returned earlier then
  // show the new values.
  static std::optional<ShopSettings> loaded;
  static std::filesystem::path from;
  if (!loaded || from != GameContent::dataDir()) {
    from = GameContent::dataDir();
    loaded = Load(from / kFileName);
  }
  return *loaded;
}

}  // namespace content
