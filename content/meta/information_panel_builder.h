#pragma once
// The two awards explanations (GUI_Information): one card after the first won challenge, one
// after the first won race, each over a dark cover with an OK that leads to the awards screen.
#include "content/widgets/ui_builder.h"

namespace engine::ui {
class TweenAlpha;
class Widget;
}  // namespace engine::ui
namespace game {
class GUI_Information;
}

namespace content {

struct InformationPanels {
  game::GUI_Information* information = nullptr;
  engine::ui::Widget* challenge = nullptr;  // "InformationPanel"
  engine::ui::TweenAlpha* challengeFade = nullptr;
  engine::ui::Widget* racing = nullptr;  // "InformationPanelRacing"
  engine::ui::TweenAlpha* racingFade = nullptr;
};

InformationPanels BuildInformationPanels(ui::UiBuilder& ui, engine::GameObject& canvas);

}  // namespace content
