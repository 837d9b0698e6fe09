#pragma once
// The rate-us panel (GUI_RateUs): a dark cover over the screen with the rating card, five
// stars, the Rate button that slides in once a star is chosen, Later, and the feedback form.
// Built in the main menu and on the results screen of every gameplay scene.
#include "content/widgets/ui_builder.h"

namespace engine::ui {
class TweenAlpha;
class Widget;
}  // namespace engine::ui
namespace game {
class GUI_RateUs;
}

namespace content {

struct RateUsPanel {
  game::GUI_RateUs* rateUs = nullptr;
  engine::ui::Widget* panel = nullptr;  // "RateUsPanel"
  engine::ui::TweenAlpha* fade = nullptr;
};

RateUsPanel BuildRateUsPanel(ui::UiBuilder& ui, engine::GameObject& canvas);

}  // namespace content
