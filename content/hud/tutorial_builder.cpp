/*
 * Creates the tutorial component and fills its fields with the widgets it works on.
 * BuildGameplayTutorial puts the component on an object of its own, then Pages hangs a full-screen
 * panel with four pages on the canvas, and Lesson fastens arrows and name plates to driving
 * buttons it looks up by name. The pictures are drawn from rounded plates and icons, all measured
 * as fractions of one side length, so one routine serves both the cards and the larger
 * explanation. The pages, the lesson's arrows and its cover are left inactive; presses reach the
 * component through callbacks. The driving buttons must exist before Lesson runs, since a missing
 * one is passed over.
 */
#include "content/hud/tutorial_builder.h"

#include <functional>
#include <string>

#include "content/hud/key_strip_builder.h"
#include "content/widgets/ui_builder.h"
#include "content/widgets/ui_style.h"
#include "engine/ui/tween_alpha.h"
#include "engine/ui/tween_rotation.h"
#include "game/hud/gui_tutorial_gameplay.h"
#include "game/results/gui_pause_menu.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec4;
using engine::ui::Icon;
using game::GUI_TutorialGameplay;

// Anchors are fractions of the parent with y upwards, so offsets given with this one count from
// the parent's middle.
constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr Vec4 kInk{0.1f, 0.08f, 0.05f, 1.0f};  // on the amber face of what can be pressed
constexpr Vec4 kPictureGround{0.08f, 0.1f, 0.15f, 1.0f};
constexpr Vec4 kPhone{0.86f, 0.89f, 0.95f, 1.0f};
constexpr Vec4 kCover{0.0f, 0.0f, 0.0f, 0.62f};
constexpr Vec4 kNamePlate{0.1f, 0.12f, 0.17f, 1.0f};
constexpr Vec4 kPage{0.13f, 0.16f, 0.22f, 0.97f};
// Over the pause menu's panel and the quality notice, under the start sequence's black cover.
constexpr int kPanelDepth = 70;
// Between a lowered (10) and a raised (20) driving button.
constexpr int kCoverDepth = 15;

// The first three are ways to steer, the last two ways to accelerate. DrawPicture's switch has no
// default, so a new value needs a case there or it yields an empty ground.
enum class Art { Tilt, Wheel, Buttons, Automatic, Manual };

// Lives only while the tutorial is being built. The callbacks therefore capture the component or a
// handle to it, and never the builder itself.
class TutorialBuilder {
 public:
  TutorialBuilder(engine::Scene& scene, GUI_TutorialGameplay& tutorial)
      : scene_(scene), ui_(scene), t_(tutorial) {}

  void Pages(GameObject& canvas, game::GUI_PauseMenu& pause);
  void Lesson();

 private:
  // Drawing.
  engine::ui::Sprite& Shape(GameObject& parent, const std::string& name, Vec2 at, Vec2 size,
                            Vec4 colour, float corner) {
    // The corner is a radius in the same units as the size: half the side of a square gives a
    // disc, as the wheel's rim and hub use it. Shadows are off because these shapes are stacked
    // into one picture.
    auto& s = ui_.Plate(name, parent, kCentre, at, size, colour);
    s.cornerRadius = corner;
    s.shadow.enabled = false;
    return s;
  }
  engine::ui::Sprite& IconShape(GameObject& parent, const std::string& name, Icon icon, Vec2 at,
                                float side, float angle, Vec4 colour) {
    // The angle turns the whole node about z. The arrow icon points along +x, so 0 shows it
    // pointing right and 180 pointing left.
    auto& w = ui_.Node(name, parent, kCentre, at, {side, side});
    w.transform().SetLocalEulerAngles({0.0f, 0.0f, angle});
    auto& s = w.gameObject().AddComponent<engine::ui::Sprite>();
    s.icon = icon;
    s.preserveAspect = true;
    s.color = colour;
    return s;
  }
  // An amber pad with an ink icon, as the driving controls look.
  void Pad(GameObject& parent, const std::string& name, Vec2 at, Vec2 size, Icon icon,
           float angle) {
    // The icon takes 62% of the shorter side so that it fits pads of either proportion. The gas
    // pad of a 230 picture is 69 by 115, which gives an icon of about 43.
    auto& face = ui_.Plate(name, parent, kCentre, at, size, style::kAccent);
    face.cornerRadius = size.y * 0.25f;
    IconShape(face.gameObject(), name + "Icon", icon, {0.0f, 0.0f},
              std::min(size.x, size.y) * 0.62f, angle, kInk);
  }
  GameObject& DrawPicture(GameObject& parent, const std::string& name, Art kind, float side);
  void Phone(GameObject& p, const std::string& n, float s);
  void Wheel(GameObject& p, const std::string& n, float s);
  GameObject& Page(GameObject& panel, const std::string& name, const std::string& title);
  engine::ui::Label& Body(GameObject& parent, const std::string& name, Vec2 at, Vec2 size,
                          const std::string& text, float fontSize = style::kBody) {
    auto& l = ui_.Text(name, parent, kCentre, at, size, text, fontSize);
    l.wrap = true;
    return l;
  }
  // A picture card that can be pressed: amber, the picture on a dark inset, a caption and a
  // line of help under it.
  void Card(GameObject& page, const std::string& name, Vec2 at, Vec2 size, float side, Art kind,
            const std::string& caption, const std::string& help, std::function<void()> onClick);

  // The lesson's parts, on a driving button so they follow it wherever the layout puts it.
  GameObject& Arrow(GameObject& button, int index, bool below);
  GameObject& Name(GameObject& button, int index, const std::string& text);

  engine::Scene& scene_;
  ui::UiBuilder ui_;
  GUI_TutorialGameplay& t_;
};

// The road, its dashes and the car are children of the screen, which is a child of the phone, so
// one rotation of the body tips them all together. The two arrows hang on the picture itself and
// stay level.
void TutorialBuilder::Phone(GameObject& p, const std::string& n, float s) {
  // Held in landscape and tipped to the right, a lane on its screen, arrows for the two ways.
  auto& body = ui_.Plate(n + "Phone", p, kCentre, {0.0f, 0.06f * s}, {0.74f * s, 0.4f * s}, kPhone);
  body.cornerRadius = 0.07f * s;
  body.transform().SetLocalEulerAngles({0.0f, 0.0f, -16.0f});
  GameObject& phone = body.gameObject();
  GameObject& screen = Shape(phone, n + "Screen", {0.0f, 0.0f}, {0.6f * s, 0.32f * s},
                             {0.16f, 0.42f, 0.3f, 1.0f}, 0.03f * s)
                           .gameObject();
  Shape(screen, n + "Road", {0.0f, 0.0f}, {0.6f * s, 0.16f * s}, {0.22f, 0.23f, 0.26f, 1.0f}, 0.0f);
  // The dashes are centred at -0.2, 0 and 0.2 of the side and are 0.1 long, which leaves gaps as
  // long as the dashes and keeps them inside the 0.6 wide screen.
  for (int i = 0; i < 3; ++i)
    Shape(screen, n + "Dash" + std::to_string(i), {(-0.2f + 0.2f * i) * s, 0.0f},
          {0.1f * s, 0.018f * s}, style::kText, 0.0f);
  Shape(screen, n + "Car", {-0.05f * s, -0.035f * s}, {0.09f * s, 0.05f * s}, style::kAccent,
        0.012f * s);
  // Centred in the strip beside the screen: the screen ends at 0.3 of the side and the body at
  // 0.37, so the middle is 0.335.
  Shape(phone, n + "Button", {0.335f * s, 0.0f}, {0.03f * s, 0.03f * s}, {0.6f, 0.64f, 0.72f, 1.0f},
        0.015f * s);
  IconShape(p, n + "TurnLeft", Icon::Arrow, {-0.3f * s, -0.32f * s}, 0.26f * s, 180.0f,
            style::kAccent);
  IconShape(p, n + "TurnRight", Icon::Arrow, {0.3f * s, -0.32f * s}, 0.26f * s, 0.0f,
            style::kAccent);
}

// Built from back to front: an amber disc, a smaller disc in the colour of the ground that turns
// it into a ring, then the spokes, hub and mark. The order matters, because the inner disc would
// cover spokes added before it.
void TutorialBuilder::Wheel(GameObject& p, const std::string& n, float s) {
  float d = 0.82f * s;
  GameObject& rim =
      Shape(p, n + "Rim", {0.0f, 0.0f}, {d, d}, style::kAccent, d * 0.5f).gameObject();
  // Taking 0.16 of the side off the diameter leaves a ring 0.08 wide. It looks hollow only because
  // its colour equals the picture's ground, so the two must change together.
  Shape(rim, n + "Inner", {0.0f, 0.0f}, {d - 0.16f * s, d - 0.16f * s}, kPictureGround,
        (d - 0.16f * s) * 0.5f);
  // Longer than the inner disc by 0.03 of the side at each end, so the spoke runs into the ring
  // without a gap.
  Shape(rim, n + "SpokeAcross", {0.0f, 0.0f}, {d - 0.1f * s, 0.09f * s}, style::kAccent, 0.03f * s);
  // Reaches from 0.01 below the centre, under the hub, to 0.39 below it, which lies within the
  // ring between the radii 0.33 and 0.41.
  Shape(rim, n + "SpokeDown", {0.0f, -0.2f * s}, {0.09f * s, 0.38f * s}, style::kAccent, 0.03f * s);
  Shape(rim, n + "Hub", {0.0f, 0.0f}, {0.24f * s, 0.24f * s}, style::kAccentDark, 0.12f * s);
  // The centre at 0.37 and the height of 0.08 make the mark cover exactly the ring's width, from
  // 0.33 to 0.41 of the side.
  Shape(rim, n + "TopMark", {0.0f, d * 0.5f - 0.04f * s}, {0.06f * s, 0.08f * s}, style::kText,
        0.01f * s);
}

// Draws the picture centred in its parent and returns the ground, so the caller can move or hide
// the whole of it as one object. The parts take the picture's name as a prefix, which keeps them
// apart when the same art is drawn twice.
GameObject& TutorialBuilder::DrawPicture(GameObject& parent, const std::string& name, Art kind,
                                         float side) {
  auto& ground = ui_.Plate(name, parent, kCentre, {0.0f, 0.0f}, {side, side}, kPictureGround);
  ground.shadow.enabled = false;
  GameObject& p = ground.gameObject();
  switch (kind) {
    case Art::Tilt:
      Phone(p, name, side);
      break;
    case Art::Wheel:
      Wheel(p, name, side);
      break;
    case Art::Buttons:
      // Each pad is 0.36 of the side wide and centred 0.22 from the middle, which leaves 0.08
      // between the two and 0.1 to each edge.
      Pad(p, name + "Left", {-0.22f * side, 0.0f}, {0.36f * side, 0.36f * side}, Icon::Arrow,
          180.0f);
      Pad(p, name + "Right", {0.22f * side, 0.0f}, {0.36f * side, 0.36f * side}, Icon::Arrow, 0.0f);
      break;
    case Art::Automatic:
      // Only a brake: the car keeps its speed up by itself.
      Pad(p, name + "Brake", {0.0f, 0.0f}, {0.5f * side, 0.42f * side}, Icon::Pedal, 90.0f);
      break;
    case Art::Manual:
      Pad(p, name + "Brake", {-0.2f * side, -0.08f * side}, {0.34f * side, 0.3f * side},
          Icon::Pedal, 90.0f);
      Pad(p, name + "Gas", {0.22f * side, 0.0f}, {0.3f * side, 0.5f * side}, Icon::Pedal, 0.0f);
      break;
  }
  return p;
}

GameObject& TutorialBuilder::Page(GameObject& panel, const std::string& name,
                                  const std::string& title) {
  // All four pages have the same size and place, which is why each is made inactive below.
  auto& plate = ui_.Plate(name, panel, kCentre, {0.0f, 0.0f}, {1000.0f, 600.0f}, kPage);
  GameObject& page = plate.gameObject();
  auto& heading = ui_.Text(name + "Title", page, {0.5f, 1.0f}, {0.0f, -56.0f}, {920.0f, 70.0f},
                           title, style::kHeading, "display");
  heading.color = style::kText;
  // The top edge is 300 above the centre, so the line lies 100 below it. The title's box ends 91
  // below the edge, and the line begins at 97.
  Shape(page, name + "Underline", {0.0f, 300.0f - 100.0f}, {120.0f, 6.0f}, style::kAccent, 3.0f);
  page.SetActive(false);
  return page;
}

void TutorialBuilder::Card(GameObject& page, const std::string& name, Vec2 at, Vec2 size,
                           float side, Art kind, const std::string& caption,
                           const std::string& help, std::function<void()> onClick) {
  // The button gets no text of its own; the caption and help are separate labels placed under the
  // picture.
  auto& card = ui_.Button(name, page, kCentre, at, size, "");
  GameObject& face = card.gameObject();
  GameObject& picture = DrawPicture(face, name + "Picture", kind, side);
  // DrawPicture leaves the picture in the middle, so it is moved up to 18 below the card's top
  // edge. For a card 400 high with a side of 244 the centre becomes 200 - 18 - 122 = 60.
  picture.GetComponent<engine::ui::Widget>()->SetAnchoredPosition(
      {0.0f, size.y * 0.5f - 18.0f - side * 0.5f});
  // The picture's lower edge, from which the texts hang. In the same example it is -62: the
  // caption is centred at -92 and the help at -148, whose box ends at -180, 20 above the card's
  // foot.
  float below = size.y * 0.5f - 18.0f - side;
  auto& title = ui_.Text(name + "Caption", face, kCentre, {0.0f, below - 30.0f},
                         {size.x - 20.0f, 44.0f}, caption, style::kTitle, "display");
  title.color = kInk;
  title.effect = engine::ui::TextEffect::None;
  if (!help.empty()) {
    auto& line = Body(face, name + "Help", {0.0f, below - 86.0f}, {size.x - 36.0f, 64.0f}, help,
                      style::kSmall);
    line.color = kInk;
    line.effect = engine::ui::TextEffect::None;
  }
  card.onClick.Add(std::move(onClick));
}

void TutorialBuilder::Pages(GameObject& canvas, game::GUI_PauseMenu& pause) {
  // The panel: a dark cover over the paused run that takes every touch meant for the run.
  auto& panel = ui_.Fill("GameplayTutorial", canvas);
  panel.depth = kPanelDepth;
  panel.raycastTarget = true;
  // Starts transparent. The fade made below is handed to the component, which is how it gets hold
  // of the panel's opacity.
  panel.alpha = 0.0f;
  panel.gameObject().AddComponent<engine::ui::Sprite>().color = {0.02f, 0.03f, 0.06f, 0.78f};
  GameObject& p = panel.gameObject();
  t_.thisPanelTween = &ui_.Fade(p, 0.3f, true);
  // A copy of the pointer for the button callbacks to capture by value. They run long after this
  // builder is gone, so capturing the builder would leave them with a dangling pointer.
  GUI_TutorialGameplay* t = &t_;
  BuildKeyStrip(ui_, p, "TutorialKeyStrip", {0.5f, 0.0f}, {0.0f, 30.0f});

  // Welcome.
  GameObject& welcome = Page(p, "tutorial01", "WELCOME TO THE HIGHWAY");
  Body(welcome, "tutorial01Text", {0.0f, 10.0f}, {760.0f, 200.0f},
       "Race through the traffic as fast as you dare. Pass cars close for near-miss bonuses, keep "
       "off the "
       "oncoming side unless you feel brave, and never touch another car.\n\nFirst, let's set up "
       "your "
       "controls.");
  ui_.Button("ContinueButton01", welcome, {0.5f, 0.0f}, {0.0f, 80.0f}, {300.0f, 76.0f}, "CONTINUE")
      .onClick.Add([t] { t->ContinueButton01(); });
  t_.tutorial01 = &welcome;

  // Steering.
  GameObject& controls = Page(p, "tutorial02", "HOW DO YOU WANT TO STEER?");
  // Three cards 280 wide at steps of 310 leave gaps of 30 and span 900 of the page's 1000. Centred
  // at -50, they reach from 150 down to -250, clear of the underline at 200.
  const Vec2 card{280.0f, 400.0f};
  Card(controls, "TiltCard", {-310.0f, -50.0f}, card, 244.0f, Art::Tilt, "TILT", "Tip your phone",
       [t] { t->SelectTiltControls(); });
  Card(controls, "WheelCard", {0.0f, -50.0f}, card, 244.0f, Art::Wheel, "STEERING WHEEL",
       "Turn the wheel", [t] { t->SelectSteeringControls(); });
  Card(controls, "ButtonsCard", {310.0f, -50.0f}, card, 244.0f, Art::Buttons, "BUTTONS",
       "Press left or right", [t] { t->SelectButtonControls(); });
  t_.tutorial02 = &controls;

  // Acceleration.
  GameObject& acceleration = Page(p, "tutorial03", "HOW DO YOU WANT TO ACCELERATE?");
  // With two choices the cards can be wider: 380 at 220 to either side leaves 60 between them and
  // spans 820.
  const Vec2 wide{380.0f, 400.0f};
  Card(acceleration, "AutomaticCard", {-220.0f, -50.0f}, wide, 230.0f, Art::Automatic, "AUTOMATIC",
       "The car speeds up by itself. Brake to slow down.", [t] { t->AutomaticControls(); });
  Card(acceleration, "ManualCard", {220.0f, -50.0f}, wide, 230.0f, Art::Manual, "MANUAL",
       "Hold the gas to speed up, the brake to slow down.", [t] { t->ManualControls(); });
  t_.tutorial03 = &acceleration;

  // The chosen scheme, explained.
  GameObject& explanation = Page(p, "tutorial04", "YOUR CONTROLS");
  // The frame ends at -110 and the description's box begins at -70, so picture and text keep 40
  // between them.
  GameObject& frame =
      ui_.Node("tutorial04Picture", explanation, kCentre, {-270.0f, -10.0f}, {320.0f, 320.0f})
          .gameObject();
  // The same order as the descriptions below: tilt, wheel, buttons. Entry 1 here is the wheel and
  // entry 1 there tells how to drag it, so the two lists must be changed together.
  t_.images = {&DrawPicture(frame, "TiltImage", Art::Tilt, 320.0f),
               &DrawPicture(frame, "WheelImage", Art::Wheel, 320.0f),
               &DrawPicture(frame, "ButtonsImage", Art::Buttons, 320.0f)};
  // The three pictures fill the same frame, so none may show until a scheme has been chosen.
  for (GameObject* image : t_.images) image->SetActive(false);
  t_.descriptions = {
      "Tilt your phone to the left or right to steer, the way you would turn a wheel in your "
      "hands. Hold "
      "it level to drive straight. You can make it more or less sensitive in the pause menu.",
      "Put your thumb on the steering wheel and drag it left or right to turn; the further you "
      "drag, the "
      "sharper the turn. Let go and it springs back to straight ahead.",
      "Hold the left or right arrow to change lanes. Let go to drive straight ahead; press both to "
      "straighten up at once.",
  };
  // Made empty; the text depends on the scheme, and the component gets both the label and the list
  // of texts.
  auto& description = Body(explanation, "descriptionLabel", {190.0f, -10.0f}, {520.0f, 320.0f}, "");
  description.horizontalAlign = engine::ui::HorizontalAlign::Left;
  t_.descriptionLabel = &description;
  ui_.Button("LastContinueButton", explanation, {0.5f, 0.0f}, {0.0f, 64.0f}, {320.0f, 76.0f},
             "LET'S DRIVE")
      .onClick.Add([t] { t->LastContinueButton(); });
  t_.tutorial04 = &explanation;

  // The pause menu pauses for the tutorial; its panel stays hidden, its page of buttons ready
  // for the next real pause.
  t_.pauseMenuScript = &pause;
  // Copied now rather than looked up later, so the pause menu's own fields must be filled before
  // this runs.
  t_.pausePanel = pause.pauseMenu;
  if (pause.pauseButtons) {
    auto& buttonsFade = ui_.Fade(*pause.pauseButtons, 0.25f, true);
    // Puts the new fade at its end, so the buttons are not left at the start of a fade that nobody
    // has played.
    buttonsFade.Sample(1.0f);
    t_.mainmenu = &buttonsFade;
  }
}

// Adds one entry each to arrows and arrowsRotation, so it must be called once per lesson step and
// in the order of the steps. With `below` the arrow hangs under the button and points up;
// otherwise it stands above and points down.
GameObject& TutorialBuilder::Arrow(GameObject& button, int index, bool below) {
  // The container sits at the button's edge; the arrow inside swings about its tip.
  const std::string name = "TutorialArrow" + std::to_string(index);
  // The holder has no size: it is just a point 6 outside the button's edge, and the arrow's tip is
  // pinned to it.
  auto& holder = ui_.Node(name, button, {0.5f, below ? 0.0f : 1.0f}, {0.0f, below ? -6.0f : 6.0f},
                          {0.0f, 0.0f});
  auto& arrow =
      ui_.Node(name + "Swing", holder.gameObject(), kCentre, {0.0f, 0.0f}, {84.0f, 64.0f});
  // With the pivot at the tip, position and rotation both act on the tip, so the swing moves the
  // tail while the tip keeps pointing at the button.
  arrow.pivot = {1.0f, 0.5f};  // the tip of the arrow icon, which points along +x
  auto& shape = arrow.gameObject().AddComponent<engine::ui::Sprite>();
  shape.icon = Icon::Arrow;
  shape.color = style::kText;
  shape.shadow.enabled = true;
  // Turning +x by 90 points it up and by -90 down. The swing goes 14 to either side, so a raised
  // arrow moves between -104 and -76.
  const float pointing = below ? 90.0f : -90.0f;
  arrow.transform().SetLocalEulerAngles({0.0f, 0.0f, pointing});
  auto& swing = arrow.gameObject().AddComponent<engine::ui::TweenRotation>();
  swing.from = {0.0f, 0.0f, pointing - 14.0f};
  swing.to = {0.0f, 0.0f, pointing + 14.0f};
  swing.duration = 0.55f;
  swing.style = engine::ui::TweenStyle::PingPong;
  swing.ease = engine::ui::Ease::EaseInOut;
  swing.ignoreTimeScale = true;  // it keeps swinging through the slow resume
  // Stays off until the component turns it on; until then the arrow keeps the resting angle set
  // above.
  swing.SetEnabled(false);
  // The holder is what gets listed, not the arrow inside, so activating it also shows whatever
  // else hangs on it, such as the camera's caption.
  t_.arrows.push_back(&holder.gameObject());
  t_.arrowsRotation.push_back(&swing);
  holder.gameObject().SetActive(false);
  return holder.gameObject();
}

// Adds its plate to buttonNames. The plate is centred 112 above the button's top edge with its
// lower side at 87, about where the arrow's tail ends at 6 + 84 = 90.
GameObject& TutorialBuilder::Name(GameObject& button, int index, const std::string& text) {
  // Opaque: it may lie over a dimmed button next to the one it names.
  auto& plate = ui_.Plate("TutorialName" + std::to_string(index), button, {0.5f, 1.0f},
                          {0.0f, 112.0f}, {150.0f, 50.0f}, kNamePlate);
  plate.cornerRadius = 12.0f;
  ui_.Text("TutorialName" + std::to_string(index) + "Text", plate.gameObject(), kCentre,
           {0.0f, 0.0f}, {150.0f, 50.0f}, text, style::kTitle - 4.0f, "display")
      .color = style::kAccent;
  plate.gameObject().SetActive(false);
  t_.buttonNames.push_back(&plate.gameObject());
  return plate.gameObject();
}

// Without a controlsPanel no cover is made and blackBG is not set here, but the buttons are still
// bound.
void TutorialBuilder::Lesson() {
  // The dark cover is a sibling of the driving buttons, so a button's depth lifts it above.
  if (GameObject* panel = scene_.Find("controlsPanel", true)) {
    auto& cover = ui_.Fill("TutorialBlackBG", *panel);
    cover.depth = kCoverDepth;
    cover.gameObject().AddComponent<engine::ui::Sprite>().color = kCover;
    auto& hint =
        ui_.Text("TutorialBlackBGHint", cover.gameObject(), {0.5f, 0.5f}, {0.0f, 110.0f},
                 {640.0f, 60.0f}, "PRESS THE BUTTON THE ARROW SHOWS", style::kTitle, "display");
    hint.color = style::kText;
    // The keys in two lines at the bottom between the thumbs' controls, under the car: a wide
    // line over the road would lie across the buttons being taught and the car's roof.
    BuildKeyStrip(ui_, cover.gameObject(), "TutorialLessonKeyStrip", {0.5f, 0.0f}, {0.0f, 48.0f},
                  2);
    // The hint and the key strip are children of the cover, so this one switch hides and shows all
    // three.
    cover.gameObject().SetActive(false);
    t_.blackBG = &cover.gameObject();
  }

  GUI_TutorialGameplay* t = &t_;
  // The button callbacks hold this handle instead of a bare pointer and ask it for the component
  // at each press, so a press after the tutorial is gone does nothing.
  engine::Ref<GUI_TutorialGameplay> lesson(t);
  // One row for each button taught. A row's position is also its index in buttons, arrows and
  // arrowsRotation. The camera has to stay last: it adds nothing to buttonNames, and a nameless
  // row in the middle would shift the names after it.
  struct Step {
    const char* button;
    const char* name;  // empty: the camera, whose arrow carries its own caption
    void (GUI_TutorialGameplay::*handler)();
  } steps[] = {
      {"gasButton", "GAS", &GUI_TutorialGameplay::RaceButton},
      {"brakeButton", "BRAKE", &GUI_TutorialGameplay::BrakeButton},
      {"nosButton", "NOS", &GUI_TutorialGameplay::NosButton},
      {"hornButton", "HORN", &GUI_TutorialGameplay::HornButton},
      {"cameraButton", "", &GUI_TutorialGameplay::CameraChangeButton},
  };
  int index = 0;
  for (const Step& step : steps) {
    GameObject* button = scene_.Find(step.button, true);
    // A button found without a Selectable counts as missing, since there would be no press to
    // listen for.
    auto* control = button ? button->GetComponent<engine::ui::Selectable>() : nullptr;
    if (!control) {
      // Keeps the lists in step; the lesson passes a button the scene does not have.
      t_.buttons.push_back(nullptr);
      t_.arrows.push_back(nullptr);
      t_.arrowsRotation.push_back(nullptr);
      // Even a missing camera adds no name, so buttonNames has four entries whichever buttons the
      // scene has.
      if (*step.name) t_.buttonNames.push_back(nullptr);
      // Counts passed-over rows too, so the numbers in the object names match the list positions:
      // the camera's arrow is TutorialArrow4 even when the horn is absent.
      ++index;
      continue;
    }
    t_.buttons.push_back(button->GetComponent<engine::ui::Widget>());
    const bool camera = !*step.name;
    GameObject& arrow = Arrow(*button, index, camera);
    if (camera) {
      // Hung on the arrow's holder, so it appears and disappears with the arrow and needs no entry
      // in buttonNames. The offset of -112 puts it below the arrow.
      auto& caption = ui_.Plate("TutorialCameraCaption", arrow, kCentre, {-60.0f, -112.0f},
                                {200.0f, 50.0f}, kNamePlate);
      caption.cornerRadius = 12.0f;
      ui_.Text("TutorialCameraCaptionText", caption.gameObject(), kCentre, {0.0f, 0.0f},
               {200.0f, 50.0f}, "CAMERA", style::kTitle - 4.0f, "display")
          .color = style::kAccent;
    } else {
      Name(*button, index, step.name);
    }
    // Copied out of the row because the table is a local array and the callback outlives it.
    auto handler = step.handler;
    control->onPress.Add([lesson, handler] {
      if (GUI_TutorialGameplay* g = lesson.get()) (g->*handler)();
    });
    ++index;
  }
  // The second brake pedal of tilt with automatic acceleration is a brake, too.
  if (GameObject* brake2 = scene_.Find("brakeButton02", true)) {
    if (auto* control = brake2->GetComponent<engine::ui::Selectable>())
      control->onPress.Add([lesson] {
        if (GUI_TutorialGameplay* g = lesson.get()) g->BrakeButton();
      });
  }
}

}  // namespace

// The component comes first because the builder keeps a reference to it and fills its lists as it
// goes. The scene holds the component, so the returned reference stays good after the builder has
// gone.
GUI_TutorialGameplay& BuildGameplayTutorial(engine::Scene& scene, GameObject& canvas,
                                            game::GUI_PauseMenu& pauseMenu) {
  auto& tutorial = scene.CreateObject("TutorialGameplay").AddComponent<GUI_TutorialGameplay>();
  TutorialBuilder b(scene, tutorial);
  b.Pages(canvas, pauseMenu);
  b.Lesson();
  return tutorial;
}

}  // namespace content
