#include "content/menu/menu_screens.h"

namespace content {

MenuPanel BuildShop(HubContext& hub) {
  return PlaceholderScreen(hub, "PurchasePanel", "SHOP", "Coins, fuel and free coins.");
}

}  // namespace content
