#include "content/menu/ready_badge.h"

#include "content/widgets/ui_style.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace content {
using engine::GameObject;
using engine::Vec2;

namespace {

class ReadyDot : public engine::Component {
 public:
  std::function<bool()> ready;
  GameObject* dot = nullptr;
  void Update() override { dot->SetActive(ready()); }
};

}  // namespace

GameObject& ReadyBadge(ui::UiBuilder& ui, GameObject& button, Vec2 at,
                       std::function<bool()> ready) {
  auto& dot = ui.Plate(button.name() + "Badge", button, {1.0f, 1.0f}, at, {22, 22}, style::kDanger);
  dot.cornerRadius = 11.0f;
  auto& badge = button.AddComponent<ReadyDot>();
  badge.ready = std::move(ready);
  badge.dot = &dot.gameObject();
  return dot.gameObject();
}

void HubBadge(ui::UiBuilder& ui, GameObject& hubPanel, std::string_view button,
              std::function<bool()> ready) {
  for (engine::Transform* child : hubPanel.transform().children()) {
    if (child->gameObject().name() == button) {
      ReadyBadge(ui, child->gameObject(), {-8, -8}, std::move(ready));
      return;
    }
  }
}

}  // namespace content
