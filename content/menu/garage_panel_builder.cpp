/*
 * Builds the garage screen's widgets and ties them to a single GUI_CarSelection component on the
 * root object. Each block's builder creates its widgets, stores pointers to those the component
 * has to change in the component's fields, and wires the clicks to its methods, so a press runs
 * from button to component and the result comes back through those pointers. The struct Built
 * carries what the builders share. Order matters in two ways: later siblings draw over earlier
 * ones, so the camera pad comes first and the modal questions last, and the turntable's onCarShown
 * callback must be set before the paint and rim panels wrap it.
 */
#include "content/menu/garage_panel_builder.h"

#include <string>

#include "content/cars/car_look.h"
#include "content/menu/garage_settings.h"
#include "content/widgets/ui_builder.h"
#include "content/widgets/ui_style.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/platform/culture.h"
#include "engine/ui/touch_pad.h"
#include "engine/ui/tween_position.h"
#include "game/frontend/car_modifier_main_menu.h"
#include "game/frontend/gui_car_selection.h"
#include "game/frontend/main_menu_camera.h"
#include "game/frontend/showroom_turntable.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec4;
using engine::ui::Label;
using engine::ui::Sprite;
using engine::ui::Widget;
using game::GUI_CarSelection;

// One duration for every sliding block, so that a panel leaving and another entering stay in step
// when started together.
constexpr float kSlideSeconds = 0.25f;
// The customisation panels take the left side, where the specifications were (opening one
// closes those), and leave the car in the middle in view.
constexpr Vec2 kPanelSize{400.0f, 420.0f};
// Positions are those of the panel's centre: 226 with a width of 400 puts its edges at 26 and 426.
constexpr Vec2 kPanelShown{226.0f, -25.0f};    // from the left edge
// At -240 the right edge lies at -40, so the whole panel is out of view with 40 to spare.
constexpr Vec2 kPanelHidden{-240.0f, -25.0f};  // past the left edge

// The layout's design size. BuildGaragePanel takes the bar's height off it to get the least room
// the blocks need.
constexpr Vec2 kReferenceSize{1280.0f, 720.0f};

// The unlit colour behind both the performance bars and the upgrade steps.
const Vec4 kBarOff{0.26f, 0.29f, 0.36f, 1.0f};

std::string Money(int value) { return engine::Culture::Current().Format(value, "N0"); }

// Adds a slide between two places and leaves it waiting at the first. Which end is the visible one
// differs by block: the name and the select button start in view, while the specifications and the
// side panels start hidden.
engine::ui::TweenPosition& Slide(GameObject& o, Vec2 from, Vec2 to) {
  auto& t = o.AddComponent<engine::ui::TweenPosition>();
  t.from = {from, 0.0f};
  t.to = {to, 0.0f};
  t.duration = kSlideSeconds;
  t.ease = engine::ui::Ease::EaseOut;
  // Keeps the slide running at its normal pace even when game time is slowed or stopped.
  t.ignoreTimeScale = true;
  // Puts the widget at its starting place at once, whatever position it was created with;
  // disabling the tween then holds it there until something plays it.
  t.Sample(0.0f);
  t.SetEnabled(false);
  return t;
}

// Draws the icon on a bare node, with no plate behind it. Since this function takes the name Icon,
// the enum has to be written out as engine::ui::Icon in this namespace.
Sprite& Icon(ui::UiBuilder& ui, const std::string& name, GameObject& parent, Vec2 anchor, Vec2 at,
             float size, engine::ui::Icon icon, Vec4 colour) {
  Widget& w = ui.Node(name, parent, anchor, at, {size, size});
  auto& s = w.gameObject().AddComponent<Sprite>();
  s.icon = icon;
  s.color = colour;
  s.preserveAspect = true;
  return s;
}

// Alignment moves the text inside its box and not the box itself. A left-aligned caption is still
// placed by its centre: at 170 with a width of 300, the text starts at 20.
Label& Caption(ui::UiBuilder& ui, const std::string& name, GameObject& parent, Vec2 anchor, Vec2 at,
               Vec2 size, const std::string& text, float font, const char* face = "body",
               engine::ui::HorizontalAlign align = engine::ui::HorizontalAlign::Center) {
  Label& l = ui.Text(name, parent, anchor, at, size, text, font, face);
  l.horizontalAlign = align;
  return l;
}

// A secondary (dark) button: cancels and tabs.
engine::ui::Button& QuietButton(ui::UiBuilder& ui, const std::string& name, GameObject& parent,
                                Vec2 anchor, Vec2 at, Vec2 size, const std::string& caption) {
  engine::ui::Button& b = ui.Button(name, parent, anchor, at, size, caption);
  b.gameObject().GetComponent<Sprite>()->color = style::kPlateLight;
  // Finds the caption by the button's name plus "Label", so it depends on the builder's naming. If
  // there is no such child, the text colour is left alone.
  if (engine::Transform* t = b.transform().Find(name + "Label"))
    t->gameObject().GetComponent<Label>()->color = style::kText;
  return b;
}

// A modal panel shown by its alpha: a dimmed backdrop over everything and a plate in the middle.
Widget& Modal(ui::UiBuilder& ui, const std::string& name, GameObject& parent, Vec2 size,
              const std::string& title, const std::string& line) {
  Widget& root = ui.Fill(name, parent);
  ui.ModalCover(root, style::kModalShade);  // while shown, nothing behind it takes a touch
  // BuildModals looks this plate up again by the modal's name plus "Plate"; changing the suffix
  // here breaks those lookups.
  auto& plate =
      ui.Plate(name + "Plate", root.gameObject(), {0.5f, 0.5f}, {0, 0}, size, style::kPlateSolid);
  Caption(ui, name + "Title", plate.gameObject(), {0.5f, 1.0f}, {0, -44}, {size.x - 40, 56}, title,
          style::kTitle, "display");
  Label& l = Caption(ui, name + "Line", plate.gameObject(), {0.5f, 1.0f}, {0, -96},
                     {size.x - 60, 40}, line, style::kBody);
  l.color = style::kTextDim;
  // Built fully transparent, so a question stays unseen until its alpha is raised. The locked-car
  // pop-up sets this back to 1, because it is switched by its object instead.
  root.alpha = 0.0f;
  return root;
}

// Shared by the builders for the length of one BuildGaragePanel call. It lives on that function's
// stack, so click handlers copy the component pointer out of it and must not capture the struct
// itself.
struct Built {
  GUI_CarSelection* g;
  ui::UiBuilder* ui;
  GameObject* root;    // the room under the bar, where the garage's blocks stand
  GameObject* screen;  // the whole screen, which the questions dim
  // The height the bar takes from the top of the screen. With 80, the room's middle lies 40 below
  // the screen's, and lift() returns 40.
  float topInset;
  // How far the room's middle lies below the screen's: what is placed from the screen's middle
  // goes up by it.
  float lift() const { return 0.5f * topInset; }
};

void BuildDetails(Built& b) {
  ui::UiBuilder& ui = *b.ui;
  float y = -78.0f;
  Widget& block = ui.Node("CarDetails", *b.root, {0.5f, 1.0f}, {0, y}, {760, 120});
  // Starts in view and slides out upwards. The bar's height is added because the room's top lies
  // that far below the screen's: with an inset of 80 the centre goes to 190 above the room's top,
  // and the lower edge of the 120 tall block to 130, beyond the 80 of the bar.
  b.g->carDetails = &Slide(block.gameObject(), {0, y}, {0, 110 + b.topInset});
  b.g->carDetailsName = &Caption(ui, "CarDetailsName", block.gameObject(), {0.5f, 1.0f}, {0, -36},
                                 {760, 70}, "", style::kHeading, "display");
  Label& year = Caption(ui, "CarDetailsYear", block.gameObject(), {0.5f, 1.0f}, {0, -92}, {400, 36},
                        "", style::kBody, "bold");
  year.color = style::kAccent;
  b.g->carDetailsYear = &year;
}

void BuildSpecs(Built& b) {
  ui::UiBuilder& ui = *b.ui;
  const float y = 20.0f + b.lift();
  Sprite& panel = ui.Plate("SpecsPanel", *b.root, {0.0f, 0.5f}, {200, y}, {340, 300});
  // The plate was created at its visible place, but Slide moves it straight to the hidden end.
  // There its centre is at -220 and its right edge at -50.
  b.g->specsPanel = &Slide(panel.gameObject(), {-220, y}, {200, y});
  Caption(ui, "SpecsTitle", panel.gameObject(), {0.5f, 1.0f}, {0, -34}, {300, 44}, "PERFORMANCE",
          style::kTitle * 0.8f, "display");
  const char* names[] = {"SPEED", "ACCELERATION", "HANDLING", "BRAKES"};
  // Paired by index with the names above, so both lists must keep the same order. The bar
  // captioned ACCELERATION is the component's powerFillBar.
  Sprite** fills[] = {&b.g->speedFillBar, &b.g->powerFillBar, &b.g->handlingFillBar,
                      &b.g->brakesFillBar};
  for (int i = 0; i < 4; ++i) {
    // Captions stand at -88, -142, -196 and -250, each with its bar 26 lower. The last bar ends at
    // -282, inside the panel's height of 300.
    float y = -88.0f - 54.0f * static_cast<float>(i);
    Label& l = Caption(ui, std::string("SpecsLabel") + names[i], panel.gameObject(), {0.0f, 1.0f},
                       {170, y}, {300, 28}, names[i], style::kSmall, "bold",
                       engine::ui::HorizontalAlign::Left);
    l.color = style::kTextDim;
    Sprite& track = ui.Plate(std::string("SpecsTrack") + names[i], panel.gameObject(), {0.0f, 1.0f},
                             {170, y - 26}, {300, 12}, kBarOff);
    track.cornerRadius = 6.0f;
    track.shadow.enabled = false;
    // Same place and size as the track and made after it, so it lies on top, and the track shows
    // wherever the fill is less than full.
    Sprite& fill = ui.Plate(std::string("SpecsFill") + names[i], panel.gameObject(), {0.0f, 1.0f},
                            {170, y - 26}, {300, 12}, style::kAccent);
    fill.cornerRadius = 6.0f;
    fill.shadow.enabled = false;
    fill.fillMethod = engine::ui::FillMethod::Horizontal;
    *fills[i] = &fill;
  }
}

void BuildUnlock(Built& b, const Showroom& showroom) {
  ui::UiBuilder& ui = *b.ui;
  Widget& block = ui.Node("UnlockBlock", *b.root, {0.5f, 0.0f}, {0, 60}, {320, 80});
  // Starts in view and leaves downwards: at -90 the upper edge of the 80 tall block is 50 below
  // the room's foot.
  b.g->unlockButton = &Slide(block.gameObject(), {0, 60}, {0, -90});
  engine::ui::Button& select =
      ui.Button("SelectButton", block.gameObject(), {0.5f, 0.5f}, {0, 0}, {300, 72}, "");
  Label& label = Caption(ui, "CarUnlockLabel", select.gameObject(), {0.5f, 0.5f}, {0, 0}, {300, 72},
                         "Select", style::kTitle, "display");
  label.color = {0.1f, 0.08f, 0.05f, 1.0f};
  label.effect = engine::ui::TextEffect::None;
  b.g->carUnlockLabel = &label;
  // Copies the component pointer and not b, which is gone by the time anyone presses the button.
  select.onClick.Add([g = b.g] { g->SelectButton(); });
  // The badge: this car is locked and the player can afford it.
  Sprite& badge = ui.Plate("NotificationIcon", select.gameObject(), {1.0f, 1.0f}, {-6, -6},
                           {30, 30}, style::kDanger);
  badge.cornerRadius = 15.0f;
  Caption(ui, "NotificationIconMark", badge.gameObject(), {0.5f, 0.5f}, {0, 1}, {30, 30}, "!",
          style::kSmall, "bold");
  b.g->notificationIcon = &badge.gameObject();

  // One price tag per car, shown over the button while the car is locked: a lock and both prices.
  for (game::CarModifierMainMenu* car : showroom.cars) {
    // The tags belong to the room and not to the sliding block, so they don't move with the
    // button. They share one position, its lower edge at 118, just above the block's top at 100.
    Sprite& tag = ui.Plate("PriceTag" + car->carName, *b.root, {0.5f, 0.0f}, {0, 150}, {420, 64});
    Icon(ui, "PriceTagLock", tag.gameObject(), {0.0f, 0.5f}, {36, 0}, 34, engine::ui::Icon::Lock,
         style::kText);
    Icon(ui, "PriceTagGoldCoin", tag.gameObject(), {0.0f, 0.5f}, {92, 0}, 30,
         engine::ui::Icon::Coin, style::kGold);
    Label& gold = Caption(ui, "PriceTagGold", tag.gameObject(), {0.0f, 0.5f}, {176, 0}, {130, 40},
                          Money(car->carPriceGold), style::kTitle * 0.75f, "display",
                          engine::ui::HorizontalAlign::Left);
    gold.color = style::kGold;
    Icon(ui, "PriceTagSilverCoin", tag.gameObject(), {0.0f, 0.5f}, {262, 0}, 30,
         engine::ui::Icon::Coin, style::kSilver);
    Label& silver = Caption(ui, "PriceTagSilver", tag.gameObject(), {0.0f, 0.5f}, {346, 0},
                            {130, 40}, Money(car->carPriceSilver), style::kTitle * 0.75f, "display",
                            engine::ui::HorizontalAlign::Left);
    silver.color = style::kSilver;
    // All tags lie on the same spot, so each starts hidden; showing two at once would draw one
    // over the other.
    tag.gameObject().SetActive(false);
    // Pushed in the order of showroom.cars, the list the component also gets as playerCars, so one
    // index finds both a car and its tag. Skipping a car here would shift every tag after it.
    b.g->purchasePrices.push_back(&tag.gameObject());
  }
}

void BuildArrows(Built& b) {
  ui::UiBuilder& ui = *b.ui;
  for (bool next : {false, true}) {
    engine::ui::Button& arrow =
        ui.Button(next ? "NextCarButton" : "PreviousCarButton", *b.root, {next ? 1.0f : 0.0f, 0.0f},
                  {next ? -58.0f : 58.0f, 88}, {84, 84}, "");
    // Half of the button's 84, which makes it a circle.
    arrow.gameObject().GetComponent<Sprite>()->cornerRadius = 42.0f;
    Sprite& icon = Icon(ui, "Arrow", arrow.gameObject(), {0.5f, 0.5f}, {0, 0}, 44,
                        engine::ui::Icon::Arrow, {0.1f, 0.08f, 0.05f, 1.0f});
    // A half turn makes the same arrow picture serve the previous button.
    if (!next) icon.transform().SetLocalEulerAngles({0.0f, 0.0f, 180.0f});
    arrow.onClick.Add([g = b.g, next] { next ? g->NextCar() : g->PreviousCar(); });
  }
}

// Creates a side panel at its hidden place and returns its object for the caller to fill. The
// tween parameter is a reference to one of the component's pointers, so the assignment below is
// what hands the slide to the component.
GameObject& Panel(Built& b, const std::string& name, const std::string& title,
                  engine::ui::Tweener*& tween) {
  // The panels hang from the middle of the room, which lies below the screen's middle. With an
  // inset of 80, -25 becomes 15 in the room, which is again -25 from the screen's middle.
  const Vec2 lift{0.0f, b.lift()};
  Sprite& p = b.ui->Plate(name, *b.root, {0.0f, 0.5f}, kPanelHidden + lift, kPanelSize);
  tween = &Slide(p.gameObject(), kPanelHidden + lift, kPanelShown + lift);
  Caption(*b.ui, name + "Title", p.gameObject(), {0.5f, 1.0f}, {0, -36}, {360, 48}, title,
          style::kTitle * 0.85f, "display");
  return p.gameObject();
}

// The price and the apply and cancel buttons along a panel's foot; returns the cancel.
engine::ui::Button& PanelFoot(Built& b, GameObject& panel, const std::string& prefix, int price,
                              const char* apply, const char* cancel,
                              void (GUI_CarSelection::*onApply)(),
                              void (GUI_CarSelection::*onCancel)()) {
  ui::UiBuilder& ui = *b.ui;
  Icon(ui, prefix + "PriceCoin", panel, {0.0f, 0.0f}, {44, 92}, 28, engine::ui::Icon::Coin,
       style::kGold);
  // Written once, from the settings value that the component also receives as its price, and not
  // refreshed afterwards.
  Label& l = Caption(ui, prefix + "PriceLabel", panel, {0.0f, 0.0f}, {150, 92}, {180, 36},
                     Money(price), style::kBody, "bold", engine::ui::HorizontalAlign::Left);
  l.color = style::kGold;
  auto& ok = ui.Button(apply, panel, {0.5f, 0.0f}, {90, 40}, {170, 56}, "APPLY");
  // The handlers arrive as member function pointers, so one foot serves paint, rims and stance.
  // Both pointers are copied into the closures, since the parameters end with this call.
  ok.onClick.Add([g = b.g, onApply] { (g->*onApply)(); });
  auto& no = QuietButton(ui, cancel, panel, {0.5f, 0.0f}, {-90, 40}, {170, 56}, "CANCEL");
  no.onClick.Add([g = b.g, onCancel] { (g->*onCancel)(); });
  // Paint and rims use the returned button to add a second handler that hides their ring; stance
  // has no ring and ignores it.
  return no;
}

// An amber ring behind the swatch or rim on preview: made first, so it draws under the choices.
// It goes when the preview is undone, by the panel's cancel or a change of car.
GameObject& ChoiceRing(Built& b, GameObject& panel, const std::string& name, Vec2 size) {
  Sprite& ring = b.ui->Plate(name, panel, {0.5f, 1.0f}, {0, 0}, size, style::kAccent);
  ring.shadow.enabled = false;
  ring.cornerRadius = 18.0f;
  GameObject* r = &ring.gameObject();
  r->SetActive(false);
  // Wraps the callback already set instead of replacing it; the old one is copied into the closure
  // before the assignment. With a turntable and both rings, a change of car presents the car on
  // the turntable, hides the paint ring, then hides the rim ring.
  b.g->onCarShown = [shown = b.g->onCarShown, r](int car) {
    // Without a turntable the first ring wraps an empty callback, and calling that would throw.
    if (shown) shown(car);
    r->SetActive(false);
  };
  return *r;
}

// Works because the rings hang from the same anchor as the choices, the panel's top centre, so a
// swatch's position is valid for its ring as well.
void ShowRingAt(GameObject* ring, Vec2 at) {
  ring->GetComponent<Widget>()->SetAnchoredPosition(at);
  ring->SetActive(true);
}

void BuildUpgrades(Built& b) {
  ui::UiBuilder& ui = *b.ui;
  GameObject& panel = Panel(b, "UpgradesPanel", "UPGRADES", b.g->upgradesPanel);
  // Describes one upgrade line. The pointers lead to the component's own fields, and the loop
  // below fills them with the widgets it makes.
  struct Row {
    const char* name;
    const char* button;
    GUI_CarSelection::Bars* bars;
    Label** price;
    Sprite** coin;
    void (GUI_CarSelection::*buy)();
  };
  GUI_CarSelection* g = b.g;
  const Row rows[] = {
      {"ENGINE", "EngineUpgradeButton", &g->engineBars, &g->engineUpgradePrice, &g->engineCostCoin,
       &GUI_CarSelection::EngineUpgradeButton},
      {"GEARBOX", "GearUpgradeButton", &g->gearBars, &g->gearUpgradePrice, &g->gearCostCoin,
       &GUI_CarSelection::GearUpgradeButton},
      {"TYRES", "TyresUpgradeButton", &g->tyreBars, &g->tyresUpgradePrice, &g->tyreCostCoin,
       &GUI_CarSelection::TyresUpgradeButton},
      {"BRAKES", "BrakesUpgradeButton", &g->brakeBars, &g->brakesUpgradePrice, &g->brakeCostCoin,
       &GUI_CarSelection::BrakesUpgradeButton},
  };
  for (int i = 0; i < 4; ++i) {
    const Row& r = rows[i];
    // Rows stand at -92, -170, -248 and -326. The last ends at -366, exactly where the DONE button
    // begins in a panel 420 high, so a fifth row would not fit.
    float y = -92.0f - 78.0f * static_cast<float>(i);
    Sprite& back = ui.Plate(std::string(r.name) + "Row", panel, {0.5f, 1.0f}, {0, y}, {368, 80},
                            style::kPlate);
    back.shadow.enabled = false;
    Caption(ui, std::string(r.name) + "Name", back.gameObject(), {0.0f, 1.0f}, {84, -22}, {150, 30},
            r.name, style::kSmall, "bold", engine::ui::HorizontalAlign::Left);
    for (int k = 0; k < 3; ++k) {
      // Three steps at 30, 82 and 134, each 44 wide with a gap of 8.
      Vec2 at{30.0f + 52.0f * static_cast<float>(k), -50.0f};
      Sprite& off = ui.Plate(std::string(r.name) + "BarOff" + std::to_string(k), back.gameObject(),
                             {0.0f, 1.0f}, at, {44, 14}, kBarOff);
      off.cornerRadius = 5.0f;
      off.shadow.enabled = false;
      // The lit step covers the unlit one at the same place. The component receives the lit steps
      // alone, so hiding one uncovers the dark step beneath.
      Sprite& on = ui.Plate(std::string(r.name) + "Bar" + std::to_string(k), back.gameObject(),
                            {0.0f, 1.0f}, at, {44, 14}, style::kAccent);
      on.cornerRadius = 5.0f;
      on.shadow.enabled = false;
      (*r.bars)[static_cast<size_t>(k)] = &on;
    }
    auto& buy = ui.Button(r.button, back.gameObject(), {1.0f, 0.5f}, {-74, 0}, {132, 56}, "");
    *r.coin = &Icon(ui, std::string(r.name) + "CostCoin", buy.gameObject(), {0.0f, 0.5f}, {22, 0},
                    24, engine::ui::Icon::Coin, {0.45f, 0.3f, 0.02f, 1.0f});
    Label& price =
        Caption(ui, std::string(r.name) + "UpgradePrice", buy.gameObject(), {0.0f, 0.5f}, {80, 0},
                {92, 36}, "", style::kBody, "bold", engine::ui::HorizontalAlign::Left);
    price.color = {0.1f, 0.08f, 0.05f, 1.0f};
    price.effect = engine::ui::TextEffect::None;
    *r.price = &price;
    // Copies the function pointer out of the row, because the rows are local to this function and
    // the button outlives them.
    buy.onClick.Add([g, fn = r.buy] { (g->*fn)(); });
  }
  auto& close =
      QuietButton(ui, "UpgradesCloseButton", panel, {0.5f, 0.0f}, {0, 30}, {200, 48}, "DONE");
  // DONE calls the same method as the UPGRADE tab, so the two can't come to differ in effect.
  close.onClick.Add([g] { g->UpgradesButton(); });
}

void BuildPaint(Built& b, const GarageSettings& settings) {
  ui::UiBuilder& ui = *b.ui;
  GameObject& panel = Panel(b, "PaintPanel", "PAINT", b.g->paintPanel);
  // Six larger than a swatch on each side, 82 by 76 around 70 by 64, which leaves an amber border.
  GameObject* ring = &ChoiceRing(b, panel, "PaintChoice", {82, 76});
  // One swatch per colour in the settings. Three rows, twelve colours, fit above the price; a
  // fourth row would stand at -328, the height of the price line.
  for (int k = 0; k < static_cast<int>(settings.colors.size()); ++k) {
    std::string name = std::string("SelectColor") + (k < 9 ? "0" : "") + std::to_string(k + 1);
    // Fills rows of four from the left, centred on the panel. The sixth colour, k = 5, lands in
    // the second column of the second row, at -43 and -176.
    Vec2 at{-129.0f + 86.0f * static_cast<float>(k % 4),
            -100.0f - 76.0f * static_cast<float>(k / 4)};
    auto& swatch = ui.Button(name, panel, {0.5f, 1.0f}, at, {70, 64}, "");
    auto* face = swatch.gameObject().GetComponent<Sprite>();
    face->color = settings.colors[static_cast<size_t>(k)];
    face->cornerRadius = 14.0f;
    swatch.onClick.Add([g = b.g, k, ring, at] {
      // The component counts colours from 1, as the button names do, while the list is indexed
      // from 0.
      g->SelectColor(k + 1);
      ShowRingAt(ring, at);
    });
  }
  // The cancel button runs the component's cancel first and then hides the ring. Applying leaves
  // the ring on the chosen swatch.
  PanelFoot(b, panel, "Paint", settings.paintPrice, "ApplyPaintButton", "PaintCancelButton",
            &GUI_CarSelection::ApplyPaintButton, &GUI_CarSelection::PaintCancelButton)
      .onClick.Add([ring] { ring->SetActive(false); });
}

void BuildRims(Built& b, const GarageSettings& settings) {
  ui::UiBuilder& ui = *b.ui;
  GameObject& panel = Panel(b, "RimsPanel", "RIMS", b.g->rimsPanel);
  // Five larger than a rim button on each side, 84 by 64 around 74 by 54.
  GameObject* ring = &ChoiceRing(b, panel, "RimChoice", {84, 64});
  for (int n = 1; n <= kRimStyleCount; ++n) {
    // The rim buttons' given names: 01 .. 09, then 010 .. 016.
    std::string name = std::string("SelectRim0") + std::to_string(n);
    // Rims count from 1, so one is taken off before working out the cell. Rim 16 falls in the
    // fourth column of the fourth row, at 129 and -272, and its lower edge at -299 still clears
    // the price line.
    Vec2 at{-129.0f + 86.0f * static_cast<float>((n - 1) % 4),
            -92.0f - 60.0f * static_cast<float>((n - 1) / 4)};
    auto& rim = QuietButton(ui, name, panel, {0.5f, 1.0f}, at, {74, 54}, std::to_string(n));
    rim.onClick.Add([g = b.g, n, ring, at] {
      g->SelectRim(n);
      ShowRingAt(ring, at);
    });
  }
  PanelFoot(b, panel, "Rims", settings.rimsPrice, "RimsApplyButton", "RimsCancelButton",
            &GUI_CarSelection::RimsApplyButton, &GUI_CarSelection::RimsCancelButton)
      .onClick.Add([ring] { ring->SetActive(false); });
}

// Hands the two sliders and their fill sprites to the component. No change handler and no range is
// set here.
void BuildTuning(Built& b, const GarageSettings& settings) {
  ui::UiBuilder& ui = *b.ui;
  GameObject& panel = Panel(b, "ModificationsPanel", "STANCE", b.g->modificationsPanel);
  struct Row {
    const char* name;
    const char* caption;
    engine::ui::Slider** slider;
    Sprite** fill;
  };
  for (int i = 0; i < 2; ++i) {
    Row r = i == 0 ? Row{"SuspensionSlider", "RIDE HEIGHT", &b.g->suspensionSlider,
                         &b.g->fillbarSuspension}
                   : Row{"CamberSlider", "CAMBER", &b.g->camberSlider, &b.g->fillbarCamber};
    float y = -110.0f - 110.0f * static_cast<float>(i);
    Label& l = Caption(ui, std::string(r.name) + "Caption", panel, {0.5f, 1.0f}, {0, y}, {340, 30},
                       r.caption, style::kSmall, "bold", engine::ui::HorizontalAlign::Left);
    l.color = style::kTextDim;
    engine::ui::Slider& s = ui.Slider(r.name, panel, {0.5f, 1.0f}, {0, y - 46}, 330);
    *r.slider = &s;
    *r.fill = s.fill.get();
  }
  PanelFoot(b, panel, "Modification", settings.modificationPrice, "ModificationApply",
            "ModificationCancel", &GUI_CarSelection::ModificationApply,
            &GUI_CarSelection::ModificationCancel);
}

void BuildTabs(Built& b) {
  struct Tab {
    const char* name;
    const char* caption;
    void (GUI_CarSelection::*press)();
  };
  const Tab tabs[] = {{"UpgradesButton", "UPGRADE", &GUI_CarSelection::UpgradesButton},
                      {"PaintButton", "PAINT", &GUI_CarSelection::PaintButton},
                      {"RimSelectionButton", "RIMS", &GUI_CarSelection::RimSelectionButton},
                      {"ModificationsButton", "STANCE", &GUI_CarSelection::ModificationsButton},
                      {"SpecsButton", "SPECS", &GUI_CarSelection::SpecsButton}};
  // Tabs run down the right edge from 160 to -104 around the screen's middle, 56 high with gaps of
  // 10. The count must match the table above.
  for (int i = 0; i < 5; ++i) {
    auto& tab = QuietButton(*b.ui, tabs[i].name, *b.root, {1.0f, 0.5f},
                            {-120, 160 + b.lift() - 66.0f * static_cast<float>(i)}, {170, 56},
                            tabs[i].caption);
    tab.onClick.Add([g = b.g, fn = tabs[i].press] { (g->*fn)(); });
  }
}

// The questions are parented to the whole screen instead of the room, so their shade covers the
// bar too.
void BuildModals(Built& b) {
  ui::UiBuilder& ui = *b.ui;
  GUI_CarSelection* g = b.g;
  Widget& confirm =
      Modal(ui, "ConfirmPanelCar", *b.screen, {560, 300}, "BUY THIS CAR?", "Both prices are paid.");
  // Used without a null test, so the name must be exactly the modal's own plus "Plate".
  GameObject& plate = confirm.transform().Find("ConfirmPanelCarPlate")->gameObject();
  Icon(ui, "ConfirmGoldCoin", plate, {0.5f, 0.5f}, {-200, -10}, 30, engine::ui::Icon::Coin,
       style::kGold);
  // Left empty, as the price depends on the car in question; the component keeps the label to
  // write it.
  Label& gold = Caption(ui, "cp_costGold", plate, {0.5f, 0.5f}, {-110, -10}, {150, 44}, "",
                        style::kTitle * 0.8f, "display", engine::ui::HorizontalAlign::Left);
  gold.color = style::kGold;
  Icon(ui, "ConfirmSilverCoin", plate, {0.5f, 0.5f}, {40, -10}, 30, engine::ui::Icon::Coin,
       style::kSilver);
  Label& silver = Caption(ui, "cp_costSilver", plate, {0.5f, 0.5f}, {130, -10}, {150, 44}, "",
                          style::kTitle * 0.8f, "display", engine::ui::HorizontalAlign::Left);
  silver.color = style::kSilver;
  g->cp_costGold = &gold;
  g->cp_costSilver = &silver;
  ui.Button("ConfirmConfirmButton", plate, {0.5f, 0.0f}, {110, 56}, {190, 60}, "BUY")
      .onClick.Add([g] { g->ConfirmConfirmButton(); });
  QuietButton(ui, "ConfirmCancelButton", plate, {0.5f, 0.0f}, {-110, 56}, {190, 60}, "CANCEL")
      .onClick.Add([g] { g->ConfirmCancelButton(); });
  g->confirmPanel = &confirm;

  // As large as the question it opens over, which stays open behind it.
  Widget& resources = Modal(ui, "ResourcesPanelCar", *b.screen, {560, 300}, "NOT ENOUGH COINS",
                            "Drive to earn more, or get some in the shop.");
  GameObject& rplate = resources.transform().Find("ResourcesPanelCarPlate")->gameObject();
  ui.Button("ResourcesOkButton", rplate, {0.5f, 0.0f}, {110, 56}, {190, 60}, "SHOP")
      .onClick.Add([g] { g->ResourcesOkButton(); });
  QuietButton(ui, "ResourcesCancelButton", rplate, {0.5f, 0.0f}, {-110, 56}, {190, 60}, "CANCEL")
      .onClick.Add([g] { g->ResourcesCancelButton(); });
  g->resources = &resources;

  Widget& error =
      Modal(ui, "ErrorPopUp", *b.screen, {520, 240}, "LOCKED CAR", "Buy this car to change it.");
  GameObject& eplate = error.transform().Find("ErrorPopUpPlate")->gameObject();
  ui.Button("ErrorPopUpButton", eplate, {0.5f, 0.0f}, {0, 56}, {190, 60}, "OK").onClick.Add([g] {
    g->ErrorPopUpButton();
  });
  // The pop-up is shown and hidden as an object.
  error.alpha = 1.0f;
  // Hidden through its object, so the opaque alpha set above is what makes it appear as soon as it
  // is activated.
  error.gameObject().SetActive(false);
  g->errorPopUp = &error.gameObject();
}

}  // namespace

GUI_CarSelection& BuildGaragePanel(engine::Scene& scene, GameObject& root, const Showroom& showroom,
                                   const GarageWallets& wallets, float topInset) {
  const GarageSettings& settings = GarageSettings::Current();
  // Needed during construction alone; no handler keeps a pointer to it, so it may end with this
  // function.
  ui::UiBuilder ui(scene);
  auto& g = root.AddComponent<GUI_CarSelection>();
  g.playerCars = showroom.cars;
  g.goldCoinsManager = wallets.gold;
  g.silverCoinsManager = wallets.silver;
  g.enginePrice = settings.enginePrice;
  g.gearPrice = settings.gearPrice;
  g.tyrePrice = settings.tyrePrice;
  g.brakePrice = settings.brakePrice;
  g.paintPrice = settings.paintPrice;
  g.rimsPrice = settings.rimsPrice;
  g.modificationPrice = settings.modificationPrice;
  g.colors = settings.colors;
  g.mainCamera = showroom.camera;

  // The touch pad under every widget: a drag anywhere else turns the view.
  Widget& pad = ui.Fill("CameraPad", root);
  pad.raycastTarget = true;
  auto& touch = pad.gameObject().AddComponent<engine::ui::TouchPad>();
  // The orbit and the turntable are optional. Without an orbit the pad is still made and still
  // lies under the widgets, but nothing here reads its drags.
  if (showroom.orbit) {
    showroom.orbit->cameraPad = &touch;
    showroom.orbit->touchButton = &touch;  // the pad is its own "TouchButton": held while touched
  }
  if (showroom.turntable) {
    game::ShowroomTurntable* table = showroom.turntable;
    // A plain assignment that would discard any callback already set, so it has to stay ahead of
    // BuildPaint and BuildRims, which wrap it.
    g.onCarShown = [table](int) { table->Present(); };
  }

  // The blocks stand in the room under the bar, laid out for it at the reference size: a larger
  // UI scale grows the bar, and the garage keeps the room its name, side panels and tabs need
  // by laying them out smaller again, so none of them meets another or the bar.
  Widget& body = ui.Fill("GarageBody", root);
  // Shortening by the inset and moving down by half of it lowers the top edge alone. With 80 on a
  // 720 high screen, the room is 640 high, its top 80 below the screen's and its foot still on the
  // screen's.
  body.sizeDelta = {0.0f, -topInset};
  body.SetAnchoredPosition({0.0f, -0.5f * topInset});
  body.minimumSize = {kReferenceSize.x, kReferenceSize.y - topInset};

  Built b{&g, &ui, &body.gameObject(), &root, topInset};
  BuildDetails(b);
  BuildSpecs(b);
  BuildUnlock(b, showroom);
  BuildArrows(b);
  BuildTabs(b);
  BuildUpgrades(b);
  BuildPaint(b, settings);
  BuildRims(b, settings);
  BuildTuning(b, settings);
  BuildModals(b);
  // The component belongs to the root object, so the reference is good for as long as that object
  // keeps it.
  return g;
}

}  // namespace content
