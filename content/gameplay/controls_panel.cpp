/*
 * Builds the on-screen driving controls and connects them to one MyInputManager. PanelBuilder
 * makes the widgets, CopyLayout hands over the places they can take, and Wire turns presses and
 * releases into calls on the input component. All of it happens while the panel is switched off;
 * the panel gets its earlier active state back as the last step. The caller receives the input,
 * the panel's widget and the fade that can bring the panel into view.
 */
#include "content/gameplay/controls_panel.h"

#include <algorithm>
#include <functional>
#include <string>

#include "content/widgets/ui_builder.h"
#include "content/widgets/ui_style.h"
#include "engine/sound/audio_source.h"
#include "engine/ui/scroll_bar.h"
#include "game/vehicle/button_layout.h"
#include "game/vehicle/my_input_manager.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
using engine::Vec4;
using engine::ui::Icon;
using game::MyInputManager;
using Handler = void (MyInputManager::*)();

constexpr Vec2 kCentre{0.5f, 0.5f};
// Touch targets, in reference units; the smallest is well above 48.
constexpr Vec2 kPedal{130.0f, 200.0f};
constexpr Vec2 kBrake{150.0f, 130.0f};
constexpr Vec2 kArrow{150.0f, 150.0f};
constexpr Vec2 kRound{110.0f, 110.0f};
constexpr Vec2 kHorn{96.0f, 96.0f};
// The wheel slides a little along its track while it is dragged; the graphic is the handle.
constexpr Vec2 kWheelTrack{360.0f, 260.0f};
constexpr float kWheel = 250.0f;
constexpr Vec4 kInk{0.1f, 0.08f, 0.05f, 1.0f};  // icons and captions on the amber face
constexpr Vec4 kBoostBlue{0.3f, 0.8f, 1.0f, 1.0f};

// Makes the panel's controls and returns references to them, which BuildControlsPanel then stores
// in the input component. It keeps only a reference to the panel, so it must not outlive it.
class PanelBuilder {
 public:
  PanelBuilder(engine::Scene& scene, GameObject& panel) : ui_(scene), panel_(panel) {}

  // An amber button with an icon (turned by `iconAngle` degrees) or a caption, or both.
  engine::ui::Button& Control(const std::string& name, Vec3 at, Vec2 size, Icon icon,
                              float iconAngle, const std::string& caption) {
    // The button's own caption stays empty because the label is added further down, with its own
    // colour, size and height on the face. The centre position is provisional too: PlaceButton
    // moves the button to its layout place straight away.
    engine::ui::Button& b = ui_.Button(name, panel_, kCentre, {0.0f, 0.0f}, size, "");
    game::PlaceButton(b.gameObject(), at);
    GameObject& face = b.gameObject();
    if (icon != Icon::None) {
      // The icon takes 60 percent of the shorter edge and moves up a tenth of the height to make
      // room for a caption. The gas pedal, 130 by 200, gets an icon of 78 raised by 20.
      float side = std::min(size.x, size.y) * 0.6f;
      float lift = caption.empty() ? 0.0f : size.y * 0.1f;
      auto& w = ui_.Node(name + "Icon", face, kCentre, {0.0f, lift}, {side, side});
      w.transform().SetLocalEulerAngles({0.0f, 0.0f, iconAngle});
      auto& s = w.gameObject().AddComponent<engine::ui::Sprite>();
      s.icon = icon;
      s.preserveAspect = true;
      s.color = kInk;
    }
    if (!caption.empty()) {
      // A caption alone is centred and larger; under an icon it shrinks and drops by 32 percent of
      // the height, which is 64 units on the gas pedal.
      float y = icon == Icon::None ? 0.0f : -size.y * 0.32f;
      float fontSize = icon == Icon::None ? style::kBody + 4.0f : style::kSmall;
      auto& l = ui_.Text(name + "Caption", face, kCentre, {0.0f, y}, {size.x, fontSize + 6.0f},
                         caption, fontSize, "display");
      l.color = kInk;
      l.effect = engine::ui::TextEffect::None;
    }
    return b;
  }

  // A reserve bar just below a button; its fill shows what is left.
  engine::ui::Sprite& ReserveBar(GameObject& button, Vec2 buttonSize, Vec4 colour) {
    // Names are derived from the button's, so nosButton gets nosButtonBarTrack and
    // nosButtonFillbar, and two reserve bars don't share a name.
    const std::string name = button.name();
    Vec2 size{buttonSize.x - 12.0f, 12.0f};
    auto& track =
        ui_.Plate(name + "BarTrack", button, {0.5f, 0.0f}, {0.0f, -16.0f}, size, style::kPlate);
    track.cornerRadius = 6.0f;
    auto& fill =
        ui_.Plate(name + "Fillbar", track.gameObject(), kCentre, {0.0f, 0.0f}, size, colour);
    fill.cornerRadius = 6.0f;
    fill.shadow.enabled = false;
    // The fill keeps the full size of its track and is cut off horizontally by fillAmount, so
    // showing a new level means changing that one value.
    fill.fillMethod = engine::ui::FillMethod::Horizontal;
    return fill;
  }

  // The steering wheel: a scroll bar whose handle carries the wheel graphic that turns.
  engine::ui::ScrollBar& Wheel(Vec3 at, engine::Transform*& graphic) {
    // Three nested nodes split the work: the track takes the touch, the handle slides along it,
    // and the graphic inside the handle can turn without turning the other two.
    auto& track = ui_.Node("steeringWheel", panel_, kCentre, {0.0f, 0.0f}, kWheelTrack);
    game::PlaceButton(track.gameObject(), at);
    // The track is a bare node with nothing drawn on it, so it is marked as a touch target
    // explicitly.
    track.raycastTarget = true;
    auto& handle =
        ui_.Node("steeringWheelHandle", track.gameObject(), kCentre, {0.0f, 0.0f}, {0.0f, 0.0f});
    // The anchors span the track and the size adds nothing, so the handle starts out covering it;
    // the wheel graphic keeps its own fixed size inside.
    handle.anchorMin = {0.0f, 0.0f};
    handle.anchorMax = {1.0f, 1.0f};
    auto& wheel = ui_.Node("steeringWheelRotate", handle.gameObject(), kCentre, {0.0f, 0.0f},
                           {kWheel, kWheel});
    // The parts are children of the graphic, so they turn as one. The inner disc is 44 smaller
    // than the rim, which leaves a ring 22 wide.
    Disc(wheel.gameObject(), "Rim", kWheel, style::kAccent, true);
    Disc(wheel.gameObject(), "Inner", kWheel - 44.0f, Vec4(0.06f, 0.08f, 0.12f, 0.55f), false);
    Bar(wheel.gameObject(), "SpokeAcross", {0.0f, 0.0f}, {kWheel - 30.0f, 24.0f});
    // Centred 62.5 below the middle and 115 long, this spoke runs from 5 to 120 units down: its
    // top end lies within the hub, its bottom end on the rim.
    Bar(wheel.gameObject(), "SpokeDown", {0.0f, -kWheel * 0.25f}, {24.0f, kWheel * 0.5f - 10.0f});
    Disc(wheel.gameObject(), "Hub", 70.0f, style::kAccentDark, false);
    // A mark at the top of the rim, so a turned wheel reads at a glance.
    Bar(wheel.gameObject(), "TopMark", {0.0f, kWheel * 0.5f - 11.0f}, {18.0f, 22.0f}).color =
        style::kText;
    graphic = &wheel.transform();

    auto& bar = track.gameObject().AddComponent<engine::ui::ScrollBar>();
    // The handle's share of the track: 250 of 360 is about 0.69, which leaves 110 units of travel,
    // 55 to either side of the middle.
    bar.size = kWheel / kWheelTrack.x;
    bar.handle = &handle;
    // The value 0.5 is straight ahead. It is set without notifying, so building the wheel doesn't
    // count as steering.
    bar.SetValueWithoutNotify(0.5f);
    return bar;
  }

 private:
  // A square plate whose corner radius is half its side comes out as a circle.
  engine::ui::Sprite& Disc(GameObject& parent, const std::string& name, float diameter, Vec4 colour,
                           bool shadow) {
    auto& s = ui_.Plate(parent.name() + name, parent, kCentre, {0.0f, 0.0f}, {diameter, diameter},
                        colour);
    s.cornerRadius = diameter * 0.5f;
    s.shadow.enabled = shadow;
    return s;
  }
  engine::ui::Sprite& Bar(GameObject& parent, const std::string& name, Vec2 at, Vec2 size) {
    auto& s = ui_.Plate(parent.name() + name, parent, kCentre, at, size, style::kAccent);
    s.cornerRadius = 8.0f;
    s.shadow.enabled = false;
    return s;
  }

  ui::UiBuilder ui_;
  GameObject& panel_;
};

// The handlers ask the Ref for the component at each event and skip the call when it gives null,
// so a control doesn't depend on the input still being there. Taking the two methods as parameters
// lets one function serve buttons and the steering wheel alike.
void Wire(engine::ui::Selectable& control, engine::Ref<MyInputManager> input, Handler press,
          Handler release) {
  control.onPress.Add([input, press] {
    if (MyInputManager* m = input.get()) (m->*press)();
  });
  control.onRelease.Add([input, release] {
    if (MyInputManager* m = input.get()) (m->*release)();
  });
}

// Copied field by field, so a place added to the layout reaches the input only if it is added here
// as well. The slow-motion button's place isn't among them; it is used just once, when that button
// is built.
void CopyLayout(const ControlsLayout& l, MyInputManager& m) {
  m.rightButton_Auto = l.rightButton_Auto;
  m.leftButton_Auto = l.leftButton_Auto;
  m.gasButton_Auto = l.gasButton_Auto;
  m.brakeButton_Auto = l.brakeButton_Auto;
  m.rightButton_Manual = l.rightButton_Manual;
  m.leftButton_Manual = l.leftButton_Manual;
  m.gasButton_Manual = l.gasButton_Manual;
  m.brakeButton_Manual = l.brakeButton_Manual;
  m.gasButton_Manual_Tilt = l.gasButton_Manual_Tilt;
  m.brakeButton_Manual_Tilt = l.brakeButton_Manual_Tilt;
  m.gasButton_Auto_Tilt = l.gasButton_Auto_Tilt;
  m.brakeButton_Auto_Tilt = l.brakeButton_Auto_Tilt;
  m.steeringWheel_Right = l.steeringWheel_Right;
  m.steeringWheel_left = l.steeringWheel_left;
  m.horn_Right = l.horn_Right;
  m.horn_Left = l.horn_Left;
  m.nos_Right = l.nos_Right;
  m.nos_Left = l.nos_Left;
}

// The sound sits on a child object of the panel, so it belongs to the panel's part of the scene
// and goes with it.
engine::AudioSource& LoopingSound(engine::Scene& scene, GameObject& panel, const std::string& name,
                                  const std::string& clip, float pitch, float volume) {
  GameObject& o = scene.CreateObject(name, &panel.transform());
  auto& s = o.AddComponent<engine::AudioSource>(clip, true, volume);
  s.pitch = pitch;
  return s;
}

}  // namespace

ControlsPanel BuildControlsPanel(engine::Scene& scene, GameObject& parent,
                                 const ControlsSettings& settings) {
  ui::UiBuilder ui(scene);
  engine::ui::Widget& panelWidget = ui.Fill("controlsPanel", parent);
  GameObject& panel = panelWidget.gameObject();
  // Built switched off, so the driving input wakes (and lays the buttons out) only once every
  // field is set, whether the scene is still being built or already running.
  const bool wasActive = panel.activeSelf();
  panel.SetActive(false);
  // Starts transparent; the fade returned in the result is there to bring the panel in.
  panelWidget.alpha = 0.0f;

  const ControlsLayout& l = settings.layout;
  PanelBuilder b(scene, panel);
  auto& gas = b.Control("gasButton", l.gasButton_Manual, kPedal, Icon::Pedal, 0.0f, "GAS");
  auto& brake = b.Control("brakeButton", l.brakeButton_Manual, kBrake, Icon::Pedal, 90.0f, "BRAKE");
  // The second brake is built at the gas pedal's place for automatic tilt steering, and it is
  // wired to the same press and release as the first.
  auto& brake2 =
      b.Control("brakeButton02", l.gasButton_Auto_Tilt, kBrake, Icon::Pedal, 90.0f, "BRAKE");
  auto& right = b.Control("rightButton", l.rightButton_Manual, kArrow, Icon::Arrow, 0.0f, "");
  auto& left = b.Control("leftButton", l.leftButton_Manual, kArrow, Icon::Arrow, 180.0f, "");
  // Wheel sets this to the part that turns, which is a different object from the scroll bar it
  // returns; the input needs both.
  engine::Transform* wheelGraphic = nullptr;
  auto& wheel = b.Wheel(l.steeringWheel_Right, wheelGraphic);
  auto& boost = b.Control("nosButton", l.nos_Right, kRound, Icon::None, 0.0f, "NOS");
  auto& nosBar = b.ReserveBar(boost.gameObject(), kRound, kBoostBlue);
  auto& horn = b.Control("hornButton", l.horn_Right, kHorn, Icon::None, 0.0f, "HORN");
  auto& slowmo = b.Control("slowmoButton", l.slowmoButton, kRound, Icon::None, 0.0f, "SLOW");
  auto& slowmoBar = b.ReserveBar(slowmo.gameObject(), kRound, style::kText);

  auto& input = panel.AddComponent<MyInputManager>();
  input.steeringHelper = settings.steeringHelper;
  input.nosFillbar = &nosBar;
  input.slowMoFillbar = &slowmoBar;
  input.steeringValue = &wheel;
  input.nosButton = &boost.gameObject();
  input.hornButton = &horn.gameObject();
  input.gasButton = &gas.gameObject();
  input.brakeButton = &brake.gameObject();
  input.brakeButton02 = &brake2.gameObject();
  input.rightButton = &right.gameObject();
  input.leftButton = &left.gameObject();
  input.steeringWheel = &wheel.gameObject();
  input.steeringWheelRotate = wheelGraphic;
  CopyLayout(l, input);
  // One clip serves both effects, pitched up to 1.25 for the boost and down to 0.5 for slow
  // motion.
  input.nosSound = &LoopingSound(scene, panel, "nosSound", "whoosh", 1.25f, 0.6f);
  input.slowmoSound = &LoopingSound(scene, panel, "slowmoSound", "whoosh", 0.5f, 0.5f);

  engine::Ref<MyInputManager> ref(&input);
  Wire(gas, ref, &MyInputManager::GasPress, &MyInputManager::GassRelease);
  Wire(brake, ref, &MyInputManager::BrakePress, &MyInputManager::BrakeRelease);
  Wire(brake2, ref, &MyInputManager::BrakePress, &MyInputManager::BrakeRelease);
  Wire(right, ref, &MyInputManager::RightPress, &MyInputManager::RightRelease);
  Wire(left, ref, &MyInputManager::LeftPress, &MyInputManager::LeftRelease);
  Wire(wheel, ref, &MyInputManager::SteeringPress, &MyInputManager::SteeringRelease);
  Wire(boost, ref, &MyInputManager::NosPress, &MyInputManager::NosRelease);
  Wire(horn, ref, &MyInputManager::HornPress, &MyInputManager::HornRelease);
  Wire(slowmo, ref, &MyInputManager::SlowMoPress, &MyInputManager::SlowMoRelease);

  ControlsPanel result;
  result.input = &input;
  result.widget = &panelWidget;
  result.fade = &ui.Fade(panel);
  // Has to come after the fields, the wiring and the fade, since restoring an active panel is what
  // wakes the input. A panel that was inactive before stays so.
  panel.SetActive(wasActive);
  return result;
}

}  // namespace content
