// What a cross-promotion banner's store identifier opens: an https address or the store page of
// a package identifier, never anything else, whatever the library sends.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/platform/app_packages.h"
#include "engine/platform/platform_services.h"
#include "game/ads/cross_promo_controller.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string com(reinterpret_cast<const char*>(data), size);
  engine::PlatformServices::SetStoreDetailsAddress("market://details?id=");
  const std::string address = game::CrossPromoController::ClickAddress(com);
  if (address.empty()) return 0;
  if (!engine::PlatformServices::IsOpenableUrl(address)) std::abort();
  if (address.starts_with("https://")) {
    if (address != com) std::abort();
  } else if (address != "market://details?id=" + com ||
             !engine::AppPackages::IsPackageIdentifier(com)) {
    std::abort();
  }
  return 0;
}
