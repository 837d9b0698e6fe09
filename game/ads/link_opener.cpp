#include "game/ads/link_opener.h"

#include "engine/platform/app_packages.h"
#include "engine/platform/platform_services.h"
#include "game/frontend/gui_notify.h"

namespace game {

void LinkOpener::FunctionLinkOpen() {
  if (GUI_Notify::noInternet) return;
  engine::PlatformServices::OpenUrl(
      engine::AppPackages::StorePage(engine::PlatformServices::PackageIdentifier()));
}

}  // namespace game
