#include "app/lib/script_player.h"

#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/ui/event_system.h"
#include "engine/ui/selectable.h"

namespace overtake {

using engine::input::InputEvent;

ScriptPlayer::ScriptPlayer(Script script, engine::input::InputSystem& input)
    : script_(std::move(script)), input_(input) {}

int ScriptPlayer::SourceFor(const std::string& name) {
  // Each scripted button is its own "finger", so several can be held at once.
  auto [it, fresh] = sources_.try_emplace(name, 1000 + static_cast<int>(sources_.size()));
  return it->second;
}

void ScriptPlayer::BeforeUpdate() {
  while (next_ < script_.lines.size() && errors_.empty()) {
    const ScriptLine& line = script_.lines[next_];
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
  switch (line.action) {
    case A::Press:
      if (auto* s = findSelectable()) engine::ui::EventSystem::PressVirtual(SourceFor(line.name), *s);
      break;
    case A::Release: engine::ui::EventSystem::ReleaseVirtual(SourceFor(line.name)); break;
    case A::Tap:
      if (findSelectable() && !engine::ui::EventSystem::Tap(line.name))
        fail("'" + line.name + "' could not be tapped");
      break;
    case A::KeyDown: input_.Queue(InputEvent::Key(line.name, true)); break;
    case A::KeyUp: input_.Queue(InputEvent::Key(line.name, false)); break;
    case A::Tilt:
      input_.Queue(InputEvent::Acceleration({line.tilt[0], line.tilt[1], line.tilt[2]}));
      break;
    case A::Pause: engine.SendApplicationPause(true); break;
    case A::Resume: engine.SendApplicationPause(false); break;
    case A::FocusLost: engine.SendApplicationFocus(false); break;
    case A::FocusGained: engine.SendApplicationFocus(true); break;
    case A::Wait: break;
  }
}

}  // namespace overtake
