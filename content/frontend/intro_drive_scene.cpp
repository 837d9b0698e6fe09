/*
 * Builds the guided first drive by laying a coaching layer over the ordinary gameplay scene: step
 * plates, two dialogs, a fly-by camera, a black cover and a skip button. One GUI_StartScene
 * component ties them together; it gets the pieces through its fields and the player's presses
 * through callbacks. The gameplay scene has to be built first, because its driving buttons,
 * camera, canvas and traffic pool are then looked up in it by name. A name that isn't found leaves
 * its field unset or its handler unattached, and building goes on.
 */
#include "content/frontend/intro_drive_scene.h"

#include <string>

#include "content/frontend/fly_by_camera.h"
#include "content/gameplay_scene.h"
#include "content/widgets/ui_builder.h"
#include "content/widgets/ui_style.h"
#include "engine/core/scene.h"
#include "engine/graphics/camera.h"
#include "engine/sound/audio_source.h"
#include "engine/ui/selectable.h"
#include "engine/ui/tween_alpha.h"
#include "game/frontend/gui_start_scene.h"
#include "game/world/traffic_pooling.h"

namespace content {
namespace {

using engine::GameObject;
using engine::ui::HorizontalAlign;

// The words on one coaching plate; the pointers refer to string literals, so nothing has to own or
// free them.
struct Step {
  const char* heading;
  const char* line;
  const char* button;  // a continue button, or none: the step waits for its driving button
};

// The order is part of the wiring: the build loop gives entry 0 and entry 1 their own continue
// handlers and fills the intro's tutorial list in this same order. The loop's bound of 6 is
// written out by hand, so adding or removing an entry means changing it too.
const Step kSteps[] = {
    {"CHANGE LANES", "Tilt the device, or hold LEFT and RIGHT, to move across the lanes.",
     "MovementContinueButton"},
    {"YOUR VIEW", "The camera button (C) switches between three views of your car.",
     "CameraContinueButton"},
    {"ACCELERATE", "Hold GAS (Up) to pick up speed.", nullptr},
    {"BRAKE", "Press BRAKE (Down) to slow down.", nullptr},
    {"BOOST", "Fire NOS (Space) for a burst of speed.", nullptr},
    {"HORN", "Sound the HORN (H) to warn the car ahead.", nullptr},
};

// Gives null both when no object has the name and when the object carries no widget, so the result
// can go straight into a field.
engine::ui::Widget* Widget(engine::Scene& scene, const char* name) {
  GameObject* o = scene.Find(name, true);
  return o ? o->GetComponent<engine::ui::Widget>() : nullptr;
}

// The handler is added beside those already on the control, so a driving button keeps doing its
// job while it also reports to the intro. Without such an object or a Selectable on it, nothing is
// attached.
template <class F>
void OnPress(engine::Scene& scene, const char* name, F handler) {
  if (GameObject* o = scene.Find(name, true)) {
    if (auto* s = o->GetComponent<engine::ui::Selectable>()) s->onPress.Add(handler);
  }
}

// A dialog with a heading, a line and one button; its labels are the intro's own.
engine::ui::TweenAlpha& Dialog(ui::UiBuilder& ui, GameObject& canvas, const std::string& name,
                               engine::ui::Label*& heading, engine::ui::Label*& line,
                               engine::ui::Button*& button, const char* caption) {
  // The plate starts fully transparent, and the fade returned at the end is the handle for
  // bringing it into view.
  auto& plate = ui.Plate(name, canvas, {0.5f, 0.5f}, {0, 40}, {720, 300}, style::kPlateLight);
  auto* w = plate.GetComponent<engine::ui::Widget>();
  w->alpha = 0.0f;
  w->depth = 10;
  // Both labels are built empty, since their words are set on the intro separately. The
  // reference-to-pointer parameters let the caller pass the intro's own label fields and have them
  // filled here.
  heading = &ui.Text(name + "Heading", plate.gameObject(), {0.5f, 1.0f}, {0, -55}, {660, 64}, "",
                     style::kHeading, "display");
  line = &ui.Text(name + "Description", plate.gameObject(), {0.5f, 0.5f}, {0, 10}, {640, 90}, "",
                  style::kBody);
  line->wrap = true;
  line->color = style::kTextDim;
  button =
      &ui.Button(name + "Button", plate.gameObject(), {0.5f, 0.0f}, {0, 60}, {240, 70}, caption);
  return ui.Fade(plate.gameObject(), 0.35f);
}

}  // namespace

void BuildIntroDriveScene(engine::Scene& scene) {
  BuildGameplayScene(scene, {game::DayOrNight::Day, 120.0f, 1});
  // The lesson is the intro's own, and the drive ends only when the player moves on.
  for (const char* lesson : {"GameplayTutorial", "TutorialGameplay"}) {
    if (GameObject* o = scene.Find(lesson, true)) o->SetActive(false);
  }
  if (GameObject* results = scene.Find("ResultsPanel", true)) results->SetActive(false);

  auto& intro = scene.CreateObject("StartScene").AddComponent<game::GUI_StartScene>();
  intro.heading01 = "TRAFFIC AHEAD";
  intro.description01 =
      "Pass cars close for near misses and combos. For now nothing you hit ends the drive.";
  intro.heading02 = "SLOW MOTION";
  intro.description02 = "Hold SLOW (Shift) to stretch time when it gets tight. Ready?";
  intro.timerLength = 12.0f;
  intro.videoLength = 6.5f;
  if (GameObject* lens = scene.Find("Main Camera", true)) {
    intro.mainCamera = lens->GetComponent<engine::Camera>();
    if (auto* music = lens->GetComponent<engine::AudioSource>()) {
      // Keeps the music from starting by itself when the scene wakes; the intro is given the
      // source instead.
      music->playOnAwake = false;
      intro.backgroundMusic = music;
    }
  }
  if (GameObject* pool = scene.Find("TrafficPooling", true))
    intro.trafficPooling = pool->GetComponent<game::TrafficPooling>();
  intro.gasButton = Widget(scene, "gasButton");
  intro.brakeButton = Widget(scene, "brakeButton");
  intro.nosButton = Widget(scene, "nosButton");
  intro.hornButton = Widget(scene, "hornButton");
  // The handlers copy this plain pointer, so it has to stay valid as long as the buttons can call
  // it; the StartScene object belongs to the same scene as they do.
  game::GUI_StartScene* s = &intro;
  OnPress(scene, "gasButton", [s] { s->RaceButtonPress(); });
  OnPress(scene, "brakeButton", [s] { s->BrakeButtonPress(); });
  OnPress(scene, "nosButton", [s] { s->NosButtonPress(); });
  OnPress(scene, "hornButton", [s] { s->HornButtonPress(); });

  GameObject& flyBy = scene.CreateObject("IntroFlyBy");
  auto& shots = flyBy.AddComponent<FlyByCamera>();
  // Replaces the camera's default of 6 so that sweep and clip share one length. With 6.5 the
  // camera is halfway at 3.25 seconds, exactly on the third of its five shots.
  shots.duration = intro.videoLength;
  if (intro.mainCamera) shots.lens = &intro.mainCamera->transform();
  shots.hud = scene.Find("GameplayCanvas", true);
  // Left switched off because FlyByCamera works by being enabled: that hides the canvas set as its
  // hud and restarts the sweep from zero, and disabling it brings the canvas back.
  flyBy.SetActive(false);
  intro.videoQuad = &flyBy;

  ui::UiBuilder ui(scene);
  GameObject& canvas = ui.Canvas("IntroCanvas", 20);
  auto& cover = ui.Fill("IntroFade", canvas);
  // Transparent to begin with, so the drive is visible until the fade is run. Its depth of 50 lies
  // between the dialogs at 10 and the skip button at 60.
  cover.alpha = 0.0f;
  cover.depth = 50;
  cover.gameObject().AddComponent<engine::ui::Sprite>().color = {0.0f, 0.0f, 0.0f, 1.0f};
  intro.fadeBG = &ui.Fade(cover.gameObject(), 1.0f, false);

  // The plates all sit on the same spot, so they can only be read one at a time; the tutorial list
  // is how the intro reaches each of them.
  for (int i = 0; i < 6; ++i) {
    const Step& step = kSteps[i];
    std::string name = "IntroStep" + std::to_string(i);
    auto& plate = ui.Plate(name, canvas, {0.5f, 0.5f}, {0, 120}, {760, 150}, style::kPlate);
    ui.Text(name + "Heading", plate.gameObject(), {0.0f, 1.0f}, {250, -40}, {460, 50}, step.heading,
            style::kTitle, "display")
        .horizontalAlign = HorizontalAlign::Left;
    auto& line = ui.Text(name + "Line", plate.gameObject(), {0.0f, 0.0f}, {300, 50}, {560, 60},
                         step.line, style::kBody);
    line.horizontalAlign = HorizontalAlign::Left;
    line.wrap = true;
    line.color = style::kTextDim;
    if (step.button) {
      auto& next =
          ui.Button(step.button, plate.gameObject(), {1.0f, 0.5f}, {-95, 0}, {150, 64}, "OK");
      // The index picks the handler, as the two OK buttons answer different steps. The other four
      // plates have no button; their steps are reported by the gas, brake, boost and horn presses
      // hooked up earlier.
      if (i == 0) next.onClick.Add([s] { s->MovementContinue(); });
      if (i == 1) next.onClick.Add([s] { s->CameraContinue(); });
    }
    intro.tutorial.push_back(&plate.gameObject());
  }

  // Dialog fills these two in, so it has to run before the click handlers are added.
  engine::ui::Button *drive = nullptr, *go = nullptr;
  intro.fadeBG01 = &Dialog(ui, canvas, "IntroTraffic", intro.heading01Label,
                           intro.description01Label, drive, "DRIVE");
  intro.fadeBG02 = &Dialog(ui, canvas, "IntroSlowMotion", intro.heading02Label,
                           intro.description02Label, go, "GO");
  // The slow-motion question comes with the game stopped: its fade runs in real time.
  drive->onClick.Add([s] { s->ContinueButton01(); });
  go->onClick.Add([s] { s->ContinueButton02(); });

  // Below the run's near-miss read-out, clear of its corner.
  auto& skip = ui.Button("IntroSkipButton", canvas, {1.0f, 1.0f}, {-90, -150}, {150, 56}, "SKIP");
  // Deeper than the black cover's 50, so the button isn't lost beneath it during a fade.
  skip.GetComponent<engine::ui::Widget>()->depth = 60;
  skip.onClick.Add([s] { s->SkipButton(); });
}

}  // namespace content
