/*
 * Hands the link set in the scene to the platform's share action, and does nothing when it is
 * empty.
 */
#include "game/frontend/share_network.h"

#include "engine/platform/platform_services.h"

namespace game {

void ShareNetwork::shareText() {
  if (!link.empty()) engine::PlatformServices::ShareText(link);
}

}  // namespace game
