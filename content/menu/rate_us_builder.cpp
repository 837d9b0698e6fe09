/*
 * Turns the separately built rate-us panel into the MenuPanel that menu builders return.
 */
#include "content/menu/menu_screens.h"
#include "content/meta/rate_us_panel_builder.h"

namespace content {

MenuPanel BuildRateUs(HubContext& hub) {
  RateUsPanel rateUs = BuildRateUsPanel(hub.ui, hub.dialogs);
  return {rateUs.panel, rateUs.fade};
}

}  // namespace content
