/*
 * Fades the widget on its own object towards 0 while a listed panel is active and not fully
 * transparent, and back towards 1 otherwise.
 */
#include "game/hud/hud_step_back.h"

#include "engine/core/game_object.h"
#include "engine/core/mathf.h"
#include "engine/core/time.h"
#include "engine/ui/widget.h"

namespace game {

void HudStepBack::LateUpdate() {
  auto* hud = GetComponent<engine::ui::Widget>();
  if (!hud) return;
  covered_ = false;
  for (engine::ui::Widget* panel : panels) {
    if (panel && panel->gameObject().activeInHierarchy() && panel->effectiveAlpha() > 0.0f)
      covered_ = true;
  }
  const float seconds = covered_ ? hideSeconds : showSeconds;
  // With 0.1 seconds to hide, a 0.02 second frame moves alpha by 0.2; a duration of zero finishes
  // in one step.
  const float step = seconds > 0.0f ? engine::Time::unscaledDeltaTime / seconds : 1.0f;
  hud->alpha = engine::Mathf::MoveTowards(hud->alpha, covered_ ? 0.0f : 1.0f, step);
}

}  // namespace game
