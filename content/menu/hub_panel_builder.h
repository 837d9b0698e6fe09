#pragma once
// The hub itself ("MainMenu"): PLAY where the thumb rests, the other destinations as a column
// of icon buttons, the selected car's name over the stage.
#include "content/menu/hub_context.h"

namespace content {

// The block of the hub's destination buttons, and the stack of its small buttons (credits,
// quit) beside the column's foot, which the tour's builder adds its button to.
inline constexpr const char* kHubDestinations = "HubDestinations";
inline constexpr const char* kHubExtras = "HubExtras";
// The block of PLAY and the car's name above it, in the corner under the car on the stage.
inline constexpr const char* kHubPlayCorner = "HubPlayCorner";

MenuPanel BuildHubPanel(HubContext& hub);

}  // namespace content
