// The menu's guides for a new player: the welcome panel after the first launch, the first-run
// guide that points at the buttons of a first run, the optional tour behind the hub's TOUR
// button, and the showroom's wallpaper that keeps level with the back wall.
#include <string>

#include "content/menu/hub_panel_builder.h"
#include "content/menu/menu_screens.h"
#include "content/models/model_parts.h"
#include "content/widgets/ui_style.h"
#include "engine/core/scene.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/platform/culture.h"
#include "engine/render/mesh_kit.h"
#include "engine/ui/tween_alpha.h"
#include "engine/ui/tween_position.h"
#include "engine/ui/tween_rotation.h"
#include "game/core/profile_store.h"
#include "game/frontend/gui_notify.h"
#include "game/frontend/gui_top_bar.h"
#include "game/meta/gui_back_button.h"
#include "game/meta/gui_first_time_panel.h"
#include "game/meta/gui_tutorial01.h"
#include "game/meta/gui_tutorial02.h"
#include "game/meta/move_wallpaper.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Vec2;
using engine::ui::HorizontalAlign;

// A guide's pointer: an amber arrow with its caption on a dark plate, hung on the control it
// points at so it follows that control's screen in and out. Turned `angle` degrees (0 points
// right, 90 up).
struct Pointer {
  GameObject* root = nullptr;
  GameObject* arrow = nullptr;
};

Pointer MakePointer(HubContext& hub, const std::string& name, GameObject& target, Vec2 anchor,
                    Vec2 at, float angle, const std::string& caption, Vec2 captionAt) {
  Pointer p;
  auto& root = hub.ui.Node(name, target, anchor, at, {10, 10});
  root.depth = 30;
  p.root = &root.gameObject();
  auto& arrow = hub.ui.Plate(name + "Arrow", root.gameObject(), {0.5f, 0.5f}, {0, 0}, {56, 56},
                             style::kAccent);
  arrow.icon = engine::ui::Icon::Arrow;
  arrow.shadow.enabled = false;
  arrow.cornerRadius = 0.0f;
  arrow.preserveAspect = true;
  arrow.transform().SetLocalEulerAngles({0.0f, 0.0f, angle});
  p.arrow = &arrow.gameObject();
  auto& plate = hub.ui.Plate(name + "Caption", root.gameObject(), {0.5f, 0.5f}, captionAt,
                             {200, 44}, style::kPlate);
  hub.ui
      .Text(name + "CaptionText", plate.gameObject(), {0.5f, 0.5f}, {0, 0}, {190, 36}, caption,
            style::kSmall, "bold")
      .color = style::kAccent;
  root.gameObject().SetActive(false);
  return p;
}

// The pointer nods about its angle, for as long as its step shows.
engine::ui::TweenRotation& Nod(GameObject& arrow, float angle) {
  auto& t = arrow.AddComponent<engine::ui::TweenRotation>();
  t.from = {0.0f, 0.0f, angle - 12.0f};
  t.to = {0.0f, 0.0f, angle + 12.0f};
  t.duration = 0.5f;
  t.style = engine::ui::TweenStyle::PingPong;
  t.ease = engine::ui::Ease::EaseInOut;
  t.ignoreTimeScale = true;
  t.SetEnabled(false);
  return t;
}

GameObject* Find(HubContext& hub, const char* name) { return hub.scene.Find(name, true); }

// Adds a click handler to a control found by name, if the scene has it.
template <class F>
void OnClick(HubContext& hub, const char* name, F handler) {
  if (GameObject* o = Find(hub, name)) {
    if (auto* b = o->GetComponent<engine::ui::Button>()) b->onClick.Add(handler);
  }
}

bool Showing(engine::ui::Widget* panel) { return panel && panel->alpha > 0.0f; }

void BuildWelcomePanel(HubContext& hub) {
  MenuPanel dialog = DialogPlate(hub, "WelcomePanel", {720, 360}, style::kPlateLight, 42);
  GameObject& p = dialog.panel->gameObject();
  auto& panel = p.AddComponent<game::GUI_FirstTimePanel>();
  panel.thisPanel = dialog.fade;
  panel.topBar = hub.topBar;
  hub.ui.Text("WelcomeTitle", p, {0.5f, 1.0f}, {0, -56}, {660, 64}, "WELCOME TO OVERTAKE",
              style::kTitle, "display");
  const engine::Culture& c = engine::Culture::Current();
  const std::string gift =
      "Your garage is open: " + c.Format(game::ProfileStore::ReadInt("Currency"), "N0") +
      " gold, " + c.Format(game::ProfileStore::ReadInt("AWARDPOINTS"), "N0") +
      " silver and a full tank to start with.";
  auto& line = hub.ui.Text("WelcomeLine", p, {0.5f, 0.5f}, {0, 24}, {640, 100}, gift, style::kBody);
  line.wrap = true;
  line.color = style::kTextDim;
  auto& start =
      hub.ui.Button("WelcomeStartButton", p, {0.5f, 0.0f}, {0, 62}, {260, 68}, "LET'S GO");
  start.onClick.Add([&panel] { panel.StartGameButton(); });
  hub.backButton->closeWelcomePanel = [&panel] { panel.StartGameButton(); };
}

void BuildFirstRunGuide(HubContext& hub) {
  // The guide's own layer: a line along the top that says what is going on. It takes no
  // touches: the pointers hang on the real controls, which the player presses.
  auto& layer = hub.ui.Fill("FirstRunGuide", hub.canvas);
  layer.alpha = 0.0f;
  layer.depth = 35;
  auto& strip = hub.ui.Plate("FirstRunGuideStrip", layer.gameObject(), {0.5f, 1.0f},
                             {0, -kTopBarHeight - 34}, {620, 48}, style::kPlate);
  hub.ui.Text("FirstRunGuideText", strip.gameObject(), {0.5f, 0.5f}, {0, 0}, {600, 40},
              "YOUR FIRST RUN: FOLLOW THE ARROWS", style::kBody, "bold");
  auto& guide = layer.gameObject().AddComponent<game::GUI_Tutorial01>();
  guide.thisPanel = &layer;
  guide.strip = strip.GetComponent<engine::ui::Widget>();
  guide.router = hub.backButton;
  for (const char* screen : {"MainMenu", "ModeSelection", "EnvSelection"})
    if (engine::ui::Widget* w = hub.Panel(screen).panel) guide.guideScreens.push_back(w);
  guide.notifications = hub.notify ? &hub.notify->gameObject() : nullptr;

  GameObject* play = Find(hub, "PlayButton");
  GameObject* freeMode = Find(hub, "SelectFreeMode");
  GameObject* env01 = Find(hub, "SelectEnv01");
  GameObject* start = Find(hub, "ContinueButtonEnv");
  if (!play || !freeMode || !env01 || !start) return;
  Pointer s0 =
      MakePointer(hub, "GuideStep0", *play, {0.0f, 0.5f}, {-50, 0}, 0.0f, "START HERE", {-140, 0});
  Pointer s1 = MakePointer(hub, "GuideStep1", *freeMode, {0.0f, 0.0f}, {228, 30}, 0.0f,
                           "A FREE DRIVE", {-128, 0});
  Pointer s2 = MakePointer(hub, "GuideStep2", *env01, {0.5f, 0.0f}, {0, -40}, 90.0f,
                           "THE SUNNY HIGHWAY", {140, 0});
  Pointer s3 =
      MakePointer(hub, "GuideStep3", *start, {0.0f, 0.5f}, {-50, 0}, 0.0f, "AND GO!", {-140, 0});
  guide.steps = {s0.root, s1.root, s2.root, s3.root};
  // A pointer on a mode card points at its PLAY from inside the card's bottom row.
  guide.secondStepRot = &Nod(*s1.arrow, 0.0f);
  guide.thirdStepRot = &Nod(*s2.arrow, 90.0f);
  auto& bob = s3.arrow->AddComponent<engine::ui::TweenPosition>();
  bob.from = {-16.0f, 0.0f, 0.0f};
  bob.to = {8.0f, 0.0f, 0.0f};
  bob.duration = 0.45f;
  bob.style = engine::ui::TweenStyle::PingPong;
  bob.ease = engine::ui::Ease::EaseInOut;
  bob.ignoreTimeScale = true;
  bob.SetEnabled(false);
  guide.lastStepPosition = &bob;

  // The guide moves on with the player's own presses, while it shows.
  game::GUI_Tutorial01* g = &guide;
  engine::ui::Widget* shown = &layer;
  OnClick(hub, "PlayButton", [g, shown] {
    if (Showing(shown)) g->ClickQuickStart();
  });
  OnClick(hub, "SelectFreeMode", [g, shown] {
    if (Showing(shown)) g->ClickFreeMode();
  });
  OnClick(hub, "SelectEnv01", [g, shown] {
    if (Showing(shown)) g->ClickEnv01();
  });
}

void BuildTour(HubContext& hub) {
  // With the dialogs, so its question holds the top bar too; its pointers hang on the controls.
  auto& layer = hub.ui.Fill("MenuTour", hub.dialogs);
  layer.alpha = 0.0f;
  layer.depth = 36;
  auto& tour = layer.gameObject().AddComponent<game::GUI_Tutorial02>();
  tour.thisPanel = &layer;

  // The introduction: the offer of the tour, over a shade that keeps the hub's buttons for
  // after it.
  auto& intro = hub.ui.Fill("TourIntroduction", layer.gameObject());
  hub.ui.ModalCover(intro, style::kModalShade);
  auto& plate = hub.ui.Plate("TourIntroductionPanel", intro.gameObject(), {0.5f, 0.5f}, {0, -30},
                             {700, 330}, style::kPlateLight);
  hub.ui.Text("TourTitle", plate.gameObject(), {0.5f, 1.0f}, {0, -56}, {640, 64}, "A QUICK TOUR?",
              style::kTitle, "display");
  auto& line = hub.ui.Text("TourLine", plate.gameObject(), {0.5f, 0.5f}, {0, 20}, {620, 100},
                           "Two taps show where the modes are and where the thirty challenges "
                           "wait for you.",
                           style::kBody);
  line.wrap = true;
  line.color = style::kTextDim;
  auto& cancel = hub.ui.Button("TourCancelButton", plate.gameObject(), {0.5f, 0.0f}, {-135, 60},
                               {240, 64}, "NO, THANKS");
  cancel.GetComponent<engine::ui::Sprite>()->color = style::kPlate;
  cancel.gameObject().GetComponentInChildren<engine::ui::Label>()->color = style::kText;
  auto& go = hub.ui.Button("TourContinueButton", plate.gameObject(), {0.5f, 0.0f}, {135, 60},
                           {240, 64}, "SHOW ME");
  game::GUI_Tutorial02* t = &tour;
  cancel.onClick.Add([t] { t->CancelTutorial(); });
  hub.backButton->cancelTour = [t] { t->CancelTutorial(); };
  go.onClick.Add([t] { t->ContinueTutorial(); });
  intro.gameObject().SetActive(false);
  tour.introductionTween = &intro.gameObject();
  hub.Register({&intro, nullptr});

  GameObject* play = Find(hub, "PlayButton");
  GameObject* challenges = Find(hub, "SelectChallenges");
  if (play && challenges) {
    tour.mainMenuTween =
        MakePointer(hub, "TourStepHub", *play, {0.0f, 0.5f}, {-50, 0}, 0.0f, "THE MODES", {-140, 0})
            .root;
    tour.modeSelectionTween = MakePointer(hub, "TourStepModes", *challenges, {0.0f, 0.0f},
                                          {228, 30}, 0.0f, "30 CHALLENGES", {-128, 0})
                                  .root;
  }
  engine::ui::Widget* shown = &layer;
  OnClick(hub, "PlayButton", [t, shown] {
    if (Showing(shown)) t->ClickQuickStart();
  });
  OnClick(hub, "SelectChallenges", [t, shown] {
    if (Showing(shown)) t->ClickChallengeMode();
  });

  // The hub's way in, under credits and quit.
  if (GameObject* hubPanel = Find(hub, kHubExtras)) {
    auto& button = hub.ui.Button("TourButton", *hubPanel, {0.5f, 0.0f}, {0, 25}, {140, 50}, "TOUR");
    button.GetComponent<engine::ui::Sprite>()->color = style::kPlateLight;
    button.gameObject().GetComponentInChildren<engine::ui::Label>()->color = style::kText;
    button.onClick.Add([t] { t->Open(); });
  }
}

// A backlit sign on the showroom's far wall behind the car: a dark fascia under the light band,
// inside the one wall panel that faces the stage, with five speed lines lit from within. It is
// kept level with the wall's depth marker (at the panel's face), so moving the wall in the scene
// moves the sign with it and it never floats in front of it.
void BuildWallpaper(HubContext& hub) {
  constexpr float kWallFace = 12.85f;  // the facing panel's front, 13 m out, 0.3 m thick
  GameObject& wall = hub.scene.CreateObject("ShowroomBackWall");
  wall.transform().SetPosition({0.0f, 0.0f, kWallFace});
  engine::render::MeshData sign;
  // The fascia: 5.6 m of the panel's 7, just under the band (2.4 m).
  sign.Append(engine::render::MeshKit::Box({5.6f, 0.8f, 0.06f}, 0.0f,
                                           model_parts::Solid(0.07f, 0.075f, 0.09f)),
              model_parts::At(0.0f, 0.0f, -0.03f));
  for (float edge : {-0.385f, 0.385f}) {
    sign.Append(engine::render::MeshKit::Box({5.6f, 0.03f, 0.02f}, 0.0f,
                                             model_parts::Solid(0.55f, 0.34f, 0.07f)),
                model_parts::At(0.0f, edge, -0.07f));
  }
  // Speed lines, longest at the top, flush right as if streaming off to the left.
  for (int i = 0; i < 5; ++i) {
    const float length = 3.4f - 0.55f * static_cast<float>(i);
    const float shade = 0.95f - 0.1f * static_cast<float>(i);
    sign.Append(
        engine::render::MeshKit::Box({length, 0.07f, 0.02f}, 0.0f,
                                     model_parts::Solid(shade, 0.6f * shade, 0.1f)),
        model_parts::At(2.5f - 0.5f * length, 0.24f - 0.12f * static_cast<float>(i), -0.07f));
  }
  GameObject& paper = hub.scene.CreateObject("ShowroomWallpaper");
  auto material = engine::MeshRenderer::MakeMaterial({1, 1, 1, 1});
  material->unlit = true;
  paper.AddComponent<engine::MeshRenderer>(
      std::make_shared<engine::render::MeshData>(std::move(sign)), material);
  paper.transform().SetPosition({0.0f, 1.85f, kWallFace});
  paper.AddComponent<game::MoveWallpaper>().reference = &wall;
}

}  // namespace

void BuildMenuTutorials(HubContext& hub) {
  BuildWelcomePanel(hub);
  BuildFirstRunGuide(hub);
  BuildTour(hub);
  BuildWallpaper(hub);
}

}  // namespace content
