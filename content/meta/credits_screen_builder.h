#pragma once
// The widgets of the credits screen (GUI_Credits) inside a screen panel: who made the game on
// the left, the social pages with their one-time rewards and the other links in the middle, the
// feedback form on the right.
#include "content/widgets/ui_builder.h"

namespace engine::ui {
class TweenAlpha;
class Widget;
}  // namespace engine::ui
namespace game {
class CoinsManager;
class GUI_Credits;
}  // namespace game

namespace content {

struct CreditsSettings;

// `notifications` and `noInternet` are the shared notification panel and its no-internet
// notice (either may be null).
game::GUI_Credits& BuildCreditsScreen(ui::UiBuilder& ui, engine::GameObject& panel,
                                      engine::ui::TweenAlpha* fade, game::CoinsManager* gold,
                                      engine::ui::TweenAlpha* notifications,
                                      engine::ui::Widget* noInternet,
                                      const CreditsSettings& settings);

}  // namespace content
