/*
 * Repaints the count's label and lamps from the label's text alone, so it keeps no state and
 * follows whatever the start sequence last wrote. The colour-blind option is read again each
 * frame, so a change of it shows at once.
 */
#include "game/hud/countdown_look.h"

#include "engine/core/game_object.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "game/meta/accessibility_options.h"

namespace game {
namespace {

constexpr engine::Vec4 kStop{0.92f, 0.16f, 0.12f, 1.0f};
constexpr engine::Vec4 kGo{0.2f, 0.82f, 0.32f, 1.0f};
constexpr engine::Vec4 kSafeStop{0.84f, 0.37f, 0.0f, 1.0f};
constexpr engine::Vec4 kSafeGo{0.34f, 0.71f, 0.91f, 1.0f};
constexpr engine::Vec4 kUnlit{0.12f, 0.12f, 0.14f, 0.85f};

// How many lamps a step of the count lights: "3" one, "2" two, "1" three; GO is its own.
int LitLamps(const std::string& text) {
  if (text == "3") return 1;
  if (text == "2") return 2;
  if (text == "1") return 3;
  return 0;
}

}  // namespace

void CountdownLook::LateUpdate() {
  if (!label) return;
  const bool safe = AccessibilityOptions::ColourBlind();
  const bool go = label->text == "GO";
  const engine::Vec4 stop = safe ? kSafeStop : kStop;
  const engine::Vec4 goColour = safe ? kSafeGo : kGo;
  label->color = go ? goColour : stop;
  const int lit = LitLamps(label->text);
  for (std::size_t i = 0; i < lamps.size(); ++i) {
    engine::ui::Sprite* lamp = lamps[i];
    if (!lamp) continue;
    // Arrows appear only at GO in the colour-blind look. Other frames set icon, radius and angle
    // back, so a lamp returns to a disc.
    const bool arrow = go && safe;
    lamp->icon = arrow ? engine::ui::Icon::Arrow : engine::ui::Icon::None;
    lamp->preserveAspect = arrow;
    lamp->cornerRadius = arrow ? 0.0f : lampSize * 0.5f;
    // At "2" lit is 2: lamps 0 and 1 take the stop colour, lamp 2 stays unlit.
    lamp->color = go ? goColour : (static_cast<int>(i) < lit ? stop : kUnlit);
    // The arrows point up the road.
    lamp->transform().SetLocalEulerAngles({0.0f, 0.0f, arrow ? 90.0f : 0.0f});
  }
}

}  // namespace game
