/*
 * Puts a dot on a button and lets a small component on that button show or hide it from a caller's
 * test. HubBadge first finds the button by name, then hands over to ReadyBadge.
 */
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
  // Called on every update, so keep it cheap; an empty function would throw there.
  std::function<bool()> ready;
  GameObject* dot = nullptr;
  void Update() override { dot->SetActive(ready()); }
};

}  // namespace

GameObject& ReadyBadge(ui::UiBuilder& ui, GameObject& button, Vec2 at,
                       std::function<bool()> ready) {
  auto& dot = ui.Plate(button.name() + "Badge", button, {1.0f, 1.0f}, at, {22, 22}, style::kDanger);
  dot.cornerRadius = 11.0f;
  // The component sits on the button, not on the dot it switches off.
  auto& badge = button.AddComponent<ReadyDot>();
  badge.ready = std::move(ready);
  badge.dot = &dot.gameObject();
  return dot.gameObject();
}

namespace {
// Depth-first search: the first match wins, and the parent's own name is not tested.
engine::Transform* FindBelow(engine::Transform& parent, std::string_view name) {
  for (engine::Transform* child : parent.children()) {
    if (child->gameObject().name() == name) return child;
    if (engine::Transform* found = FindBelow(*child, name)) return found;
  }
  return nullptr;
}
}  // namespace

void HubBadge(ui::UiBuilder& ui, GameObject& hubPanel, std::string_view button,
              std::function<bool()> ready) {
  // The destinations may stand in a block of their own under the hub.
  if (engine::Transform* found = FindBelow(hubPanel.transform(), button))
    ReadyBadge(ui, found->gameObject(), {-8, -8}, std::move(ready));
}

}  // namespace content
