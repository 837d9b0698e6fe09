#include "content/hud/run_keys_builder.h"

#include <functional>
#include <string>

#include "engine/core/scene.h"
#include "engine/input/focus_navigator.h"
#include "engine/ui/event_system.h"
#include "engine/ui/tween_alpha.h"
#include "engine/ui/widget.h"
#include "game/core/run_state.h"
#include "game/hud/gui_tutorial_gameplay.h"
#include "game/results/gui_pause_menu.h"
#include "game/vehicle/driving_controls_fade.h"

namespace content {
namespace {

// What Enter presses with nothing focused, first that can be pressed: the pause menu's
// resume and its options page's back, the tutorial's continue buttons, the panels' own way
// out, then the results' play again.
const std::vector<std::string> kDefaults = {
    "ResumeButton",       "OptionsBackButton", "ContinueButton01",
    "LastContinueButton", "NoticeOkButton",    "FuelCloseButton",
    "FeedbackBack",       "LaterButton",       "PlayAgainButton"};

bool Shown(engine::Scene& scene, const char* name) {
  engine::GameObject* o = scene.Find(name, true);
  if (!o || !o->activeInHierarchy()) return false;
  auto* w = o->GetComponent<engine::ui::Widget>();
  return w && w->alpha >= 1.0f;
}

// A panel over the run goes back as a finger would: its own way out, tapped.
std::function<bool()> TapWhileShown(engine::Scene& scene, const char* panel, const char* button) {
  return [&scene, panel, button] {
    return Shown(scene, panel) && engine::ui::EventSystem::Tap(button);
  };
}

}  // namespace

engine::GameObject& BuildDrivingControlsLayer(ui::UiBuilder& ui, engine::GameObject& canvas) {
  return ui.Fill("DrivingControls", canvas).gameObject();
}

void BuildRunKeys(engine::Scene& scene, engine::GameObject& drivingControlsLayer,
                  game::GUI_PauseMenu& pause, game::GUI_TutorialGameplay& tutorial) {
  ui::UiBuilder ui(scene);
  engine::Ref<game::GUI_TutorialGameplay> lesson(&tutorial);
  auto& fade = drivingControlsLayer.AddComponent<game::DrivingControlsFade>();
  fade.fade = &ui.Fade(drivingControlsLayer, 0.3f, true);
  fade.keepShown = [lesson] {
    game::GUI_TutorialGameplay* t = lesson.get();
    return t && t->LessonWaiting();
  };

  // Front to back: the feedback form over the rating panel over the results; the fuel panel
  // over the pause menu; the tutorial's pages over the paused run.
  pause.backSteps = {
      TapWhileShown(scene, "FeedbackPanel", "FeedbackBack"),
      TapWhileShown(scene, "RateUsPanel", "LaterButton"),
      TapWhileShown(scene, "FuelPanel", "FuelCloseButton"),
      [lesson] {
        game::GUI_TutorialGameplay* t = lesson.get();
        return t && t->BackButton();
      },
  };

  auto& keys = scene.CreateObject("RunMenuFocus").AddComponent<engine::input::FocusNavigator>();
  keys.defaultControls = kDefaults;
  // Only while a menu is up: otherwise the arrows steer and Space brakes (also in the slow
  // resume and the driving lesson, which keep the run paused a while).
  engine::Ref<game::GUI_PauseMenu> menu(&pause);
  keys.activeWhen = [menu, lesson] {
    const game::RunState& run = game::TheRun();
    if (run.gameplay.gameOver) return true;
    if (game::GUI_TutorialGameplay* t = lesson.get(); t && t->pagesUp()) return true;
    game::GUI_PauseMenu* m = menu.get();
    return run.pause.gamePaused && m && !m->resuming();
  };
}

}  // namespace content
