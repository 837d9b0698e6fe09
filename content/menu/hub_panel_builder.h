#pragma once
// The hub itself ("MainMenu"): PLAY where the thumb rests, the other destinations as a column
// of icon buttons, the selected car's name over the stage.
#include "content/menu/hub_context.h"

namespace content {

MenuPanel BuildHubPanel(HubContext& hub);

}  // namespace content
