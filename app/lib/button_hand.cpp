#include "app/lib/button_hand.h"

#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/ui/event_system.h"
#include "engine/ui/selectable.h"
#include "engine/ui/widget.h"

namespace overtake {
namespace {

constexpr float kShownAlpha = 0.5f;

// Sources of their own, apart from the keys' and the scripts' virtual presses.
constexpr int kFirstSource = 7000000;

// On screen: active, and not faded out (a tap on a faded panel's button would land on
// whatever is drawn beneath it).
engine::GameObject* Visible(std::string_view name) {
  engine::GameObject* o = engine::SceneManager::GetActiveScene().Find(name);
  if (!o || !o->activeInHierarchy()) return nullptr;
  auto* widget = o->GetComponent<engine::ui::Widget>();
  return widget && widget->effectiveAlpha() < kShownAlpha ? nullptr : o;
}

}  // namespace

bool ButtonHand::Hold(const std::string& name, bool down) {
  auto [it, fresh] = fingers_.try_emplace(name);
  Finger& f = it->second;
  if (fresh) f.source = kFirstSource + static_cast<int>(fingers_.size());
  engine::ui::Selectable* held = f.held.get();
  if (!down) {
    if (held || engine::ui::EventSystem::IsVirtualDown(f.source))
      engine::ui::EventSystem::ReleaseVirtual(f.source);
    f.held = nullptr;
    return false;
  }
  // Held already, and still the same live control (a scene change brings fresh ones).
  if (held && held->pressed() && engine::ui::EventSystem::IsVirtualDown(f.source)) return true;
  if (engine::ui::EventSystem::IsVirtualDown(f.source))
    engine::ui::EventSystem::ReleaseVirtual(f.source);
  f.held = nullptr;
  engine::GameObject* o = Visible(name);
  auto* button = o ? o->GetComponent<engine::ui::Selectable>() : nullptr;
  if (!button || !button->interactable) return false;
  engine::ui::EventSystem::PressVirtual(f.source, *button);
  f.held = button;
  ++presses_[name];
  return true;
}

bool ButtonHand::Holding(const std::string& name) const {
  auto it = fingers_.find(name);
  return it != fingers_.end() && it->second.held.get() != nullptr;
}

void ButtonHand::ReleaseAll() {
  for (auto& [name, f] : fingers_) {
    if (engine::ui::EventSystem::IsVirtualDown(f.source))
      engine::ui::EventSystem::ReleaseVirtual(f.source);
    f.held = nullptr;
  }
}

void ButtonHand::Forget() {
  for (auto& [name, f] : fingers_) f.held = nullptr;
}

bool ButtonHand::Shown(std::string_view name) { return Visible(name) != nullptr; }

bool ButtonHand::Tap(std::string_view name) {
  return Visible(name) && engine::ui::EventSystem::Tap(name);
}

}  // namespace overtake
