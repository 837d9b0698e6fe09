/*
 * Sends the player to the store page built from the running game's own package identifier;
 * offline, the tap does nothing.
 */
#include "game/ads/link_opener.h"

#include "engine/platform/app_packages.h"
#include "engine/platform/platform_services.h"
#include "game/frontend/menu_state.h"

namespace game {

void LinkOpener::FunctionLinkOpen() {
  if (TheMenu().notify.noInternet) return;
  engine::PlatformServices::OpenUrl(
      engine::AppPackages::StorePage(engine::PlatformServices::PackageIdentifier()));
}

}  // namespace game
