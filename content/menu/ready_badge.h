#pragma once
// A red dot on a button's corner while the button has something to give (a claimable award, a
// bonus day that is due, the lucky wheel ready), checked every frame.
#include <functional>
#include <string_view>

#include "content/widgets/ui_builder.h"

namespace content {

engine::GameObject& ReadyBadge(ui::UiBuilder& ui, engine::GameObject& button, engine::Vec2 at,
                               std::function<bool()> ready);
// The same on the hub's destination button of that name (nothing when there is none).
void HubBadge(ui::UiBuilder& ui, engine::GameObject& hubPanel, std::string_view button,
              std::function<bool()> ready);

}  // namespace content
