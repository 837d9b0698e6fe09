#pragma once
// The display page (full screen, vsync, frame-rate cap, render scale, field of view) and the
// accessibility page (colour-blind-safe look, UI scale, reduce motion, captions) of the
// settings screen, run by GUI_DisplaySettings.
#include "content/meta/settings_pages.h"

namespace game {
class GUI_DisplaySettings;
}

namespace content {

game::GUI_DisplaySettings& BuildDisplaySettingsPages(ui::UiBuilder& ui, SettingsPages& pages);

}  // namespace content
