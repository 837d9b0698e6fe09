#pragma once
// The widgets of the settings screen (GUI_Settings) inside a screen panel, in pages under a row
// of tabs: the game page (the driving choices on the left, sound, picture and traffic on the
// right), the display and accessibility pages; APPLY and CREDITS along the bottom, and the
// notice shown while the graphics quality changes.
#include <functional>

#include "content/widgets/ui_builder.h"

namespace engine::ui {
class TweenAlpha;
}
namespace game {
class GUI_Settings;
}

namespace content {

// `panel` is the screen (its fade is `fade`); the quality notice goes on `canvas`, over every
// screen. CREDITS runs `openCredits`.
game::GUI_Settings& BuildSettingsScreen(ui::UiBuilder& ui, engine::GameObject& panel,
                                        engine::ui::TweenAlpha* fade, engine::GameObject& canvas,
                                        std::function<void()> openCredits);

}  // namespace content
