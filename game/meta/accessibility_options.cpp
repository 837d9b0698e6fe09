/*
 * Every call goes straight to ProfileStore, with no copy held here, so a getter sees what was last
 * stored. Only the UI scale is also pushed onward, through Apply.
 */
#include "game/meta/accessibility_options.h"

#include <algorithm>

#include "engine/ui/canvas.h"
#include "game/core/profile_store.h"

namespace game {

bool AccessibilityOptions::ColourBlind() { return ProfileStore::ReadInt(kColourBlind) == 1; }

int AccessibilityOptions::UiScale() {
  return std::clamp(ProfileStore::ReadInt(kUiScale, 100), kMinUiScale, kMaxUiScale);
}

bool AccessibilityOptions::ReduceMotion() { return ProfileStore::ReadInt(kReduceMotion) == 1; }
bool AccessibilityOptions::Captions() { return ProfileStore::ReadInt(kCaptions) == 1; }

void AccessibilityOptions::SetColourBlind(bool on) {
  ProfileStore::WriteInt(kColourBlind, on ? 1 : 0);
}

void AccessibilityOptions::SetUiScale(int percent) {
  // Adding 2 before the integer division rounds to the nearest 5: 97 gives 99 / 5 * 5 = 95, and 98
  // gives 100. Clamping comes last, so 200 is stored as 150.
  ProfileStore::WriteInt(kUiScale, std::clamp((percent + 2) / 5 * 5, kMinUiScale, kMaxUiScale));
  Apply();
}

void AccessibilityOptions::SetReduceMotion(bool on) {
  ProfileStore::WriteInt(kReduceMotion, on ? 1 : 0);
}

void AccessibilityOptions::SetCaptions(bool on) { ProfileStore::WriteInt(kCaptions, on ? 1 : 0); }

void AccessibilityOptions::Apply() {
  engine::ui::Canvas::SetUserScale(static_cast<float>(UiScale()) / 100.0f);
}

}  // namespace game
