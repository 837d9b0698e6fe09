#include "game/hud/gui_tutorial_gameplay.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/label.h"
#include "engine/ui/tween_alpha.h"
#include "engine/ui/tween_rotation.h"
#include "engine/ui/widget.h"
#include "game/core/gameplay_handler.h"
#include "game/core/profile_store.h"
#include "game/core/run_state.h"
#include "game/results/gui_pause_menu.h"

namespace game {

using engine::Wait;

namespace {

constexpr int kRaised = 20;
constexpr int kLowered = 10;
constexpr int kGas = 0, kBrake = 1, kNos = 2, kHorn = 3, kCamera = 4;

template <class T>
T* At(const std::vector<T*>& list, int i) {
  return i >= 0 && static_cast<size_t>(i) < list.size() ? list[static_cast<size_t>(i)] : nullptr;
}

void Show(engine::GameObject* o, bool shown) {
  if (o) o->SetActive(shown);
}

bool LessonDone() { return ProfileStore::ReadInt("ButtonTutorial") == 1; }

}  // namespace

void GUI_TutorialGameplay::Update() {
  if (once || !TheRun().gameplay.gameStarted) return;
  once = true;
  StartCoroutine(Opening());
}

void GUI_TutorialGameplay::LateUpdate() {
  // Late, after the driving input has set the frame's time scale: the next frame runs still.
  if (LessonWaiting()) {
    engine::Time::timeScale = 0.0f;
    holding_ = true;
  } else if (holding_) {
    holding_ = false;
    engine::Time::timeScale = 1.0f;
  }
}

bool GUI_TutorialGameplay::LessonWaiting() const {
  if (LessonDone()) return false;
  for (engine::GameObject* arrow : arrows)
    if (arrow && arrow->activeSelf()) return true;
  return false;
}

engine::Routine GUI_TutorialGameplay::Opening() {
  // Two seconds into the run.
  co_await Wait(2.0f);
  // Only a first-time player at level 1 sees the lesson, and only once.
  if (ProfileStore::ReadInt("PLAYERLEVEL") > 1 || ProfileStore::Contains("GameplayTutorial"))
    co_return;
  // The pause menu pauses the run, but its own panel stays hidden under the tutorial's.
  if (pauseMenuScript) pauseMenuScript->PauseGameButton();
  if (pausePanel) pausePanel->PlayReverse();
  if (mainmenu) mainmenu->PlayForward();
  if (thisPanelTween) thisPanelTween->PlayForward();
  Show(tutorial01, true);
  pagesUp_ = true;
  engine::Time::timeScale = 0.0f;
}

bool GUI_TutorialGameplay::BackButton() {
  if (!pagesUp_) return false;
  auto up = [](engine::GameObject* page) { return page && page->activeSelf(); };
  if (up(tutorial04)) {
    for (engine::GameObject* image : images) Show(image, false);
    Show(tutorial04, false);
    Show(tutorial03, true);
    return true;
  }
  if (up(tutorial03)) {
    Show(tutorial03, false);
    Show(tutorial02, true);
    return true;
  }
  if (up(tutorial02)) {
    Show(tutorial02, false);
    Show(tutorial01, true);
    return true;
  }
  return up(tutorial01);
}

void GUI_TutorialGameplay::ContinueButton01() {
  Show(tutorial01, false);
  Show(tutorial02, true);
}

void GUI_TutorialGameplay::SelectTiltControls() {
  if (pauseMenuScript) pauseMenuScript->ControlsTilt();
  SelectControls(0);
}

void GUI_TutorialGameplay::SelectSteeringControls() {
  if (pauseMenuScript) pauseMenuScript->ControlsSteering();
  SelectControls(1);
}

void GUI_TutorialGameplay::SelectButtonControls() {
  if (pauseMenuScript) pauseMenuScript->ControlsButtons();
  SelectControls(2);
}

void GUI_TutorialGameplay::SelectControls(int scheme) {
  Show(tutorial02, false);
  Show(tutorial03, true);
  counter = scheme;
}

void GUI_TutorialGameplay::ManualControls() {
  if (pauseMenuScript) pauseMenuScript->AccelerationManual();
  ShowExplanation();
}

void GUI_TutorialGameplay::AutomaticControls() {
  if (pauseMenuScript) pauseMenuScript->AccelerationAuto();
  ShowExplanation();
}

void GUI_TutorialGameplay::ShowExplanation() {
  Show(tutorial03, false);
  Show(tutorial04, true);
  Show(At(images, counter), true);
  if (descriptionLabel && counter >= 0 && static_cast<size_t>(counter) < descriptions.size())
    descriptionLabel->text = descriptions[static_cast<size_t>(counter)];
}

void GUI_TutorialGameplay::LastContinueButton() {
  // Written here and not earlier: a player who leaves during the pages sees them again.
  ProfileStore::WriteInt("GameplayTutorial", 1);
  pagesUp_ = false;
  if (thisPanelTween) thisPanelTween->PlayReverse();
  if (pauseMenuScript) pauseMenuScript->ResumeGameButton();
  ShowArrow(kGas);
  Show(blackBG, true);
  Show(At(buttonNames, kGas), true);
  SetDepth(kGas, kRaised);
  PassHiddenButton(kGas);
}

// Each step acts only while its own arrow is up, so the lesson goes in order and the driving
// buttons are ordinary buttons before and after it.
void GUI_TutorialGameplay::RaceButton() {
  if (!Teaching(kGas)) return;
  Show(At(arrows, kGas), false);
  Show(At(buttonNames, kGas), false);
  ShowArrow(kBrake);
  Show(At(buttonNames, kBrake), true);
  SetDepth(kGas, kLowered);
  SetDepth(kBrake, kRaised);
  PassHiddenButton(kBrake);
}

void GUI_TutorialGameplay::BrakeButton() {
  if (!Teaching(kBrake)) return;
  Show(At(arrows, kBrake), false);
  Show(At(buttonNames, kBrake), false);
  ShowArrow(kNos);
  Show(At(buttonNames, kNos), true);
  SetDepth(kBrake, kLowered);
  SetDepth(kNos, kRaised);
  PassHiddenButton(kNos);
}

void GUI_TutorialGameplay::NosButton() {
  if (!Teaching(kNos)) return;
  Show(At(arrows, kNos), false);
  Show(At(buttonNames, kNos), false);
  ShowArrow(kHorn);
  Show(At(buttonNames, kHorn), true);
  SetDepth(kNos, kLowered);
  SetDepth(kHorn, kRaised);
  PassHiddenButton(kHorn);
}

void GUI_TutorialGameplay::HornButton() {
  if (!Teaching(kHorn)) return;
  Show(At(arrows, kHorn), false);
  Show(At(buttonNames, kHorn), false);
  ShowArrow(kCamera);
  SetDepth(kHorn, kLowered);
  SetDepth(kCamera, kRaised);
  PassHiddenButton(kCamera);
}

void GUI_TutorialGameplay::CameraChangeButton() {
  if (!Teaching(kCamera)) return;
  Show(At(arrows, kCamera), false);
  Show(blackBG, false);
  SetDepth(kCamera, kLowered);
  ProfileStore::WriteInt("ButtonTutorial", 1);
}

bool GUI_TutorialGameplay::Teaching(int step) const {
  if (LessonDone()) return false;
  engine::GameObject* arrow = At(arrows, step);
  return arrow && arrow->activeSelf();
}

void GUI_TutorialGameplay::ShowArrow(int step) {
  Show(At(arrows, step), true);
  if (engine::ui::TweenRotation* swing = At(arrowsRotation, step)) swing->PlayForward();
}

void GUI_TutorialGameplay::SetDepth(int button, int depth) {
  if (engine::ui::Widget* w = At(buttons, button)) w->depth = depth;
}

// The layout hides the gas pedal with automatic acceleration: a button the player cannot see
// cannot be pressed, so its step passes by itself instead of holding the lesson (and the dark
// cover) for the rest of the run. A scene without one of the buttons passes its step too.
void GUI_TutorialGameplay::PassHiddenButton(int step) {
  engine::ui::Widget* w = At(buttons, step);
  if (w && w->gameObject().activeInHierarchy()) return;
  switch (step) {
    case kGas:
      RaceButton();
      break;
    case kBrake:
      BrakeButton();
      break;
    case kNos:
      NosButton();
      break;
    case kHorn:
      HornButton();
      break;
    case kCamera:
      CameraChangeButton();
      break;
    default:
      break;
  }
}

}  // namespace game
