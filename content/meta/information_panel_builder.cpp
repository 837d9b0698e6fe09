/*
 * Builds two modal cards of the same layout and connects both to one GUI_Information component. An
 * OK click calls the component, which holds the fades of both covers. The returned struct gives
 * the caller the covers and fades as well, as plain pointers to objects in the scene.
 */
#include "content/meta/information_panel_builder.h"

#include "content/widgets/ui_style.h"
#include "game/meta/gui_information.h"

namespace content {
namespace {

using engine::GameObject;

// Carries the parts of a card that still need wiring once it is built; it owns none of them.
struct Card {
  engine::ui::Widget* cover;
  engine::ui::TweenAlpha* fade;
  engine::ui::Button* ok;
};

Card ExplanationCard(ui::UiBuilder& ui, GameObject& canvas, const std::string& name,
                     const std::string& title, const std::string& text) {
  auto& cover = ui.Fill(name, canvas);
  ui.ModalCover(cover, {0.02f, 0.03f, 0.06f, 0.7f});
  // The cover starts fully transparent. Its depth of 140 is below the 150 of the rate-us cover.
  cover.alpha = 0.0f;
  cover.depth = 140;
  auto& fade = ui.Fade(cover.gameObject(), 0.25f, true);
  // Both cards can open in the same frame, one over the other.
  auto& card = ui.Plate(name + "Card", cover.gameObject(), {0.5f, 0.5f}, {0, 0}, {720, 440},
                        style::kPlateSolid);
  // Hung from the card's top edge: the star covers 28 to 112 below it, and the title begins at
  // 118.
  auto& star =
      ui.Plate(name + "Star", card.gameObject(), {0.5f, 1.0f}, {0, -70}, {84, 84}, style::kGold);
  star.icon = engine::ui::Icon::Star;
  star.shadow.enabled = false;
  ui.Text(name + "Title", card.gameObject(), {0.5f, 1.0f}, {0, -150}, {660, 64}, title,
          style::kHeading, "display");
  auto& line = ui.Text(name + "Text", card.gameObject(), {0.5f, 0.5f}, {0, -30}, {600, 120}, text,
                       style::kBody);
  line.wrap = true;
  line.color = style::kTextDim;
  auto& ok =
      ui.Button(name + "OK", card.gameObject(), {0.5f, 0.0f}, {0, 60}, {260, 64}, "SHOW AWARDS");
  return {&cover, &fade, &ok};
}

}  // namespace

InformationPanels BuildInformationPanels(ui::UiBuilder& ui, GameObject& canvas) {
  InformationPanels out;
  Card challenge = ExplanationCard(
      ui, canvas, "InformationPanel", "FIRST CHALLENGE WON!",
      "Every challenge you complete earns an award. Collect its gold and silver coins on the "
      "awards screen.");
  Card racing = ExplanationCard(
      ui, canvas, "InformationPanelRacing", "FIRST RACE WON!",
      "Every race you win earns an award too. Collect its coins on the races tab of the awards "
      "screen.");
  // The component lives on the challenge cover but serves the racing card too, so the racing
  // button also depends on that object staying alive.
  auto& info = challenge.cover->gameObject().AddComponent<game::GUI_Information>();
  info.awardsInfoPanel = challenge.fade;
  info.awardsInfoPanelRacing = racing.fade;
  challenge.ok->onClick.Add([&info] { info.AwardsInfoOKButton(); });
  racing.ok->onClick.Add([&info] { info.AwardsInfoOKButtonRacing(); });
  out.information = &info;
  out.challenge = challenge.cover;
  out.challengeFade = challenge.fade;
  out.racing = racing.cover;
  out.racingFade = racing.fade;
  return out;
}

}  // namespace content
