/*
 * Turns the controls JSON, taken from a file on disk or from text in memory, into a
 * ControlsSettings. Both entry points end in the same Read, which walks the root object once and
 * hands each layout place, binding and action to its own small reader. The readers check values as
 * they go and report a bad one on the entry that holds it, so a caller gets complete settings or
 * an error. Bindings and actions draw on one shared list of button names.
 */
#include "content/gameplay/controls_settings.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/content/content_file.h"

namespace content {

namespace {

using engine::ContentObject;
using engine::input::Binding;

// Ties a JSON key to the ControlsLayout member it fills. The pointer to member lets one loop in
// Read load the whole layout.
struct Place {
  const char* name;
  engine::Vec3 ControlsLayout::*field;
};

// A place added to ControlsLayout needs a row here as well: without one the loop in Read passes it
// by and it keeps its default.
constexpr Place kPlaces[] = {
    {"rightButton_Auto", &ControlsLayout::rightButton_Auto},
    {"leftButton_Auto", &ControlsLayout::leftButton_Auto},
    {"gasButton_Auto", &ControlsLayout::gasButton_Auto},
    {"brakeButton_Auto", &ControlsLayout::brakeButton_Auto},
    {"rightButton_Manual", &ControlsLayout::rightButton_Manual},
    {"leftButton_Manual", &ControlsLayout::leftButton_Manual},
    {"gasButton_Manual", &ControlsLayout::gasButton_Manual},
    {"brakeButton_Manual", &ControlsLayout::brakeButton_Manual},
    {"gasButton_Manual_Tilt", &ControlsLayout::gasButton_Manual_Tilt},
    {"brakeButton_Manual_Tilt", &ControlsLayout::brakeButton_Manual_Tilt},
    {"gasButton_Auto_Tilt", &ControlsLayout::gasButton_Auto_Tilt},
    {"brakeButton_Auto_Tilt", &ControlsLayout::brakeButton_Auto_Tilt},
    {"steeringWheel_Right", &ControlsLayout::steeringWheel_Right},
    {"steeringWheel_left", &ControlsLayout::steeringWheel_left},
    {"horn_Right", &ControlsLayout::horn_Right},
    {"horn_Left", &ControlsLayout::horn_Left},
    {"nos_Right", &ControlsLayout::nos_Right},
    {"nos_Left", &ControlsLayout::nos_Left},
    {"slowmoButton", &ControlsLayout::slowmoButton},
};

// Half the reference screen: a place outside it would put a button off the screen.
constexpr float kHalfWidth = 640.0f;
constexpr float kHalfHeight = 360.0f;
// The depth of a button in front of or behind the panel.
constexpr float kDeepest = 1000.0f;

// Exactly three numbers are asked for before v[0] to v[2] are indexed. The limits are inclusive
// and apply to the point alone, not to the button's size: [600, -300, 0] passes, while [700, 0, 0]
// fails because 700 is over 640.
engine::Vec3 ReadPlace(ContentObject& layout, const char* name) {
  std::vector<float> v = layout.Floats(name, engine::ValueRange<float>::Any(), {3, 3});
  if (v[0] < -kHalfWidth || v[0] > kHalfWidth || v[1] < -kHalfHeight || v[1] > kHalfHeight ||
      v[2] < -kDeepest || v[2] > kDeepest)
    layout.Fail(name,
                "expected [x, y, z] on the 1280x720 screen: x within -640..640, y within "
                "-360..360, z within -1000..1000");
  return {v[0], v[1], v[2]};
}

// The controls a key may press: the panel's own, and the camera and pause buttons of the
// gameplay scene.
const std::initializer_list<std::string_view> kButtons = {
    "gasButton", "brakeButton", "brakeButton02", "leftButton",   "rightButton",
    "nosButton", "hornButton",  "slowmoButton",  "cameraButton", "pauseButton"};

// Checks one action by itself. That its name is unique can only be judged against the others, so
// Read does that.
game::ControlAction ReadAction(ContentObject& entry) {
  game::ControlAction a;
  a.name = entry.NonEmptyString("name");
  a.label = entry.NonEmptyString("label");
  a.hint = entry.NonEmptyString("hint");
  // Each name must match kButtons exactly, capitals included, so an action can't refer to a button
  // that a binding could not press.
  for (const std::string& b : entry.Strings("buttons", engine::ValueRange<int>::AtLeast(1))) {
    if (std::find(kButtons.begin(), kButtons.end(), b) == kButtons.end())
      entry.Fail("buttons", "expected names of the driving controls, not \"" + b + "\"");
    a.buttons.push_back(b);
  }
  a.fixed = entry.OptionalBool("fixed", false);
  return a;
}

// Builds one binding from a button and a single source: a key, a pad button or a pad axis with a
// threshold.
Binding ReadBinding(ContentObject& entry) {
  Binding b;
  // Choice gives an index into the list it was passed, so the lookup has to use that same list.
  // The pad and axis names below follow the same pattern.
  b.button = std::string(kButtons.begin()[entry.Choice("button", kButtons)]);
  // Each Has adds 0 or 1, so the sum separates none, one and several: "key" with "axis" gives 2
  // and an empty entry gives 0, and both are refused.
  const int sources = static_cast<int>(entry.Has("key")) + static_cast<int>(entry.Has("pad")) +
                      static_cast<int>(entry.Has("axis"));
  if (sources != 1) entry.Fail("key", "expected exactly one of \"key\", \"pad\", \"axis\"");
  if (entry.Has("key")) {
    b.source = Binding::Source::Key;
    // A key name is only required to be non-empty here, while pad and axis names must come from a
    // fixed list.
    b.name = entry.NonEmptyString("key");
  } else if (entry.Has("pad")) {
    static const std::initializer_list<std::string_view> kPadButtons = {"a",
                                                                        "b",
                                                                        "x",
                                                                        "y",
                                                                        "back",
                                                                        "guide",
                                                                        "start",
                                                                        "leftstick",
                                                                        "rightstick",
                                                                        "leftshoulder",
                                                                        "rightshoulder",
                                                                        "dpup",
                                                                        "dpdown",
                                                                        "dpleft",
                                                                        "dpright"};
    b.source = Binding::Source::PadButton;
    b.name = std::string(kPadButtons.begin()[entry.Choice("pad", kPadButtons)]);
  } else {
    static const std::initializer_list<std::string_view> kAxes = {
        "leftx", "lefty", "rightx", "righty", "lefttrigger", "righttrigger"};
    b.source = Binding::Source::PadAxis;
    b.name = std::string(kAxes.begin()[entry.Choice("axis", kAxes)]);
    // Equal flags mean that both limits or neither were given; either way the side of the
    // threshold would be unclear.
    const bool above = entry.Has("above"), below = entry.Has("below");
    if (above == below)
      entry.Fail("above", "expected exactly one of \"above\", \"below\" for an axis");
    // For example, "below": -0.4 stores below = true and threshold = -0.4, and "above": 0.4 stores
    // false and 0.4.
    b.below = below;
    b.threshold = entry.Float(below ? "below" : "above", {-1.0f, 1.0f});
  }
  return b;
}

// The callbacks fill the local s by reference. An error part-way leaves through the exception, so
// half-read settings never reach the caller.
ControlsSettings Read(const engine::ContentFile& file) {
  ControlsSettings s;
  file.Read([&](ContentObject& root) {
    root.Ignore("_units");
    // With the factor of 0.5 given in the header, this range lets the arrows steer towards at most
    // ±2.
    s.steeringHelper = root.Float("steeringHelper", {0.0f, 4.0f});
    root.Object("layout", [&](ContentObject& layout) {
      // The dot binds tighter than .*, so this reads as (s.layout).*(p.field).
      for (const Place& p : kPlaces) s.layout.*p.field = ReadPlace(layout, p.name);
    });
    // Without one binding no key or pad could drive the car on desktop.
    root.Objects(
        "bindings", [&](ContentObject& entry, std::size_t) { s.bindings.Add(ReadBinding(entry)); },
        engine::ValueRange<int>::AtLeast(1));
    root.Objects(
        "actions",
        [&](ContentObject& entry, std::size_t) {
          game::ControlAction a = ReadAction(entry);
          // The comparison runs before the push, so an action never meets itself, and the error
          // lands on the later of two equal names.
          for (const game::ControlAction& other : s.actions) {
            if (other.name == a.name) entry.Fail("name", "expected a name no other action has");
          }
          // Appending keeps the order of the file, which is the order the player sees.
          s.actions.push_back(std::move(a));
        },
        engine::ValueRange<int>::AtLeast(1));
  });
  return s;
}

}  // namespace

// The temporary ContentFile lives until the full expression ends, so the reference Read holds
// stays valid throughout.
ControlsSettings ControlsSettings::Load(const std::filesystem::path& file) {
  return Read(engine::ContentFile::Load(file));
}

ControlsSettings ControlsSettings::Parse(std::string_view text, std::string name) {
  return Read(engine::ContentFile::Parse(text, std::move(name)));
}

}  // namespace content
