#pragma once
// A timeline played against the running game, exactly as a player would drive it: buttons
// pressed and released by their object names, widgets tapped or clicked with the mouse, keys
// of the binding table and of the menus, a pad's buttons and axes, the device tilt, the app
// sent to the background and back.
//
//   # start an endless run, weave, boost
//   at 0     press gasButton
//   at 6.5   press leftButton
//   frame 420 release leftButton
//   at 8     key down LEFT SHIFT
//   at 9.5   key up LEFT SHIFT
//   at 10    tilt 0.4
//   at 11    pad down a
//   at 11.2  pad up a
//   at 11.5  pad axis leftx -0.6
//   at 11.8  click pauseButton
//   at 12    hover ResumeButton
//   at 12    pause
//   at 12.5  resume
//   at 20    wait
//
// A line says when (simulated seconds since the start, or a frame number) and what. Blank
// lines and text after '#' are ignored.
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace overtake {

struct ScriptLine {
  int line = 0;
  std::optional<double> atSeconds;
  std::optional<long> atFrame;
  enum class Action {
    Press,
    Release,
    Tap,
    KeyDown,
    KeyUp,
    PadDown,
    PadUp,
    PadAxis,
    Click,
    Hover,
    Tilt,
    Pause,
    Resume,
    FocusLost,
    FocusGained,
    Wait,
    Screenshot
  };
  Action action = Action::Wait;
  std::string name;  // object name, key name, pad button or pad axis
  float tilt[3] = {0.0f, 0.0f, 0.0f};
  float value = 0.0f;  // pad axis, -1..1
};

struct Script {
  std::string file;
  std::vector<ScriptLine> lines;
  // The simulated time at which the last line is due (frames count at the given frame time).
  double EndSeconds(float frameTime) const;
};

struct ScriptCheck {
  std::set<std::string> keys;     // key names the binding table knows (lower case)
  std::set<std::string> objects;  // object names the game's scenes hold
  float frameTime = 1.0f / 60.0f;
};

// Reads a script; every problem is reported as "FILE:LINE: what" in `errors`.
std::optional<Script> ParseScript(const std::string& file, const std::string& text,
                                  const ScriptCheck& check, std::vector<std::string>& errors);
std::optional<Script> LoadScript(const std::string& path, const ScriptCheck& check,
                                 std::vector<std::string>& errors);

}  // namespace overtake
