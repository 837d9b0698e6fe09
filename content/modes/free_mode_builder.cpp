/*
 * Builds the free mode clock on the canvas and a separate object with the countdown component,
 * then connects the two and passes on the run length from the settings.
 */
#include "content/modes/free_mode_builder.h"

#include "content/modes/free_mode_settings.h"
#include "content/widgets/ui_builder.h"
#include "content/widgets/ui_style.h"
#include "game/modes/mode_free.h"

namespace content {

game::Mode_Free& BuildFreeMode(engine::Scene& scene, engine::GameObject& canvas,
                               const FreeModeSettings& settings) {
  ui::UiBuilder ui(scene);
  // The clock's plate and its number share one object, so showing the label shows both.
  auto& plate = ui.Plate("freeModeTimer", canvas, {0.0f, 1.0f}, {150, -150}, {260, 60});
  engine::GameObject& clock = plate.gameObject();
  auto& caption = ui.Text("freeModeTimerCaption", clock, {0.0f, 0.5f}, {50, 0}, {80, 30}, "TIME",
                          style::kSmall);
  caption.color = style::kTextDim;
  auto& number = clock.AddComponent<engine::ui::Label>();
  number.font = "display";
  number.fontSize = style::kTitle + 4.0f;
  number.color = style::kText;
  number.effect = engine::ui::TextEffect::Shadow;
  // The caption is a child and the number a component of this object, so all of it hides together.
  // The component receives just the label and can reach the plate through the label's object.
  clock.SetActive(false);

  auto& mode = scene.CreateObject("Mode_Free").AddComponent<game::Mode_Free>();
  mode.freeModeTimer = &number;
  mode.freeModeLength = settings.freeModeLength;
  return mode;
}

}  // namespace content
