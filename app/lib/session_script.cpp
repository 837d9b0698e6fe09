/*
 * Turns the text of a session script into a checked list of timed lines. LoadScript reads a whole
 * file and hands its text to ParseScript, which cuts each line into words, settles the time, then
 * checks the action and its arguments. A bad line adds one message and parsing goes on, so a
 * single run covers the whole file, but one bad line is enough for no script to be returned.
 * EndSeconds then works on the finished list.
 */
#include "app/lib/session_script.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/lib/message_quote.h"

namespace overtake {
namespace {

std::vector<std::string> Words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  std::string w;
  while (in >> w) words.push_back(w);
  return words;
}

// Succeeds only when the whole word is a number: '6.5' passes for a double, while '6.5s' stops
// from_chars before the end and fails. A leading '+' fails as well, but 'inf' and 'nan' parse as
// floating point, which is why callers also test isfinite.
template <class T>
bool Number(const std::string& s, T& out) {
  const char* end = s.data() + s.size();
  auto [ptr, ec] = std::from_chars(s.data(), end, out);
  return ec == std::errc() && ptr == end;
}

std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  return s;
}

// Rebuilds a name of several words with single spaces, however many the script had between them.
// Returns an empty string when no words remain from that index, which the callers use to detect a
// missing name.
std::string Join(const std::vector<std::string>& w, size_t from) {
  std::string out;
  for (size_t i = from; i < w.size(); ++i) out += (out.empty() ? "" : " ") + w[i];
  return out;
}

}  // namespace

// Takes the largest time, whichever form a line uses: with 'at 6.5' and 'frame 420' at a frame
// time of 1/60 the result is about 7 seconds. A script without lines ends at 0.
double Script::EndSeconds(float frameTime) const {
  double end = 0.0;
  for (const ScriptLine& l : lines) {
    if (l.atSeconds) end = std::max(end, *l.atSeconds);
    if (l.atFrame) end = std::max(end, static_cast<double>(*l.atFrame) * frameTime);
  }
  return end;
}

std::optional<Script> ParseScript(const std::string& file, const std::string& text,
                                  const ScriptCheck& check, std::vector<std::string>& errors) {
  Script script;
  script.file = file;
  std::istringstream in(text);
  std::string raw;
  int number = 0;
  double lastSeconds = 0.0;
  // The caller's list may already hold messages, so only growth from here on counts as a failure
  // of this script.
  size_t errorsBefore = errors.size();
  while (std::getline(in, raw)) {
    ++number;
    if (auto hash = raw.find('#'); hash != std::string::npos) raw.erase(hash);
    std::vector<std::string> w = Words(raw);
    if (w.empty()) continue;
    auto fail = [&](const std::string& what) {
      errors.push_back(file + ":" + std::to_string(number) + ": " + what);
    };
    ScriptLine line;
    line.line = number;
    if (w.size() < 3) {
      fail("expected 'at SECONDS ACTION ...' or 'frame N ACTION ...'");
      continue;
    }
    double when = 0.0;
    if (w[0] == "at") {
      double s = 0;
      if (!Number(w[1], s) || !std::isfinite(s) || s < 0) {
        fail(Quote(w[1]) + " is not a time in seconds");
        continue;
      }
      line.atSeconds = s;
      when = s;
    } else if (w[0] == "frame") {
      long f = 0;
      if (!Number(w[1], f) || f < 0) {
        fail(Quote(w[1]) + " is not a frame number");
        continue;
      }
      line.atFrame = f;
      when = static_cast<double>(f) * check.frameTime;
    } else {
      fail("a line starts with 'at' or 'frame', not " + Quote(w[0]));
      continue;
    }
    if (when + 1e-9 < lastSeconds) {
      fail("this time lies before the line above it");
      continue;
    }
    // Moved on before the action is checked, so a line with a bad action still sets the earliest
    // time for the next one. Equal times pass, and lines due together keep their order in the
    // file.
    lastSeconds = when;
    const std::string& verb = w[2];
    using A = ScriptLine::Action;
    if (verb == "press" || verb == "release" || verb == "tap") {
      line.action = verb == "press" ? A::Press : verb == "release" ? A::Release : A::Tap;
      line.name = Join(w, 3);
      if (line.name.empty()) {
        fail(Quote(verb) + " needs an object name");
        continue;
      }
      // An empty set turns the check off, so a script can be parsed without knowing the scenes.
      if (!check.objects.empty() && !check.objects.count(line.name)) {
        fail("no object named " + Quote(line.name) + " in the game's scenes");
        continue;
      }
    } else if (verb == "key") {
      if (w.size() < 5 || (w[3] != "down" && w[3] != "up")) {
        fail("expected 'key down KEY' or 'key up KEY'");
        continue;
      }
      line.action = w[3] == "down" ? A::KeyDown : A::KeyUp;
      line.name = Join(w, 4);
      // The known keys are lower case, so the lookup is lowered too; the line itself keeps the
      // spelling from the script.
      if (!check.keys.empty() && !check.keys.count(Lower(line.name))) {
        fail("the key " + Quote(line.name) + " is not in the binding table");
        continue;
      }
    } else if (verb == "pad") {
      // Pad names are lowered and stored without a check against a list, so an unknown one passes
      // here.
      if (w.size() >= 5 && (w[3] == "down" || w[3] == "up") && w.size() == 5) {
        line.action = w[3] == "down" ? A::PadDown : A::PadUp;
        line.name = Lower(w[4]);
      } else if (w.size() == 6 && w[3] == "axis" && Number(w[5], line.value) &&
                 std::isfinite(line.value) && std::fabs(line.value) <= 1.0f) {
        line.action = A::PadAxis;
        line.name = Lower(w[4]);
      } else {
        fail("expected 'pad down BUTTON', 'pad up BUTTON' or 'pad axis NAME VALUE' (-1..1)");
        continue;
      }
    } else if (verb == "click" || verb == "hover") {
      // The mouse, through the window's own events: onto the widget, and a click there.
      line.action = verb == "click" ? A::Click : A::Hover;
      line.name = Join(w, 3);
      if (line.name.empty()) {
        fail(Quote(verb) + " needs an object name");
        continue;
      }
      if (!check.objects.empty() && !check.objects.count(line.name)) {
        fail("no object named " + Quote(line.name) + " in the game's scenes");
        continue;
      }
    } else if (verb == "tilt") {
      line.action = A::Tilt;
      // One to three values; the limit of six words keeps the index i - 3 inside tilt. 'tilt 0.4'
      // has four words and fills tilt[0], leaving the others at 0.
      bool ok = w.size() >= 4 && w.size() <= 6;
      for (size_t i = 3; ok && i < w.size(); ++i) {
        ok = Number(w[i], line.tilt[i - 3]) && std::isfinite(line.tilt[i - 3]) &&
             std::fabs(line.tilt[i - 3]) <= 2.0f;
      }
      if (!ok) {
        fail("expected 'tilt X [Y Z]' with each between -2 and 2 (in g)");
        continue;
      }
    } else if (verb == "screenshot") {
      line.action = A::Screenshot;
      // A label names the picture of that moment: --screenshot shots/a.png with
      // "screenshot garage" writes shots/a-garage.png, so one session can picture each screen.
      bool labelOk = w.size() == 3 ||
                     (w.size() == 4 && std::all_of(w[3].begin(), w[3].end(), [](char c) {
                        return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';
                      }));
      if (!labelOk) {
        fail("expected 'screenshot [LABEL]' with a label of letters, digits, '-' and '_'");
        continue;
      }
      if (w.size() == 4) line.name = w[3];
    } else if (verb == "pause" || verb == "resume" || verb == "wait") {
      line.action = verb == "pause" ? A::Pause : verb == "resume" ? A::Resume : A::Wait;
      if (w.size() > 3) {
        fail(Quote(verb) + " takes nothing more");
        continue;
      }
    } else if (verb == "focus") {
      if (w.size() != 4 || (w[3] != "lost" && w[3] != "gained")) {
        fail("expected 'focus lost' or 'focus gained'");
        continue;
      }
      line.action = w[3] == "lost" ? A::FocusLost : A::FocusGained;
    } else {
      fail("unknown action " + Quote(verb) +
           " (press release tap click hover key pad tilt pause resume focus wait)");
      continue;
    }
    script.lines.push_back(line);
  }
  if (errors.size() != errorsBefore) return std::nullopt;
  return script;
}

std::optional<Script> LoadScript(const std::string& path, const ScriptCheck& check,
                                 std::vector<std::string>& errors) {
  std::error_code ec;
  // Opening a folder can succeed on some systems, so it is ruled out first. With the error code
  // passed in, a missing path gives false instead of throwing and is reported by the open below.
  if (std::filesystem::is_directory(path, ec)) {
    errors.push_back(path + ": is a folder, not a script");
    return std::nullopt;
  }
  std::ifstream in(path);
  if (!in) {
    errors.push_back(path + ": cannot read the script");
    return std::nullopt;
  }
  std::stringstream text;
  text << in.rdbuf();
  if (in.bad()) {
    errors.push_back(path + ": cannot read the script");
    return std::nullopt;
  }
  return ParseScript(path, text.str(), check, errors);
}

}  // namespace overtake
