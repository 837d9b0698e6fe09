/*
 * Builds the save banner in the persistent scene, or returns the one already there. The canvas
 * name is the key for that lookup, so the name searched for and the name created must stay the
 * same.
 */
#include "content/widgets/save_notice_builder.h"

#include "content/widgets/ui_builder.h"
#include "content/widgets/ui_style.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/widget.h"
#include "game/core/save_notice.h"

namespace content::ui {

game::SaveNotice& BuildSaveNotice() {
  engine::Scene& persistent = engine::Engine::Get().scenes().persistent();
  if (engine::GameObject* existing = engine::GameObject::Find("SaveNoticeCanvas")) {
    if (auto* notice = existing->GetComponent<game::SaveNotice>()) return *notice;
  }
  UiBuilder ui(persistent);
  engine::GameObject& canvas = ui.Canvas("SaveNoticeCanvas", 110);
  // Below the menu's top bar and right of its button column, so no wallet or button is hidden.
  auto& plate =
      ui.Plate("SaveNotice", canvas, {0.5f, 1.0f}, {70, -128}, {820, 56}, style::kPlateLight);
  auto& label = ui.Text("SaveNoticeText", plate.gameObject(), {0.5f, 0.5f}, {0, 0}, {800, 50}, "",
                        style::kBody);
  // The component sits on the canvas object itself, because that is where the lookup above
  // searches for it on later calls.
  auto& notice = canvas.AddComponent<game::SaveNotice>();
  notice.plate = plate.gameObject().GetComponent<engine::ui::Widget>();
  notice.label = &label;
  // The banner starts invisible, so building it early shows nothing.
  notice.plate->alpha = 0.0f;
  return notice;
}

}  // namespace content::ui
