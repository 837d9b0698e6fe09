/*
 * Turns a played session into a text file and plays it back frame by frame. RecordingBackend wraps
 * another backend and adds frame lengths and events to a Recording; Save writes it out, Load and
 * Parse check and rebuild it, and ReplayBackend feeds it to the engine. Both backends number
 * frames from 1 and keep two sorts of event apart: those that arrive before the frame count rises,
 * and those a script makes during the frame. Both also move the pinned clock by the previous
 * frame's length before handling the next frame's events.
 */
#include "app/lib/session_recording.h"

#include <charconv>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/lib/message_quote.h"
#include "app/lib/profile_presets.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/input/input_system.h"
#include "engine/platform/system_clock.h"
#include "engine/ui/event_system.h"
#include "engine/ui/selectable.h"

namespace overtake {

using engine::input::InputEvent;
using engine::input::PointerPhase;

namespace {

// Parse wants this exact text as the first line, so changing it turns away every recording saved
// before.
constexpr const char* kMagic = "overtake-replay 1";

// Hexadecimal notation keeps every bit of the float, which a replay needs to see the same times
// and positions; ReadFloat is its counterpart.
std::string Float(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%a", static_cast<double>(v));  // exact, locale-free
  return buf;
}

bool ReadFloat(const std::string& s, float& out) {
  char* end = nullptr;
  double d = std::strtod(s.c_str(), &end);
  // The command line and scripts refuse "nan" and "inf"; so does a replay.
  if (end == s.c_str() || *end != '\0' || !std::isfinite(d) || std::fabs(d) > 3.0e38) return false;
  out = static_cast<float>(d);
  return true;
}

// These words are part of the file format: Parse compares against the same ones.
const char* PhaseName(PointerPhase p) {
  switch (p) {
    case PointerPhase::Down:
      return "down";
    case PointerPhase::Move:
      return "move";
    case PointerPhase::Up:
      return "up";
    case PointerPhase::Cancel:
      return "cancel";
  }
  return "move";
}

// Takes what is left of the line after the blanks, so a name with spaces inside stays whole; gives
// an empty string when nothing is left.
std::string Rest(std::istringstream& in) {
  std::string rest;
  std::getline(in >> std::ws, rest);
  return rest;
}

// Profile strings and key names stay on one line.
std::string Escape(const std::string& s) {
  std::string out;
  for (char c : s) {
    if (c == '\\')
      out += "\\\\";
    else if (c == '\n')
      out += "\\n";
    else
      out += c;
  }
  return out;
}

// Undoes Escape pair by pair from the left, so an escaped backslash followed by the letter n stays
// a backslash and an n, not a line break. A single backslash at the very end is kept.
std::string Unescape(const std::string& s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\\' && i + 1 < s.size()) {
      out += s[i + 1] == 'n' ? '\n' : s[i + 1];
      ++i;
    } else {
      out += s[i];
    }
  }
  return out;
}

}  // namespace

// Press and release must both use this number, or the release would not match its press. It lies
// between 1000 and 100999.
int ReplaySource(const std::string& control) {
  // The same "finger" for the same control in every session, scripted or replayed.
  return 1000 + static_cast<int>(std::hash<std::string>{}(control) % 100000);
}

// Writes the header lines first, then the frames in order, each "f" line preceded by the events
// that are due by that frame. The events are walked once, with one index that carries on from
// frame to frame, so they must already be in recording order.
bool Recording::Save(const std::string& path, std::string& error) const {
  std::ofstream out(path);
  out << kMagic << "\n";
  out << "version " << version << "\n";
  out << "seed " << seed << "\n";
  out << "clock " << clockSeconds << "\n";
  for (const std::string& a : args) out << "arg " << Escape(a) << "\n";
  for (const std::string& p : profile) out << "profile " << Escape(p) << "\n";
  size_t e = 0;
  for (size_t f = 0; f < frameDeltas.size(); ++f) {
    // Frame numbers start at 1 while the deltas are indexed from 0.
    long frame = static_cast<long>(f) + 1;
    for (; e < events.size() && events[e].frame <= frame; ++e) {
      const RecordedEvent& ev = events[e];
      // "d" marks an event made during the frame, "e" one that came in before it; a replay
      // delivers the two at different moments.
      out << (ev.duringFrame ? "d " : "e ") << ev.frame << " ";
      switch (ev.kind) {
        case RecordedEvent::Kind::Focus:
          out << "focus " << ev.flag;
          break;
        case RecordedEvent::Kind::Pause:
          out << "pause " << ev.flag;
          break;
        case RecordedEvent::Kind::Press:
          out << "press " << Escape(ev.control);
          break;
        case RecordedEvent::Kind::Release:
          out << "release " << Escape(ev.control);
          break;
        case RecordedEvent::Kind::Tap:
          out << "tap " << Escape(ev.control);
          break;
        case RecordedEvent::Kind::Input: {
          const InputEvent& i = ev.input;
          using T = InputEvent::Type;
          switch (i.type) {
            case T::Key:
              out << "key " << i.pressed << " " << Escape(i.name);
              break;
            case T::Pointer:
              out << "pointer " << i.pointerId << " " << PhaseName(i.phase) << " "
                  << Float(i.position.x) << " " << Float(i.position.y);
              break;
            case T::PadButton:
              out << "padbutton " << i.pressed << " " << Escape(i.name);
              break;
            case T::PadAxis:
              out << "padaxis " << Float(i.value) << " " << Escape(i.name);
              break;
            case T::PadConnection:
              out << "padconnection " << i.pressed;
              break;
            case T::Acceleration:
              out << "tilt " << Float(i.acceleration.x) << " " << Float(i.acceleration.y) << " "
                  << Float(i.acceleration.z);
              break;
            case T::Resize:
              out << "resize " << Float(i.position.x) << " " << Float(i.position.y);
              break;
            case T::Scroll:
              out << "scroll " << Float(i.position.x) << " " << Float(i.position.y);
              break;
          }
          break;
        }
      }
      out << "\n";
    }
    out << "f " << frame << " " << Float(frameDeltas[f]) << "\n";
  }
  out.flush();
  // A stream that failed to open or to write stays failed, so this one check after the flush
  // covers the opening and all the writes.
  if (!out) {
    error = "cannot write the recording " + path;
    return false;
  }
  return true;
}

std::optional<Recording> Recording::Load(const std::string& path, std::string& error) {
  std::error_code ec;
  // Asked separately because on some systems a folder can be opened as a stream and would then
  // look like an empty file. The error code form does not throw.
  if (std::filesystem::is_directory(path, ec)) {
    error = path + ": is a folder, not a recording";
    return std::nullopt;
  }
  std::ifstream in(path);
  if (!in) {
    error = path + ": cannot read the recording";
    return std::nullopt;
  }
  std::stringstream text;
  text << in.rdbuf();
  return Parse(text.str(), path, error);
}

// Reads the file line by line, with the first word choosing how the rest is read. The first bad
// line ends the parse, with its number in the error, so a Recording is returned only when every
// line has passed. Blank lines are skipped.
std::optional<Recording> Recording::Parse(const std::string& text, const std::string& path,
                                          std::string& error) {
  std::istringstream in(text);
  Recording r;
  std::string line;
  int number = 0;
  auto fail = [&](const std::string& what) {
    error = path + ":" + std::to_string(number) + ": " + what;
    return std::nullopt;
  };
  while (std::getline(in, line)) {
    ++number;
    // A recording that passed through an editor or a mail on another system ends its lines
    // with CR LF.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (number == 1) {
      if (line != kMagic) return fail("not a recorded drive of this game");
      continue;
    }
    std::istringstream words(line);
    std::string tag;
    words >> tag;
    if (tag == "version") {
      r.version = Rest(words);
    } else if (tag == "seed") {
      // A whole number of 0 or more, as --seed takes it; "-1" would wrap to a huge one.
      std::string seed;
      words >> seed;
      const auto [end, ec] = std::from_chars(seed.data(), seed.data() + seed.size(), r.seed);
      if (seed.empty() || ec != std::errc() || end != seed.data() + seed.size())
        return fail("bad seed " + Quote(seed) + ": expected a whole number of 0 or more");
    } else if (tag == "clock") {
      // The replay pins the wall clock to it, so it must be a moment the clock can hold.
      if (!(words >> r.clockSeconds) || r.clockSeconds < 0 ||
          r.clockSeconds > engine::DateTime::Max().ToSeconds())
        return fail("bad clock");
    } else if (tag == "arg") {
      r.args.push_back(Unescape(Rest(words)));
    } else if (tag == "profile") {
      std::string preset = Unescape(Rest(words));
      std::string problem;
      // Parsed only to check it: the text itself is what is kept, and a bad preset is reported
      // here with its line.
      if (!ParseProfilePreset(preset, problem)) return fail("profile " + problem);
      r.profile.push_back(std::move(preset));
    } else if (tag == "f") {
      long frame = 0;
      std::string dt;
      float v = 0;
      // Frame numbers must run 1, 2, 3 without a gap, because a delta's place in the list is its
      // only link to its frame. A length must be at least 0 and below 10 seconds.
      if (!(words >> frame >> dt) || !ReadFloat(dt, v) ||
          frame != static_cast<long>(r.frameDeltas.size()) + 1 || !(v >= 0.0f && v < 10.0f))
        return fail("bad frame line");
      r.frameDeltas.push_back(v);
    } else if (tag == "e" || tag == "d") {
      RecordedEvent ev;
      ev.duringFrame = tag == "d";
      std::string kind;
      if (!(words >> ev.frame >> kind)) return fail("bad event line");
      if (kind == "focus" || kind == "pause") {
        ev.kind = kind == "focus" ? RecordedEvent::Kind::Focus : RecordedEvent::Kind::Pause;
        // Reading a bool from a stream takes only 0 or 1; anything else fails.
        if (!(words >> ev.flag)) return fail("bad " + kind + " event");
      } else if (kind == "press" || kind == "release" || kind == "tap") {
        ev.kind = kind == "press"     ? RecordedEvent::Kind::Press
                  : kind == "release" ? RecordedEvent::Kind::Release
                                      : RecordedEvent::Kind::Tap;
        ev.control = Unescape(Rest(words));
        if (ev.control.empty()) return fail("a " + kind + " event needs a control name");
      } else if (kind == "key" || kind == "padbutton") {
        bool pressed = false;
        if (!(words >> pressed)) return fail("bad " + kind + " event");
        std::string name = Unescape(Rest(words));
        ev.input =
            kind == "key" ? InputEvent::Key(name, pressed) : InputEvent::PadButton(name, pressed);
      } else if (kind == "pointer") {
        int id = 0;
        // Coordinates are read as words and passed to ReadFloat, which understands the hexadecimal
        // form that Save writes.
        std::string phase, x, y;
        float fx = 0, fy = 0;
        if (!(words >> id >> phase >> x >> y) || !ReadFloat(x, fx) || !ReadFloat(y, fy))
          return fail("bad pointer event");
        PointerPhase p = phase == "down"     ? PointerPhase::Down
                         : phase == "up"     ? PointerPhase::Up
                         : phase == "cancel" ? PointerPhase::Cancel
                                             : PointerPhase::Move;
        ev.input = InputEvent::Pointer(id, p, fx, fy);
      } else if (kind == "padaxis") {
        std::string v;
        float fv = 0;
        if (!(words >> v) || !ReadFloat(v, fv)) return fail("bad pad axis event");
        ev.input = InputEvent::PadAxis(Unescape(Rest(words)), fv);
      } else if (kind == "padconnection") {
        bool c = false;
        if (!(words >> c)) return fail("bad pad connection event");
        ev.input = InputEvent::PadConnection(c);
      } else if (kind == "tilt") {
        std::string a, b, c;
        float x = 0, y = 0, z = 0;
        if (!(words >> a >> b >> c) || !ReadFloat(a, x) || !ReadFloat(b, y) || !ReadFloat(c, z))
          return fail("bad tilt event");
        ev.input = InputEvent::Acceleration({x, y, z});
      } else if (kind == "resize") {
        std::string a, b;
        float w = 0, h = 0;
        if (!(words >> a >> b) || !ReadFloat(a, w) || !ReadFloat(b, h))
          return fail("bad resize event");
        ev.input = InputEvent::Resize(w, h);
      } else if (kind == "scroll") {
        std::string a, b;
        float x = 0, y = 0;
        if (!(words >> a >> b) || !ReadFloat(a, x) || !ReadFloat(b, y))
          return fail("bad scroll event");
        ev.input = InputEvent::Scroll(x, y);
      } else {
        return fail("unknown event '" + kind + "'");
      }
      // Written so that no frame number, however large, overflows the comparison.
      if (!r.events.empty() && r.events.back().frame > ev.frame &&
          r.events.back().frame - 1 > ev.frame)
        return fail("events out of order");
      r.events.push_back(std::move(ev));
    } else if (!tag.empty()) {
      return fail("unknown line '" + tag + "'");
    }
  }
  if (number == 0) return fail("empty file");
  // The pinned clock moves on with the frames; it may not run past the last moment it holds.
  double seconds = 0.0;
  for (float dt : r.frameDeltas) seconds += dt;
  // The total is rounded up since the clock moves in whole seconds: a drive of 59.2 seconds needs
  // 60 left. Subtracting from the maximum cannot overflow, as clockSeconds was checked to lie
  // between 0 and that maximum.
  if (static_cast<double>(engine::DateTime::Max().ToSeconds() - r.clockSeconds) <
      std::ceil(seconds))
    return fail("the clock runs past the year 9999 during the drive");
  return r;
}

// The clock takes only whole seconds, so the fraction is carried over. Three frames of 0.4 seconds
// give 0.4, 0.8 and 1.2: the third moves the clock by 1 and leaves 0.2.
void PinnedClockStepper::Step(float seconds) {
  carry_ += seconds;
  // The tiny addition lets a sum that rounding left just under a whole second count as that
  // second.
  auto whole = static_cast<int64_t>(carry_ + 1e-9);
  if (whole > 0) {
    engine::SystemClock::Advance(whole);
    carry_ -= static_cast<double>(whole);
  }
}

// Both are kept by reference and must outlive this backend; the recording fills up while the
// session runs.
RecordingBackend::RecordingBackend(engine::PlatformBackend& inner, Recording& recording)
    : inner_(inner), recording_(recording) {}

// Input, focus and pause arrive before the engine raises its frame count, so they belong to the
// frame about to start.
long RecordingBackend::NextFrame() const { return engine::Time::frameCount + 1; }

void RecordingBackend::PumpEvents(engine::Engine& engine) {
  // The last delta is that of the frame just finished; before the first frame there is none.
  // Stepping ahead of the inner backend's events matches the order in ReplayBackend::PumpEvents.
  if (!recording_.frameDeltas.empty()) clock_.Step(recording_.frameDeltas.back());
  inner_.PumpEvents(engine);
}

float RecordingBackend::FrameDelta() {
  float dt = inner_.FrameDelta();
  // Frames are clamped the same way the engine clamps them, so the replay sees the same time.
  recording_.frameDeltas.push_back(dt);
  return dt;
}

void RecordingBackend::OnInput(const InputEvent& e) {
  RecordedEvent ev;
  ev.frame = NextFrame();
  ev.input = e;
  recording_.events.push_back(std::move(ev));
}
void RecordingBackend::OnFocus(bool f) {
  RecordedEvent ev;
  ev.frame = NextFrame();
  ev.kind = RecordedEvent::Kind::Focus;
  ev.flag = f;
  recording_.events.push_back(std::move(ev));
}
void RecordingBackend::OnPause(bool p) {
  RecordedEvent ev;
  ev.frame = NextFrame();
  ev.kind = RecordedEvent::Kind::Pause;
  ev.flag = p;
  recording_.events.push_back(std::move(ev));
}
// Scripted actions happen after the frame count has risen, so they take the current number, not
// the next one. Any frame the caller set is overwritten.
void RecordingBackend::OnScripted(RecordedEvent event) {
  event.frame = engine::Time::frameCount;
  event.duringFrame = true;
  recording_.events.push_back(std::move(event));
}

// The recording and the input system are referred to, not copied, and must outlive the replay. The
// display may be null, and then nothing is presented.
ReplayBackend::ReplayBackend(const Recording& recording, engine::input::InputSystem& input,
                             engine::PlatformBackend* display)
    : recording_(recording), input_(input), display_(display) {}

void ReplayBackend::PumpEvents(engine::Engine& engine) {
  long frame = engine::Time::frameCount + 1;
  // Once the recorded frames are used up the session ends normally, with code 0.
  if (frame > static_cast<long>(recording_.frameDeltas.size())) {
    engine.Quit(0);
    return;
  }
  // The wall clock moves with the recorded frames, as it did in the recorded session.
  if (frame > 1) clock_.Step(recording_.frameDeltas[static_cast<size_t>(frame - 2)]);
  for (; nextEvent_ < recording_.events.size(); ++nextEvent_) {
    const RecordedEvent& e = recording_.events[nextEvent_];
    // Skipped before its frame is looked at, so an event of the other sort never stops this loop.
    // Each sort has its own index into the shared list for that reason.
    if (e.duringFrame) continue;
    if (e.frame > frame) break;
    Deliver(engine, e);
  }
}

// The counterpart of PumpEvents for scripted events. The count has already risen here, so it is
// compared as it is, without adding 1.
void ReplayBackend::BeforeUpdate() {
  long frame = engine::Time::frameCount;
  for (; nextDuring_ < recording_.events.size(); ++nextDuring_) {
    const RecordedEvent& e = recording_.events[nextDuring_];
    if (!e.duringFrame) continue;
    if (e.frame > frame) break;
    Deliver(engine::Engine::Get(), e);
  }
}

void ReplayBackend::Deliver(engine::Engine& engine, const RecordedEvent& e) {
  using K = RecordedEvent::Kind;
  switch (e.kind) {
    case K::Input:
      // Queued as live input would be, so the engine handles it in its usual order.
      input_.Queue(e.input);
      break;
    case K::Focus:
      engine.SendApplicationFocus(e.flag);
      break;
    case K::Pause:
      engine.SendApplicationPause(e.flag);
      break;
    case K::Press: {
      engine::GameObject* o = engine::SceneManager::GetActiveScene().Find(e.control, true);
      auto* s = o ? o->GetComponent<engine::ui::Selectable>() : nullptr;
      if (s) engine::ui::EventSystem::PressVirtual(ReplaySource(e.control), *s);
      break;
    }
    case K::Release:
      // Uses the same number as the press above, worked out from the name again.
      engine::ui::EventSystem::ReleaseVirtual(ReplaySource(e.control));
      break;
    case K::Tap:
      engine::ui::EventSystem::Tap(e.control);
      break;
  }
}

float ReplayBackend::FrameDelta() {
  // Asked for before the frame count rises, so the old count is the index of the coming frame:
  // count 0 gives the length of frame 1. Past the end, where PumpEvents has already asked to quit,
  // a 60th of a second stands in.
  size_t i = static_cast<size_t>(engine::Time::frameCount);
  return i < recording_.frameDeltas.size() ? recording_.frameDeltas[i] : 1.0f / 60.0f;
}

void ReplayBackend::Present() {
  if (display_) display_->Present();
}

}  // namespace overtake
