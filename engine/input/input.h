#pragma once
// The input state the game reads during a frame: keys held, pressed and released this frame,
// the mouse (pointer 0), touches, the gamepad, the device's tilt and the back key (Escape).
// Names are matched without regard to case. Filled by the InputSystem before Update.
//
// Tilt on desktop: with no acceleration sensor, the pad's left stick (when a pad is connected)
// or else the mouse's horizontal place on the screen stands in for tilting the device, full
// deflection being about 45° of tilt (level until the mouse has reported a place: a headless
// run, or a window the mouse never entered, does not lean hard left).
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/input_event.h"

namespace engine::input {

enum class TiltSource { Auto, Device, Gamepad, Mouse, None };

// What the player last played with: a finger or a click, a key, or the pad. A pointer only
// moving, a key let go and a pad's stick resting near its centre do not count.
enum class InputDevice { None, Pointer, Keyboard, Gamepad };

struct Touch {
  int id = 0;
  Vec2 position{0.0f};
  PointerPhase phase = PointerPhase::Down;  // Down this frame, Move while held, Up this frame
};

class Input {
 public:
  static bool GetKey(std::string_view name);
  static bool GetKeyDown(std::string_view name);
  static bool GetKeyUp(std::string_view name);
  static bool anyKey();
  static bool anyKeyDown();
  // A key (or pad button) that went down this frame, by name; empty when none did. For a
  // control that waits for "press the key you want".
  static std::string firstKeyDown();
  static std::string firstPadButtonDown();
  // Android's back button arrives as Escape.
  static bool GetBackKeyDown() { return GetKeyDown("escape"); }

  static Vec2 mousePosition();
  static bool GetMouseButton();
  static bool GetMouseButtonDown();
  static bool GetMouseButtonUp();
  // How far the mouse wheel turned this frame, in notches (y > 0: scrolled up).
  static Vec2 mouseScrollDelta();

  // Fingers down now or lifted this frame (the mouse is not a touch).
  static const std::vector<Touch>& touches();
  static int touchCount() { return static_cast<int>(touches().size()); }

  static bool padConnected();
  static float GetPadAxis(std::string_view name);
  static bool GetPadButton(std::string_view name);
  static bool GetPadButtonDown(std::string_view name);
  static bool GetPadButtonUp(std::string_view name);

  // Gravity in g as the device sees it: x > 0 when tilted to the right.
  static Vec3 acceleration();
  static TiltSource tiltSource();
  static void SetTiltSource(TiltSource source);
  static bool deviceHasSensor();

  static Vec2 screenSize();

  static InputDevice lastDevice();
  // How far a pad's stick or trigger must move before it counts as the pad being used.
  static constexpr float kPadUseThreshold = 0.35f;

  // --- for the input system and tests ---
  static void BeginFrame();
  static void Apply(const InputEvent& e);
  // Lets go of everything held (focus lost): keys and buttons read as released this frame.
  static void ReleaseAll();
  static void Reset();
};

}  // namespace engine::input
