/*
 * Keeps one shared state of keys, pad, pointers and tilt, which the static queries read.
 * BeginFrame has to run before the frame's events reach Apply: it clears what lasts one frame, and
 * Apply then updates what is held and notes new presses and releases. Key and pad names pass
 * through KeyName both when stored and when asked for, so the two sides match.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>

#include "engine/input/key_name.h"

namespace engine::input {

namespace {

// sin(45°): how far a fully deflected stick or the screen's edge tilts the stand-in device.
constexpr float kTiltRange = 0.7071f;

struct State {
  // Held names stay until a release; the down and up sets last until the next BeginFrame. A key
  // tapped within one frame is therefore in both down and up, but no longer in held.
  std::set<std::string, std::less<>> keysHeld, keysDown, keysUp;
  std::set<std::string, std::less<>> padHeld, padDown, padUp;
  std::map<std::string, float, std::less<>> axes;
  bool padConnected = false;
  Vec2 mouse{0.0f};
  bool mouseHeld = false, mouseDown = false, mouseUp = false;
  std::vector<Touch> touches;
  Vec3 deviceAcceleration{0.0f, -1.0f, 0.0f};
  bool sensorSeen = false;
  TiltSource tiltSource = TiltSource::Auto;
  Vec2 screen{1280.0f, 720.0f};
  Vec2 scroll{0.0f};
  InputDevice lastDevice = InputDevice::None;
  bool mouseSeen = false;  // until the mouse reports a place, it tilts nothing
};

State& state() {
  static State s;
  return s;
}

bool Has(const std::set<std::string, std::less<>>& set, std::string_view name) {
  return set.count(KeyName(name)) > 0;
}

// Makes a gravity vector of length 1 from a sideways deflection. 0 gives (0, -1, 0); 1 gives x =
// 0.7071 and y = -sqrt(1 - 0.5), about -0.7071.
Vec3 StandIn(float deflection) {
  float x = Mathf::Clamp(deflection, -1.0f, 1.0f) * kTiltRange;
  return {x, -std::sqrt(std::max(0.0f, 1.0f - x * x)), 0.0f};
}

// Pointer 0 is the mouse; any other id is a touch with its own entry in the list.
void SetPointer(const InputEvent& e) {
  State& s = state();
  if (e.pointerId == 0) {
    s.mouse = e.position;
    s.mouseSeen = true;
    if (e.phase == PointerPhase::Down) s.mouseHeld = true, s.mouseDown = true;
    if (e.phase == PointerPhase::Up || e.phase == PointerPhase::Cancel) {
      // An Up without a held button, as can follow ReleaseAll, is not a release.
      if (s.mouseHeld) s.mouseUp = true;
      s.mouseHeld = false;
    }
    return;
  }
  auto it = std::find_if(s.touches.begin(), s.touches.end(),
                         [&](const Touch& t) { return t.id == e.pointerId; });
  if (e.phase == PointerPhase::Down) {
    if (it == s.touches.end()) {
      s.touches.push_back({e.pointerId, e.position, PointerPhase::Down});
    } else {
      // A finished touch stays listed until BeginFrame, so an id that comes down again in the same
      // frame reuses its entry.
      it->position = e.position, it->phase = PointerPhase::Down;
    }
    return;
  }
  // A move or release of a touch that never came down is ignored.
  if (it == s.touches.end()) return;
  it->position = e.position;
  if (e.phase == PointerPhase::Move) {
    // A move in the frame of the press must not hide the Down from those who read the touches
    // later in that frame.
    if (it->phase != PointerPhase::Down) it->phase = PointerPhase::Move;
  } else {
    it->phase = e.phase;
  }
}

}  // namespace

bool Input::GetKey(std::string_view name) { return Has(state().keysHeld, name); }
bool Input::GetKeyDown(std::string_view name) { return Has(state().keysDown, name); }
bool Input::GetKeyUp(std::string_view name) { return Has(state().keysUp, name); }
bool Input::anyKey() { return !state().keysHeld.empty(); }
bool Input::anyKeyDown() { return !state().keysDown.empty(); }
// The first in sorted order, not in time: with "w" and "a" pressed in one frame it returns "a".
std::string Input::firstKeyDown() {
  const auto& down = state().keysDown;
  return down.empty() ? std::string() : *down.begin();
}
std::string Input::firstPadButtonDown() {
  const auto& down = state().padDown;
  return down.empty() ? std::string() : *down.begin();
}

Vec2 Input::mousePosition() { return state().mouse; }
bool Input::GetMouseButton() { return state().mouseHeld; }
bool Input::GetMouseButtonDown() { return state().mouseDown; }
bool Input::GetMouseButtonUp() { return state().mouseUp; }
Vec2 Input::mouseScrollDelta() { return state().scroll; }

const std::vector<Touch>& Input::touches() { return state().touches; }

bool Input::padConnected() { return state().padConnected; }
// An axis that has not reported yet reads as 0, the same as one at rest.
float Input::GetPadAxis(std::string_view name) {
  auto it = state().axes.find(KeyName(name));
  return it == state().axes.end() ? 0.0f : it->second;
}
bool Input::GetPadButton(std::string_view name) { return Has(state().padHeld, name); }
bool Input::GetPadButtonDown(std::string_view name) { return Has(state().padDown, name); }
bool Input::GetPadButtonUp(std::string_view name) { return Has(state().padUp, name); }

Vec3 Input::acceleration() {
  const State& s = state();
  TiltSource source = s.tiltSource;
  // A motion sensor wins over a connected pad, and a pad over the mouse. One reading is enough:
  // sensorSeen stays set until Reset.
  if (source == TiltSource::Auto) {
    source = s.sensorSeen     ? TiltSource::Device
             : s.padConnected ? TiltSource::Gamepad
                              : TiltSource::Mouse;
  }
  switch (source) {
    case TiltSource::Device:
      return s.deviceAcceleration;
    case TiltSource::Gamepad:
      return StandIn(GetPadAxis("leftx"));
    case TiltSource::Mouse:
      if (!s.mouseSeen) return StandIn(0.0f);
      // Maps the screen's width to -1 to 1: x = 960 of 1280 gives 0.75 * 2 - 1 = 0.5. The lower
      // limit of 1 keeps the division from meeting a zero width.
      return StandIn(s.mouse.x / std::max(s.screen.x, 1.0f) * 2.0f - 1.0f);
    case TiltSource::None:
    case TiltSource::Auto:
      break;
  }
  return StandIn(0.0f);
}

TiltSource Input::tiltSource() { return state().tiltSource; }
void Input::SetTiltSource(TiltSource source) { state().tiltSource = source; }
bool Input::deviceHasSensor() { return state().sensorSeen; }
Vec2 Input::screenSize() { return state().screen; }
InputDevice Input::lastDevice() { return state().lastDevice; }

void Input::BeginFrame() {
  State& s = state();
  s.keysDown.clear();
  s.keysUp.clear();
  s.padDown.clear();
  s.padUp.clear();
  s.mouseDown = s.mouseUp = false;
  s.scroll = Vec2(0.0f);
  // Finished touches are removed here and not when they end, so that their last phase can be read
  // for a frame.
  std::erase_if(s.touches, [](const Touch& t) {
    return t.phase == PointerPhase::Up || t.phase == PointerPhase::Cancel;
  });
  // Touches still down become Move even when they rest, so Down shows for one frame only.
  for (Touch& t : s.touches) t.phase = PointerPhase::Move;
}

void Input::Apply(const InputEvent& e) {
  State& s = state();
  switch (e.type) {
    case InputEvent::Type::Key: {
      std::string name = KeyName(e.name);
      if (e.pressed) {
        s.lastDevice = InputDevice::Keyboard;
        if (s.keysHeld.insert(name).second) s.keysDown.insert(name);  // repeats are not presses
      } else if (s.keysHeld.erase(name)) {
        // Only a key that was held gives a release; a second release of the same key does nothing.
        s.keysUp.insert(name);
      }
      break;
    }
    case InputEvent::Type::PadButton: {
      std::string name = KeyName(e.name);
      if (e.pressed) {
        s.lastDevice = InputDevice::Gamepad;
        if (s.padHeld.insert(name).second) s.padDown.insert(name);
      } else if (s.padHeld.erase(name)) {
        s.padUp.insert(name);
      }
      break;
    }
    case InputEvent::Type::PadAxis:
      s.axes[KeyName(e.name)] = Mathf::Clamp(e.value, -1.0f, 1.0f);
      // A smaller value, such as a stick's drift, is stored but does not make the pad the device
      // last used.
      if (std::abs(e.value) >= Input::kPadUseThreshold) s.lastDevice = InputDevice::Gamepad;
      break;
    case InputEvent::Type::PadConnection:
      s.padConnected = e.pressed;
      // Without this GetPadAxis would go on returning the last deflection of a pad that is gone.
      if (!e.pressed) s.axes.clear();
      break;
    case InputEvent::Type::Pointer:
      if (e.phase == PointerPhase::Down) s.lastDevice = InputDevice::Pointer;
      SetPointer(e);
      break;
    case InputEvent::Type::Acceleration:
      s.deviceAcceleration = e.acceleration;
      s.sensorSeen = true;
      break;
    case InputEvent::Type::Resize:
      // Both sides are kept at 1 or more.
      s.screen = glm::max(e.position, Vec2(1.0f));
      break;
    case InputEvent::Type::Text:
      break;
    case InputEvent::Type::Scroll:
      // Adds up, as several scroll events can arrive in one frame; BeginFrame sets it back to
      // zero.
      s.scroll += e.position;
      break;
  }
}

// Ends everything held as if it had been let go, so the releases can be read until the next
// BeginFrame, which also removes the cancelled touches. Axes return to 0 but stay listed.
void Input::ReleaseAll() {
  State& s = state();
  for (const std::string& k : s.keysHeld) s.keysUp.insert(k);
  s.keysHeld.clear();
  for (const std::string& b : s.padHeld) s.padUp.insert(b);
  s.padHeld.clear();
  for (auto& [name, value] : s.axes) value = 0.0f;
  if (s.mouseHeld) s.mouseUp = true;
  s.mouseHeld = false;
  for (Touch& t : s.touches) t.phase = PointerPhase::Cancel;
}

// Also forgets the tilt source, the screen size and whether a sensor was seen.
void Input::Reset() { state() = State(); }

}  // namespace engine::input
