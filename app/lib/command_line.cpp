/*
 * Turns the argument list into a filled CommandLine or one error message. A table maps each flag's
 * name to whether it takes a value and to a small function that checks the text and stores it. The
 * parser walks the arguments in order, splits off an inline value, looks the name up and hands the
 * value to that function, stopping at the first error. Options are only recorded here; no file,
 * window or scene is opened.
 */
#include "app/lib/command_line.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <map>

#include "app/lib/profile_presets.h"

namespace overtake {
namespace {

// Succeeds only when the whole text is one number that fits T: "12x", an empty string, a leading
// space or plus sign and an overflowing value all fail. The decimal separator is a point whatever
// the locale. A failed parse can still have written to `out` ("12x" leaves 12 there), so callers
// parse into a local and copy it to the options after their checks.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

struct Flag {
  // Decides whether the parser consumes the next argument when no "=value" was attached.
  bool takesValue;
  // An empty string means success. Flags that take no value are handed an empty one and ignore it.
  std::function<std::string(CommandLine&, const std::string&)> apply;  // returns an error
};

std::string Expect(const std::string& flag, const std::string& what, const std::string& value) {
  return "option " + flag + " expects " + what + ", got '" + value + "'";
}

// Built on the first call and kept until the program ends, so the iterators and references the
// parser takes from separate calls belong to the same map. A new flag needs an entry here and, by
// hand, a line in the usage text.
const std::map<std::string, Flag>& Flags() {
  static const std::map<std::string, Flag> flags = {
      {"--headless",
       {false,
        [](CommandLine& o, const std::string&) {
          o.headless = true;
          return std::string();
        }}},
      {"--frame-stats",
       {false,
        [](CommandLine& o, const std::string&) {
          o.frameStats = true;
          return std::string();
        }}},
      {"--uncapped",
       {false,
        [](CommandLine& o, const std::string&) {
          o.uncapped = true;
          return std::string();
        }}},
      {"--gles",
       {false,
        [](CommandLine& o, const std::string&) {
          o.gles = true;
          return std::string();
        }}},
      {"--hold-gas",
       {false,
        [](CommandLine& o, const std::string&) {
          o.holdGas = true;
          return std::string();
        }}},
      {"--autopilot",
       {false,
        [](CommandLine& o, const std::string&) {
          o.autopilot = true;
          return std::string();
        }}},
      {"--help",
       {false,
        [](CommandLine& o, const std::string&) {
          // Only noted: parsing goes on, so a bad option after --help still ends in an error.
          o.help = true;
          return std::string();
        }}},
      {"--version",
       {false,
        [](CommandLine& o, const std::string&) {
          o.version = true;
          return std::string();
        }}},
      {"--frames",
       {true,
        [](CommandLine& o, const std::string& v) {
          long n = 0;
          if (!ParseNumber(v, n) || n < 1)
            return Expect("--frames", "a whole number of at least 1", v);
          o.frames = n;
          return std::string();
        }}},
      {"--seconds",
       {true,
        [](CommandLine& o, const std::string& v) {
          double s = 0;
          // The number parser accepts "inf" and "nan". NaN would slip past the `s <= 0` test,
          // since every ordered comparison with it is false, so the finite check is needed as
          // well.
          if (!ParseNumber(v, s) || !std::isfinite(s) || s <= 0)
            return Expect("--seconds", "a positive number", v);
          o.seconds = s;
          return std::string();
        }}},
      {"--seed",
       {true,
        [](CommandLine& o, const std::string& v) {
          uint64_t s = 0;
          // No range test is needed: parsing into an unsigned type already refuses a minus sign.
          if (!ParseNumber(v, s)) return Expect("--seed", "a whole number of 0 or more", v);
          o.seed = s;
          return std::string();
        }}},
      {"--scene",
       {true,
        [](CommandLine& o, const std::string& v) {
          // "--scene=" arrives here as an empty value. It is refused because an empty string in
          // the options stands for a flag that was not given; the other text flags do the same.
          if (v.empty()) return Expect("--scene", "a build index or a scene name", v);
          o.scene = v;
          return std::string();
        }}},
      {"--mode",
       {true,
        [](CommandLine& o, const std::string& v) {
          int m = 0;
          if (!ParseNumber(v, m) || m < 1 || m > 6) return Expect("--mode", "a run mode 1..6", v);
          o.mode = m;
          return std::string();
        }}},
      {"--profile",
       {true,
        [](CommandLine& o, const std::string& v) {
          if (v.empty()) return Expect("--profile", "a file path", v);
          o.profilePath = v;
          return std::string();
        }}},
      {"--screenshot",
       {true,
        [](CommandLine& o, const std::string& v) {
          if (v.empty()) return Expect("--screenshot", "a PNG file path", v);
          o.screenshotPath = v;
          return std::string();
        }}},
      {"--culture",
       {true,
        [](CommandLine& o, const std::string& v) {
          if (v.empty()) return Expect("--culture", "a culture name such as en-US", v);
          o.culture = v;
          return std::string();
        }}},
      {"--data",
       {true,
        [](CommandLine& o, const std::string& v) {
          if (v.empty()) return Expect("--data", "a folder", v);
          o.dataDir = v;
          return std::string();
        }}},
      {"--set",
       {true,
        [](CommandLine& o, const std::string& v) {
          std::string error;
          // The preset parser's message continues the sentence begun here, so it has to read on
          // after "option --set ".
          if (!ParseProfilePreset(v, error)) return "option --set " + error;
          // Repeated --set flags add up in the order given, whereas for the other flags with a
          // value the last one wins.
          o.presets.push_back(v);
          return std::string();
        }}},
      {"--dump-profile",
       {true,
        [](CommandLine& o, const std::string& v) {
          if (v.empty()) return Expect("--dump-profile", "a file path or -", v);
          o.dumpProfilePath = v;
          return std::string();
        }}},
      {"--script",
       {true,
        [](CommandLine& o, const std::string& v) {
          if (v.empty()) return Expect("--script", "a script file", v);
          o.scriptPath = v;
          return std::string();
        }}},
      {"--until",
       {true,
        [](CommandLine& o, const std::string& v) {
          int n = 0;
          // `rfind` with position 0 is a prefix test, and it runs first so that `substr(6)` is
          // only reached when the six characters of "scene:" are there. "scene:3" gives n = 3;
          // "scene:" alone leaves an empty number and fails. n serves the check only: the text is
          // stored whole.
          bool scene = v.rfind("scene:", 0) == 0 && ParseNumber(v.substr(6), n) && n >= 0;
          if (v != "gameover" && v != "results" && !scene)
            return Expect("--until", "gameover, results or scene:N", v);
          o.until = v;
          return std::string();
        }}},
      {"--car",
       {true,
        [](CommandLine& o, const std::string& v) {
          int n = 0;
          // Only the lower bound is checked; the number is not compared with the garage here.
          if (!ParseNumber(v, n) || n < 0) return Expect("--car", "a car number of 0 or more", v);
          o.car = n;
          return std::string();
        }}},
      {"--record",
       {true,
        [](CommandLine& o, const std::string& v) {
          if (v.empty()) return Expect("--record", "a file path", v);
          o.recordPath = v;
          return std::string();
        }}},
      {"--replay",
       {true,
        [](CommandLine& o, const std::string& v) {
          if (v.empty()) return Expect("--replay", "a recorded session file", v);
          o.replayPath = v;
          return std::string();
        }}},
      {"--window-size",
       {true,
        [](CommandLine& o, const std::string& v) {
          auto x = v.find('x');
          int w = 0, h = 0;
          // The missing "x" must be tested first, as both substrings depend on its position.
          // "1280x720" splits into 1280 and 720, while "1280x720x2" leaves "720x2" for the height
          // and fails. The limits themselves are allowed.
          if (x == std::string::npos || !ParseNumber(v.substr(0, x), w) ||
              !ParseNumber(v.substr(x + 1), h) || w < 320 || h < 240 || w > 8192 || h > 8192)
            return Expect("--window-size", "WIDTHxHEIGHT between 320x240 and 8192x8192", v);
          o.windowWidth = w;
          o.windowHeight = h;
          return std::string();
        }}},
      {"--frame-time",
       {true,
        [](CommandLine& o, const std::string& v) {
          float f = 0;
          // Written as a negated range so that NaN fails too; exactly 1 passes.
          if (!ParseNumber(v, f) || !(f > 0.0f && f <= 1.0f))
            return Expect("--frame-time", "seconds between 0 and 1", v);
          o.frameTime = f;
          // frameTime has a default, so its value alone cannot tell whether the flag was given.
          o.fixedFrameTime = true;
          return std::string();
        }}},
  };
  return flags;
}

}  // namespace

// Expects the arguments without the program's name, since the first entry is already read as an
// option. Options stored before an error stay in the result, so callers look at `error` before
// using them.
CommandLineResult ParseCommandLine(const std::vector<std::string>& args) {
  CommandLineResult result;
  struct CheckTogether {
    CommandLineResult& r;
    ~CheckTogether() {
      if (!r.error.empty()) return;
      const CommandLine& o = r.options;
      if (o.headless && !o.screenshotPath.empty())
        r.error = "option --screenshot needs a window; leave out --headless";
      else if (o.headless && !o.recordPath.empty())
        r.error = "option --record records a player in a window; leave out --headless";
      else if (!o.recordPath.empty() && !o.replayPath.empty())
        r.error = "options --record and --replay do not go together";
      else if (!o.replayPath.empty() && !o.scriptPath.empty())
        r.error = "options --script and --replay do not go together";
      // A recording holds the player's inputs only, so a drive by the autopilot would not replay.
      else if (o.autopilot && (!o.recordPath.empty() || !o.replayPath.empty()))
        r.error = "option --autopilot drives by itself; leave out --record and --replay";
    }
  } check{result};
  for (size_t i = 0; i < args.size(); ++i) {
    std::string name = args[i];
    std::string value;
    bool inlineValue = false;
    // Splits at the first "=" only, so "--set=KEY=int:5" gives the name "--set" and the value
    // "KEY=int:5".
    if (auto eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
      // Taken before the name is cut, because both come out of the same string.
      value = name.substr(eq + 1);
      name = name.substr(0, eq);
      // Kept apart from `value`, since "--scene=" does give a value, though an empty one.
      inlineValue = true;
    }
    auto it = Flags().find(name);
    if (it == Flags().end()) {
      result.error = "unknown option '" + args[i] + "' (see --help)";
      return result;
    }
    if (it->second.takesValue && !inlineValue) {
      if (i + 1 >= args.size()) {
        result.error = "option " + name + " needs a value";
        return result;
      }
      // Advancing i keeps the loop from reading the value as an option. It is taken as it stands,
      // dashes included, which lets "--dump-profile -" through.
      value = args[++i];
    } else if (!it->second.takesValue && inlineValue) {
      // Reached by "--headless=1" and by a bare "--headless=" alike.
      result.error = "option " + name + " takes no value";
      return result;
    }
    if (std::string err = it->second.apply(result.options, value); !err.empty()) {
      result.error = err;
      return result;
    }
  }
  return result;
}

// The sizes and times quoted as defaults repeat the initial values in CommandLine, so a change to
// one needs the other changed too.
std::string CommandLineUsage() {
  return "usage: overtake [options]\n"
         "  --headless            run without a window, with a fixed frame time\n"
         "  --frames N            stop after N frames\n"
         "  --seconds S           stop after S simulated seconds\n"
         "  --frame-time S        frame time in seconds (headless default 1/60); in a window\n"
         "                        every frame then advances the game by S, as fast as it can\n"
         "                        (repeatable pictures of a moment of a run)\n"
         "  --seed N              random seed, for a repeatable run\n"
         "  --scene INDEX|NAME    open this scene first\n"
         "  --mode 1..6           run mode of the next run\n"
         "  --profile PATH        profile file (headless default: a fresh temporary one)\n"
         "  --screenshot PATH     write a PNG of the last frame\n"
         "  --window-size WxH     window size in pixels (default 1280x720)\n"
         "  --set KEY=TYPE:VALUE  write a profile key first (TYPE int, float or string)\n"
         "  --dump-profile PATH   write every profile key as JSON at exit (- for stdout)\n"
         "  --script FILE         play a session script (see the README)\n"
         "  --until WHAT          headless: stop at gameover, results (coins paid) or scene:N\n"
         "  --record FILE         window: record the session's inputs for --replay\n"
         "  --replay FILE         play a recorded session back (window or headless)\n"
         "  --hold-gas            hold the gas pedal down (no steering)\n"
         "  --frame-stats         add frame times, speed, memory and start-up to the end line\n"
         "  --uncapped            window: draw as fast as possible instead of at the display's\n"
         "                        refresh (for measuring the renderer)\n"
         "  --gles                window: draw on an OpenGL ES 3.0 context, as a phone does\n"
         "  --autopilot           a seeded driver plays the run through the on-screen controls\n"
         "  --car N               the car to drive (garage order from 0)\n"
         "  --culture NAME        culture for dates and numbers, e.g. de-DE\n"
         "  --data DIR            content folder\n"
         "  --version, --help\n";
}

}  // namespace overtake
