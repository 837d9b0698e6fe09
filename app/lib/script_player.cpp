/*
 * Plays script lines strictly in order, each in the first frame at or after its time. BeforeUpdate
 * decides when a line is due and Play carries it out, through the UI event system, the input queue
 * or the engine's pause and focus calls. With a recorder set, those actions are also passed on to
 * it as they are made. The first problem is kept as an error, ends the run with code 3 and stops
 * further lines.
 */
#include "app/lib/script_player.h"

#include <filesystem>

#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/ui/event_system.h"
#include "engine/ui/selectable.h"
#include "engine/ui/widget.h"

namespace overtake {

using engine::input::InputEvent;

// Takes over the script but only refers to the input system, which must outlive the player.
ScriptPlayer::ScriptPlayer(Script script, engine::input::InputSystem& input)
    : script_(std::move(script)), input_(input) {}

void ScriptPlayer::BeforeUpdate() {
  // Several lines due in the same frame all play in it, while a line that is not due yet holds
  // back those after it.
  while (next_ < script_.lines.size() && errors_.empty()) {
    const ScriptLine& line = script_.lines[next_];
    // A line without atSeconds must carry atFrame. The small allowance keeps a rounding error in
    // the running time from delaying a line by a frame.
    bool due = line.atSeconds ? engine::Time::unscaledTime + 1e-6 >= *line.atSeconds
                              : engine::Time::frameCount >= *line.atFrame;
    if (!due) return;
    Play(line);
    ++next_;
  }
}

void ScriptPlayer::Play(const ScriptLine& line) {
  using A = ScriptLine::Action;
  engine::Engine& engine = engine::Engine::Get();
  auto fail = [&](const std::string& what) {
    errors_.push_back(script_.file + ":" + std::to_string(line.line) + ": " + what);
    engine.Quit(3);
  };
  auto findSelectable = [&]() -> engine::ui::Selectable* {
    // Hidden objects are searched too, so that a hidden control gets its own message instead of
    // "no object named". The active scene comes before the persistent one when both have the name.
    engine::GameObject* o = engine::SceneManager::GetActiveScene().Find(line.name, true);
    if (!o) o = engine.scenes().persistent().Find(line.name, true);
    if (!o) {
      fail("no object named '" + line.name + "' in the scene now");
      return nullptr;
    }
    if (!o->activeInHierarchy()) {
      fail("'" + line.name + "' is hidden now");
      return nullptr;
    }
    auto* s = o->GetComponent<engine::ui::Selectable>();
    if (!s) fail("'" + line.name + "' is not a button or control");
    return s;
  };
  using K = RecordedEvent::Kind;
  auto record = [&](K kind, InputEvent input = {}, bool flag = false) {
    // The frame is left unset here because OnScripted stamps it.
    if (!recorder_) return;
    RecordedEvent ev;
    ev.kind = kind;
    ev.input = std::move(input);
    ev.flag = flag;
    ev.control = line.name;
    recorder_->OnScripted(std::move(ev));
  };
  auto queue = [&](InputEvent e) {
    // Recorded first, as the next line moves the event away.
    record(K::Input, e);
    input_.Queue(std::move(e));
  };
  switch (line.action) {
    case A::Press:
      if (auto* s = findSelectable()) {
        record(K::Press);
        // The source number comes from the control's name, so the later release line finds the
        // same virtual finger without having kept anything.
        engine::ui::EventSystem::PressVirtual(ReplaySource(line.name), *s);
      }
      break;
    case A::Release:
      record(K::Release);
      // No lookup here: a control that has been hidden or removed since its press can still be let
      // go.
      engine::ui::EventSystem::ReleaseVirtual(ReplaySource(line.name));
      break;
    case A::Tap:
      if (findSelectable()) {
        record(K::Tap);
        if (!engine::ui::EventSystem::Tap(line.name))
          fail("'" + line.name + "' could not be tapped");
      }
      break;
    case A::KeyDown:
      queue(InputEvent::Key(line.name, true));
      break;
    case A::KeyUp:
      queue(InputEvent::Key(line.name, false));
      break;
    case A::PadDown:
    case A::PadUp:
      queue(InputEvent::PadButton(line.name, line.action == A::PadDown));
      break;
    case A::PadAxis:
      queue(InputEvent::PadAxis(line.name, line.value));
      break;
    case A::Click:
    case A::Hover:
      if (auto* s = findSelectable()) {
        engine::ui::Widget* widget = s->widget();
        engine::Vec2 at = widget ? widget->screenCenter() : engine::Vec2(0.0f);
        // The pointer moves to the widget's centre before it goes down, and a hover stops after
        // that move. All the steps are queued in the same frame.
        queue(InputEvent::Pointer(0, engine::input::PointerPhase::Move, at.x, at.y));
        if (line.action == A::Click) {
          queue(InputEvent::Pointer(0, engine::input::PointerPhase::Down, at.x, at.y));
          queue(InputEvent::Pointer(0, engine::input::PointerPhase::Up, at.x, at.y));
        }
      }
      break;
    case A::Tilt:
      queue(InputEvent::Acceleration({line.tilt[0], line.tilt[1], line.tilt[2]}));
      break;
    case A::Pause:
    case A::Resume:
      // The flag is true for a pause, but for focus below it is true when focus is gained.
      record(K::Pause, {}, line.action == A::Pause);
      engine.SendApplicationPause(line.action == A::Pause);
      break;
    case A::FocusLost:
    case A::FocusGained:
      record(K::Focus, {}, line.action == A::FocusGained);
      engine.SendApplicationFocus(line.action == A::FocusGained);
      break;
    case A::Screenshot:
      // Headless there is no picture to take; the line only marks a moment.
      if (screenshot_) screenshot_(line.name);
      break;
    case A::Wait:
      // Nothing to do: the waiting is done by the line's due time, which also keeps finished()
      // false until then.
      break;
  }
}

// "out/shot.png" with the label "menu" becomes "out/shot-menu.png".
std::string LabelledScreenshotPath(const std::string& path, const std::string& label) {
  if (label.empty()) return path;
  std::filesystem::path p(path);
  std::filesystem::path named = p.stem();
  named += "-" + label;
  named += p.extension();
  return (p.parent_path() / named).string();
}

// Looks at the whole script, lines already played included, so the answer does not change during
// the run.
bool ScriptPlayer::takesScreenshots() const {
  for (const ScriptLine& line : script_.lines)
    if (line.action == ScriptLine::Action::Screenshot) return true;
  return false;
}

}  // namespace overtake
