#pragma once
// The top bar over every menu screen, with the two wallet counters.
#include "content/menu/hub_context.h"

namespace content {

// Builds the bar on its own canvas over the screens; fills hub.topBar, hub.gold, hub.silver.
void BuildTopBar(HubContext& hub);

}  // namespace content
