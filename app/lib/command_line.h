#pragma once
// The game's command line. Every flag is known here; anything else is an error with a message.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace overtake {

struct CommandLine {
  bool headless = false;
  bool help = false;
  bool version = false;
  std::optional<long> frames;        // stop after this many frames
  std::optional<double> seconds;     // stop after this many simulated seconds
  std::optional<uint64_t> seed;      // random seed; without one a run differs each time
  std::string scene;                 // build index or scene name to open
  std::optional<int> mode;           // run mode written before the first frame
  std::string profilePath;           // profile file; empty: the user's data folder
  std::string screenshotPath;        // write a PNG of the last frame
  std::string culture;               // e.g. "de-DE"; empty: from the environment
  std::string dataDir;               // content folder; empty: the built-in one
  float frameTime = 1.0f / 60.0f;    // headless frame time in seconds
  bool fixedFrameTime = false;       // --frame-time given: a window steps by it too
  std::vector<std::string> presets;  // "KEY=type:value" profile writes before the first frame
  std::string dumpProfilePath;       // write the profile as JSON at exit; "-" for stdout
  std::string scriptPath;            // a session script to play
  std::string until;                 // "gameover", "results" or "scene:N"
  std::optional<int> car;            // the car to drive: written to SELECTEDCAR first
  std::string recordPath;            // window: write the session's inputs here
  std::string replayPath;            // play a recorded session back
  bool holdGas = false;              // hold the gas pedal down for the whole session
  int windowWidth = 1280;            // window size in pixels (a phone is 2400x1080)
  int windowHeight = 720;
  bool frameStats = false;  // add the session's frame costs to the end line
  bool uncapped = false;    // window: no pacing to the display's refresh
  bool gles = false;        // window: an OpenGL ES 3.0 context instead of desktop OpenGL
  bool autopilot = false;   // let the autopilot drive, through the on-screen controls
};

struct CommandLineResult {
  CommandLine options;
  std::string error;  // empty when the line was understood
};

CommandLineResult ParseCommandLine(const std::vector<std::string>& args);
std::string CommandLineUsage();

}  // namespace overtake
