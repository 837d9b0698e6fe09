/*
 * Presses the gas pedal as a virtual touch on the first frame it is found, and again only when a
 * different pedal object turns up.
 */
#include "app/lib/gas_holder.h"

#include "app/lib/session_recording.h"
#include "engine/core/scene.h"
#include "engine/ui/event_system.h"
#include "engine/ui/selectable.h"

namespace overtake {

void GasHolder::BeforeUpdate() {
  engine::GameObject* pedal = engine::SceneManager::GetActiveScene().Find(kPedal);
  auto* button = pedal ? pedal->GetComponent<engine::ui::Selectable>() : nullptr;
  if (!button || button == held_) return;
  engine::ui::EventSystem::PressVirtual(ReplaySource(kPedal), *button);
  held_ = button;
}

}  // namespace overtake
