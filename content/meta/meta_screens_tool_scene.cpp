/*
 * Puts a tool canvas over the showcase scene, builds the rate-us panel on it and adds buttons that
 * call GUI_RateUs directly. The handlers copy a plain pointer to the component, which must live as
 * long as they do.
 */
#include "content/meta/meta_screens_tool_scene.h"

#include "content/meta/rate_us_panel_builder.h"
#include "content/showcase_scene.h"
#include "content/widgets/ui_builder.h"
#include "engine/ui/text_input.h"
#include "engine/ui/widget.h"
#include "game/meta/gui_rate_us.h"

namespace content {

void BuildMetaScreensToolScene(engine::Scene& scene) {
  BuildShowcaseScene(scene);
  ui::UiBuilder ui(scene);
  engine::GameObject& canvas = ui.Canvas("ToolCanvas", 20);
  game::GUI_RateUs* rateUs = BuildRateUsPanel(ui, canvas).rateUs;
  ui.Button("ToolOpenRateUs", canvas, {0.0f, 1.0f}, {120, -40}, {200, 48}, "RATE US")
      .onClick.Add([rateUs] { rateUs->ShowRateUsPanel(); });
  ui.Button("ToolFourStars", canvas, {0.0f, 1.0f}, {330, -40}, {200, 48}, "4 STARS")
      .onClick.Add([rateUs] {
        // The panel is opened first, so the star is chosen on a panel already asked for.
        rateUs->ShowRateUsPanel();
        rateUs->Star04Click();
      });
  ui.Button("ToolFeedback", canvas, {0.0f, 1.0f}, {540, -40}, {200, 48}, "FEEDBACK")
      .onClick.Add([rateUs] {
        rateUs->ShowRateUsPanel();
        rateUs->GiveFeedbackButton();
        // Set after GiveFeedbackButton, so nothing that call does to the field can replace the
        // sample.
        rateUs->feedbackLabel->SetText(
            "Love the night highway! Could the rain be a little heavier, and could we have a "
            "third camera closer to the road?");
      });
}

}  // namespace content
