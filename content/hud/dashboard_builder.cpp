#include "content/hud/dashboard_builder.h"

#include "content/widgets/ui_builder.h"
#include "content/widgets/ui_style.h"
#include "engine/ui/tween_alpha.h"
#include "engine/ui/tween_position.h"
#include "game/hud/gui_dashboard_display.h"

namespace content {
namespace {

using engine::Vec2;
using engine::Vec3;
using engine::ui::Label;

engine::ui::TweenPosition& Slide(engine::GameObject& o, Vec3 from, Vec3 to, float seconds) {
  auto& t = o.AddComponent<engine::ui::TweenPosition>();
  t.from = from;
  t.to = to;
  t.duration = seconds;
  t.SetEnabled(false);
  return t;
}

// The right-hand column under the near misses: the badges, right-aligned with the camera button.
constexpr Vec2 kBadge{200, 44};
constexpr Vec2 kHighSpeedAt{-118, -144};
constexpr Vec2 kWrongWayAt{-118, -194};
constexpr Vec2 kBadgeHidden{130, -144};

}  // namespace

game::GUI_DashboardDisplay& BuildDashboard(engine::Scene& scene, engine::GameObject& canvas) {
  ui::UiBuilder ui(scene);
  auto& d = ui.Node("Dashboard", canvas, {0.5f, 0.5f}, {0, 0}, {1280, 720})
                .gameObject()
                .AddComponent<game::GUI_DashboardDisplay>();
  engine::GameObject& root = d.gameObject();
  root.GetComponent<engine::ui::Widget>()->Stretch();

  // Score and distance.
  auto& left = ui.Plate("ScorePlate", root, {0.0f, 1.0f}, {150, -62}, {260, 100});
  ui.Text("ScoreCaption", left.gameObject(), {0.5f, 1.0f}, {0, -18}, {240, 24}, "SCORE",
          style::kSmall)
      .color = style::kTextDim;
  d.score = &ui.Text("Score", left.gameObject(), {0.5f, 0.5f}, {0, -4}, {240, 50}, "0",
                     style::kTitle, "display");
  d.distance = &ui.Text("Distance", left.gameObject(), {0.5f, 0.0f}, {0, 16}, {240, 26}, "0.00",
                        style::kSmall);

  // The speed dial and the two badges.
  auto& dial = ui.Plate("SpeedPlate", root, {0.5f, 1.0f}, {0, -56}, {200, 92});
  d.speed = &ui.Text("Speed", dial.gameObject(), {0.5f, 0.5f}, {0, 8}, {190, 64}, "0",
                     style::kHeading, "display");
  ui.Text("SpeedUnit", dial.gameObject(), {0.5f, 0.0f}, {0, 14}, {190, 22}, "KM/H", style::kSmall)
      .color = style::kTextDim;
  // The two badges stand in the right-hand column under the near misses, one above the other:
  // the centre under the dial is the progress bar's, the left column the mode's plates, and the
  // badges never pass under the pause button or over a mode's plate.
  auto& high = ui.Plate("HighSpeedBadge", root, {1.0f, 1.0f}, kBadgeHidden, kBadge, style::kAccent);
  // Dark ink on amber reads by itself; a drop shadow would only smear it.
  auto& highCaption = ui.Text("HighSpeedCaption", high.gameObject(), {0.0f, 0.5f}, {62, 0},
                              {110, 36}, "HIGH SPEED", style::kSmall, "display");
  highCaption.color = {0.1f, 0.08f, 0.05f, 1.0f};
  highCaption.effect = engine::ui::TextEffect::None;
  d.highSpeed = &ui.Text("HighSpeed", high.gameObject(), {1.0f, 0.5f}, {-36, 0}, {60, 36}, "0.0",
                         style::kSmall, "bold");
  d.highSpeed->color = {0.1f, 0.08f, 0.05f, 1.0f};
  d.highSpeed->effect = engine::ui::TextEffect::None;
  // Slides in from beyond the right edge while at high speed.
  d.highspeedTween =
      &Slide(high.gameObject(), Vec3(kBadgeHidden, 0.0f), Vec3(kHighSpeedAt, 0.0f), 0.25f);
  auto& wrong = ui.Plate("WrongWayBadge", root, {1.0f, 1.0f}, kWrongWayAt, kBadge, style::kDanger);
  ui.Text("WrongWayCaption", wrong.gameObject(), {0.0f, 0.5f}, {62, 0}, {110, 36}, "WRONG WAY",
          style::kSmall, "display");
  d.wrongWay = &ui.Text("WrongWay", wrong.gameObject(), {1.0f, 0.5f}, {-36, 0}, {60, 36}, "0.0",
                        style::kSmall, "bold");
  auto& wrongFade = ui.Fade(wrong.gameObject(), 0.2f, false);
  wrong.gameObject().GetComponent<engine::ui::Widget>()->alpha = 0.0f;
  d.wrongWayTween = &wrongFade;

  // Near misses, combo and the run's bonus coins.
  auto& right = ui.Plate("OvertakesPlate", root, {1.0f, 1.0f}, {-210, -62}, {220, 100});
  ui.Text("OvertakesCaption", right.gameObject(), {0.5f, 1.0f}, {0, -18}, {200, 24}, "NEAR MISSES",
          style::kSmall)
      .color = style::kTextDim;
  d.overtakes = &ui.Text("Overtakes", right.gameObject(), {0.5f, 0.5f}, {-30, -4}, {100, 50}, "0",
                         style::kTitle, "display");
  d.overtakeCombo = &ui.Text("OvertakeCombo", right.gameObject(), {0.5f, 0.5f}, {50, -4}, {80, 50},
                             "", style::kTitle, "display");
  d.overtakeCombo->color = style::kAccent;
  auto& coin =
      ui.Plate("CoinIcon", right.gameObject(), {0.5f, 0.0f}, {-30, 18}, {24, 24}, style::kGold);
  coin.icon = engine::ui::Icon::Coin;
  coin.shadow.enabled = false;
  d.bonusCoinsCountLabel = &ui.Text("BonusCoins", right.gameObject(), {0.5f, 0.0f}, {14, 18},
                                    {60, 26}, "0", style::kSmall, "bold");
  d.bonusCoinsCountLabel->color = style::kGold;
  auto& camera = ui.Button("cameraButton", root, {1.0f, 1.0f}, {-54, -62}, {72, 72}, "");
  // A camera, not a gear: the gear reads as settings, and the lesson names this button CAMERA.
  auto& lens = ui.Plate("CameraIcon", camera.gameObject(), {0.5f, 0.5f}, {0, 0}, {40, 40},
                        {0.1f, 0.08f, 0.05f, 1.0f});
  lens.icon = engine::ui::Icon::Camera;
  lens.shadow.enabled = false;
  camera.onClick.Add([&d] { d.CameraButton(); });

  // The pop-ups rise and fade out a second after they appear, in a place of their own: over
  // the road between the car's roof and the horizon, below every bar and plate of the top rows.
  auto& popup = ui.Node("OvertakePopup", root, {0.5f, 0.5f}, {0, 80}, {400, 80});
  popup.alpha = 0.0f;
  d.overtake = &popup;
  d.overtakeScore = &ui.Text("OvertakeScore", popup.gameObject(), {0.5f, 0.5f}, {0, 0}, {400, 80},
                             "", style::kHeading, "display");
  d.overtakeScore->color = style::kAccent;
  d.overtakeTweenP = &Slide(popup.gameObject(), {0, 80, 0}, {0, 125, 0}, 0.6f);
  auto& popFade = popup.gameObject().AddComponent<engine::ui::TweenAlpha>();
  popFade.from = 1.0f;
  popFade.to = 0.0f;
  popFade.duration = 0.4f;
  popFade.SetEnabled(false);
  d.overtakeTweenA = &popFade;

  auto& coinPopup = ui.Node("BonusCoinPopup", root, {0.5f, 0.5f}, {0, 40}, {80, 80});
  coinPopup.alpha = 0.0f;
  auto& bigCoin = coinPopup.gameObject().AddComponent<engine::ui::Sprite>();
  bigCoin.icon = engine::ui::Icon::Coin;
  bigCoin.color = style::kGold;
  d.bonusCoin = &coinPopup;
  d.bonusCoinTweenP = &Slide(coinPopup.gameObject(), {0, 40, 0}, {0, 110, 0}, 0.6f);
  auto& coinFade = coinPopup.gameObject().AddComponent<engine::ui::TweenAlpha>();
  coinFade.from = 1.0f;
  coinFade.to = 0.0f;
  coinFade.duration = 0.4f;
  coinFade.SetEnabled(false);
  d.bonusCoinTweenA = &coinFade;

  // The police meter drops into the row under the dial (a chase has no progress bar there) from
  // behind the row's top edge, so it never crosses the read-outs above: red from the left, blue
  // from the right.
  auto& policeRow = ui.Node("PoliceRow", root, {0.5f, 1.0f}, {0, -146}, {620, 40});
  policeRow.clipChildren = true;
  auto& bar = ui.Node("PoliceBar", policeRow.gameObject(), {0.5f, 0.5f}, {0, 48}, {600, 24});
  d.policeBar = &Slide(bar.gameObject(), {0, 48, 0}, {0, 0, 0}, 0.3f);
  auto& red = ui.Plate("PoliceRed", bar.gameObject(), {0.0f, 0.5f}, {150, 0}, {300, 20},
                       {0.95f, 0.15f, 0.15f, 1.0f});
  // No drop shadows: an empty meter's would lie as a line along the row's edge.
  red.shadow.enabled = false;
  red.fillMethod = engine::ui::FillMethod::Horizontal;
  red.fillAmount = 0.0f;
  auto& blue = ui.Plate("PoliceBlue", bar.gameObject(), {1.0f, 0.5f}, {-150, 0}, {300, 20},
                        {0.15f, 0.35f, 0.95f, 1.0f});
  blue.shadow.enabled = false;
  blue.fillMethod = engine::ui::FillMethod::Horizontal;
  blue.fillOrigin = 1;
  blue.fillAmount = 0.0f;
  d.redSide = &red;
  d.blueSide = &blue;
  return d;
}

}  // namespace content
