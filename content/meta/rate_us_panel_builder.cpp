/*
 * Builds a modal cover with a rating card, and a feedback form laid over the card. GUI_RateUs is
 * added to the cover before the controls, because their click handlers hold a reference to it and
 * its fields are filled as the widgets are made. Clicks go to the component, which has the fade,
 * star fills, button tween and form to act on. BACK is the exception: it hides the form right
 * here.
 */
#include "content/meta/rate_us_panel_builder.h"

#include "content/widgets/menu_controls.h"
#include "content/widgets/toast_overlay.h"
#include "content/widgets/ui_style.h"
#include "engine/ui/tween_position.h"
#include "game/meta/feedback_mail.h"
#include "game/meta/gui_rate_us.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Vec2;
using engine::ui::Icon;

constexpr Vec2 kCard{760, 540};
// The card is 540 high, so its lower edge is at -270. The 70 high button centred at -340 spans
// -375 to -305, wholly outside.
constexpr float kRateHidden = -340.0f;  // below the card's edge, cut off by it
// Here the button spans -140 to -70, between the stars, which end at -8, and the bottom row, whose
// top is at -178.
constexpr float kRateShown = -105.0f;

// A star is a grey button with a gold star of the same size on top. Lighting it means enabling the
// gold sprite, so the grey face never has to change. `fill` refers to the component's own field,
// which this function sets.
void Star(ui::UiBuilder& ui, GameObject& card, int n, engine::ui::Sprite*& fill,
          game::GUI_RateUs& rateUs, void (game::GUI_RateUs::*click)()) {
  const std::string name = "Star0" + std::to_string(n);
  // `n` counts from 1 and the stars are 110 apart about the centre: star 1 is at -220, star 3 at 0
  // and star 5 at 220.
  auto& button =
      ui.Button(name, card, {0.5f, 0.5f}, {-220.0f + 110.0f * (n - 1), 40}, {96, 96}, "");
  auto* face = button.GetComponent<engine::ui::Sprite>();
  face->icon = Icon::Star;
  face->color = {0.32f, 0.36f, 0.44f, 1.0f};
  face->shadow.enabled = false;
  face->cornerRadius = 0.0f;
  auto& filled = ui.Plate(name + "Fill", button.gameObject(), {0.5f, 0.5f}, {0, 0}, {96, 96},
                          content::style::kGold);
  filled.icon = Icon::Star;
  filled.shadow.enabled = false;
  filled.cornerRadius = 0.0f;
  // Starts disabled, so the panel opens with no star lit until the component enables some.
  filled.SetEnabled(false);
  fill = &filled;
  button.onClick.Add([&rateUs, click] { (rateUs.*click)(); });
}

}  // namespace

RateUsPanel BuildRateUsPanel(ui::UiBuilder& ui, GameObject& canvas) {
  RateUsPanel out;
  auto& cover = ui.Fill("RateUsPanel", canvas);
  ui.ModalCover(cover, {0.02f, 0.03f, 0.06f, 0.7f});
  cover.alpha = 0.0f;
  cover.depth = 150;
  out.panel = &cover;
  out.fade = &ui.Fade(cover.gameObject(), 0.25f, true);

  auto& rateUs = cover.gameObject().AddComponent<game::GUI_RateUs>();
  out.rateUs = &rateUs;
  rateUs.thisPanel = out.fade;
  auto& mail = cover.gameObject().AddComponent<game::FeedbackMail>();
  // The mail component reaches the toast through this callback, so the link between the two is
  // made here.
  mail.notice = ui::ToastOverlay::Show;
  rateUs.feedbackMail = &mail;

  auto& cardPlate =
      ui.Plate("RateUsCard", cover.gameObject(), {0.5f, 0.5f}, {0, 0}, kCard, style::kPlateLight);
  // The clipping is what hides the Rate button while it waits below the card's edge; without it
  // the button would show under the card.
  cardPlate.GetComponent<engine::ui::Widget>()->clipChildren = true;
  cardPlate.GetComponent<engine::ui::Widget>()->shrinkToFit = true;
  GameObject& card = cardPlate.gameObject();
  ui.Text("RateUsTitle", card, {0.5f, 1.0f}, {0, -60}, {700, 70}, "ENJOYING OVERTAKE?",
          style::kHeading, "display");
  ui.Text("RateUsLine", card, {0.5f, 1.0f}, {0, -118}, {700, 40}, "Tap the stars to rate the game.",
          style::kBody)
      .color = style::kTextDim;
  Star(ui, card, 1, rateUs.starFill01, rateUs, &game::GUI_RateUs::Star01Click);
  Star(ui, card, 2, rateUs.starFill02, rateUs, &game::GUI_RateUs::Star02Click);
  Star(ui, card, 3, rateUs.starFill03, rateUs, &game::GUI_RateUs::Star03Click);
  Star(ui, card, 4, rateUs.starFill04, rateUs, &game::GUI_RateUs::Star04Click);
  Star(ui, card, 5, rateUs.starFill05, rateUs, &game::GUI_RateUs::Star05Click);

  auto& rate = ui.Button("RateButton", card, {0.5f, 0.5f}, {0, kRateHidden}, {300, 70}, "RATE");
  rate.onClick.Add([&rateUs] { rateUs.RateButton(); });
  // The slide starts where the button was placed, so it does not jump when the tween begins. The
  // tween is built disabled, which keeps the button hidden until the component starts it. Ignoring
  // the time scale lets it finish in 0.3 s even while game time is stopped.
  auto& slide = rate.gameObject().AddComponent<engine::ui::TweenPosition>();
  slide.from = {0, kRateHidden, 0};
  slide.to = {0, kRateShown, 0};
  slide.duration = 0.3f;
  slide.ease = engine::ui::Ease::EaseOut;
  slide.ignoreTimeScale = true;
  slide.SetEnabled(false);
  rateUs.rateUsButtonTween = &slide;

  ui.Button("LaterButton", card, {0.5f, 0.0f}, {-170, 60}, {260, 64}, "LATER")
      .onClick.Add([&rateUs] { rateUs.LaterButton(); });
  ui.Button("GiveFeedbackButton", card, {0.5f, 0.0f}, {170, 60}, {260, 64}, "FEEDBACK")
      .onClick.Add([&rateUs] { rateUs.GiveFeedbackButton(); });

  // The feedback form lies over the card, hidden until asked for.
  auto& formPlate =
      ui.Plate("FeedbackPanel", card, {0.5f, 0.5f}, {0, 0}, kCard, style::kPlateLight);
  formPlate.shadow.enabled = false;
  formPlate.color.a = 1.0f;  // the card's stars and buttons must not read through
  auto* form = formPlate.GetComponent<engine::ui::Widget>();
  // The form takes pointer hits itself, so a click between its controls does not fall through to
  // the stars beneath.
  form->raycastTarget = true;
  form->alpha = 0.0f;
  rateUs.feedbackPanel = form;
  GameObject& f = formPlate.gameObject();
  ui.Text("FeedbackTitle", f, {0.5f, 1.0f}, {0, -56}, {700, 60}, "YOUR FEEDBACK", style::kTitle,
          "display");
  // The length limit is FeedbackMail's own constant, so the field and the mail cannot drift apart.
  auto& field =
      ui::TextField(ui, "FeedbackText", f, {0.5f, 0.5f}, {0, 20}, {660, 250},
                    game::GUI_RateUs::kFeedbackPlaceholder, true, game::FeedbackMail::kMaxLength);
  rateUs.feedbackLabel = &field;
  auto& status = ui.Text("FeedbackStatus", f, {0.5f, 0.0f}, {0, 136}, {660, 36}, "", style::kSmall);
  status.color = style::kTextDim;
  rateUs.feedbackStatus = &status;
  // Hides the form by its alpha and leaves the typed text in the field. Dropping the focus keeps
  // further key presses from going into a field that is no longer seen.
  ui.Button("FeedbackBack", f, {0.5f, 0.0f}, {-170, 60}, {260, 64}, "BACK").onClick.Add([form] {
    form->alpha = 0.0f;
    engine::ui::TextInput::BlurAll();
  });
  ui.Button("SendFeedbackButton", f, {0.5f, 0.0f}, {170, 60}, {260, 64}, "SEND")
      .onClick.Add([&rateUs] { rateUs.SendEmail(); });
  return out;
}

}  // namespace content
