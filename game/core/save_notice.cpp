#include "game/core/save_notice.h"

#include <algorithm>

#include "engine/core/mathf.h"
#include "engine/core/time.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "game/core/profile_store.h"

namespace game {

void SaveNotice::Show(const std::string& text, float seconds) {
  text_ = text;
  remaining = seconds;
  if (label) label->text = text;
  if (plate) plate->alpha = 1.0f;
}

void SaveNotice::Update() {
  // A failing save outranks everything else and stays until saving works again.
  const bool failsNow = ProfileStore::SavingFails();
  if (failsNow && !failing) {
    failing = true;
    Show(kFailingText, 0.0f);
  } else if (!failsNow && failing) {
    failing = false;
    Show(kWorksAgainText, kRecoveredSeconds);
  }
  const std::string damage = ProfileStore::TakeDamageNotice();
  if (!damage.empty() && !failing) Show(damage, kDamageSeconds);
  if (failing) return;

  if (remaining <= 0.0f) {
    if (!text_.empty()) {
      text_.clear();
      if (plate) plate->alpha = 0.0f;
    }
    return;
  }
  // The slow frames of a scene load count as short ones, so a notice is not over before the
  // player could see it.
  remaining -= std::min(engine::Time::unscaledDeltaTime, 0.05f);
  // Fades over its last half second.
  if (plate) plate->alpha = engine::Mathf::Clamp01(remaining / 0.5f);
}

}  // namespace game
