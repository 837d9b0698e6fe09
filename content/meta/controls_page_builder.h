#pragma once
// The settings screen's CONTROLS page (GUI_ControlsSettings): a row for each driving action
// with its keys and pad button, the pad's steering sensitivity and dead zone, a line saying
// what happened, and RESTORE DEFAULTS.
#include "content/meta/settings_pages.h"

namespace game {
class GUI_ControlsSettings;
}

namespace content {

game::GUI_ControlsSettings& BuildControlsSettingsPage(ui::UiBuilder& ui, SettingsPages& pages);

}  // namespace content
