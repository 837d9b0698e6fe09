#include "content/gameplay_scene.h"

#include "content/cars/player_cars.h"
#include "content/game_content.h"
#include "content/gameplay/controls_panel.h"
#include "content/highway_builder.h"
#include "content/hud/dashboard_builder.h"
#include "content/hud/fuel_panel_builder.h"
#include "content/hud/pause_menu_builder.h"
#include "content/hud/run_keys_builder.h"
#include "content/hud/sound_captions_builder.h"
#include "content/hud/tutorial_builder.h"
#include "content/meta/rate_us_panel_builder.h"
#include "content/models/scenery_models.h"
#include "content/modes/challenges_builder.h"
#include "content/modes/free_mode_builder.h"
#include "content/modes/free_mode_settings.h"
#include "content/modes/racing_builder.h"
#include "content/modes/time_trial_builder.h"
#include "content/results/leaderboard_badge_builder.h"
#include "content/results/purchase_hints_builder.h"
#include "content/results/results_panel_builder.h"
#include "content/traffic/traffic_builder.h"
#include "content/widgets/ui_builder.h"
#include "content/widgets/ui_style.h"
#include "content/world_props/pickup_placement.h"
#include "content/world_props/police_group.h"
#include "engine/core/scene.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/particle_system.h"
#include "engine/sound/audio_listener.h"
#include "engine/sound/audio_source.h"
#include "engine/ui/tween_alpha.h"
#include "engine/ui/widget.h"
#include "game/hud/countdown_look.h"
#include "game/hud/hud_step_back.h"
#include "game/meta/gui_rate_us.h"
#include "game/results/gui_game_over.h"
#include "game/results/gui_pause_menu.h"
#include "game/vehicle/chase_camera.h"
#include "game/world/general.h"
#include "game/world/gui_fuel.h"
#include "game/world/police_sound.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Vec3;

GameObject& SpawnPoint(engine::Scene& s, const char* name, Vec3 at) {
  GameObject& o = s.CreateObject(name);
  o.transform().SetPosition(at);
  return o;
}

}  // namespace

void BuildGameplayScene(engine::Scene& scene, const GameplaySceneSettings& settings) {
  BuildLook(scene, settings.dayOrNight);
  scene.CreateObject("General").AddComponent<game::General>();
  Highway highway = BuildHighway(scene, {settings.dayOrNight, settings.scenerySeed});
  AddTraffic(scene, settings.dayOrNight);
  AddPickups(scene);

  // The camera rig follows; its child holds the lens and takes the horizon's roll.
  GameObject& rig = scene.CreateObject("CameraRig");
  GameObject& lens = scene.CreateObject("Main Camera", &rig.transform());
  lens.SetTag("MainCamera");
  auto& camera = lens.AddComponent<engine::Camera>();
  camera.fieldOfView = 60.0f;
  camera.farClipPlane = 650.0f;
  lens.AddComponent<engine::AudioListener>();
  auto& music = lens.AddComponent<engine::AudioSource>("music_drive", true, 0.5f);
  music.playOnAwake = true;
  // Rain streaks and snowflakes fall around the eye.
  if (settings.dayOrNight == game::DayOrNight::Rainy ||
      settings.dayOrNight == game::DayOrNight::Snowy) {
    bool rain = settings.dayOrNight == game::DayOrNight::Rainy;
    engine::render::ParticleSettings weather;
    // Rain falls in long, slightly slanted streaks, densest near the eye where they read.
    weather.rate = rain ? 2600.0f : 250.0f;
    weather.lifetime = rain ? 0.75f : 4.0f;
    weather.direction = rain ? glm::vec3(0.12f, -1.0f, -0.25f) : glm::vec3(0.0f, -1.0f, 0.0f);
    weather.spread = rain ? 2.0f : 25.0f;
    weather.speed = rain ? 24.0f : 2.0f;
    weather.spawnBox = rain ? glm::vec3(30.0f, 0.5f, 40.0f) : glm::vec3(40.0f, 0.5f, 60.0f);
    weather.startSize = weather.endSize = rain ? 0.045f : 0.12f;
    weather.startColour =
        rain ? glm::vec4(0.82f, 0.86f, 0.95f, 0.75f) : glm::vec4(1.0f, 1.0f, 1.0f, 0.95f);
    weather.endColour = weather.startColour;
    weather.stretch = rain ? 0.045f : 0.0f;
    weather.maxParticles = rain ? 2400 : 1200;
    GameObject& sky = scene.CreateObject(rain ? "Rain" : "Snow", &rig.transform());
    sky.transform().SetLocalPosition({0.0f, 14.0f, 25.0f});
    sky.AddComponent<engine::ParticleSystem>(weather);
  }
  auto& chase = rig.AddComponent<game::ChaseCamera>();
  chase.childObject = &lens.transform();
  chase.rotationDamping = 3.0f;
  chase.heightDamping = 2.5f;

  // Screens: the black cover of the start sequence and the racing countdown.
  ui::UiBuilder ui(scene);
  GameObject& canvas = ui.Canvas("GameplayCanvas");
  GameObject& police = BuildPoliceSound(scene, canvas);
  auto& cover = ui.Fill("FadeCover", canvas);
  cover.depth = 100;  // over the controls and the countdown
  auto& black = cover.gameObject().AddComponent<engine::ui::Sprite>();
  black.color = {0.0f, 0.0f, 0.0f, 1.0f};
  auto& fade = ui.Fade(cover.gameObject(), 0.6f, false);
  fade.Sample(1.0f);  // the run opens on black
  // The count stands large over the road ahead, between the progress bar's row and the car's
  // roof, where the eye waits for the start.
  auto& countdown =
      ui.Text("CountdownLabel", canvas, {0.5f, 0.5f}, {0, 85}, {520, 240}, "", 200.0f, "display");
  countdown.color = style::kAccent;
  // The digits stand over bright sky and the grey road at once: a dark outline keeps them whole.
  countdown.effect = engine::ui::TextEffect::Outline;
  countdown.effectColor = {0.1f, 0.07f, 0.02f, 0.9f};
  countdown.effectDistance = {3.0f, -3.0f};
  auto& countdownFade = ui.Fade(countdown.gameObject(), 0.3f, false);
  countdown.gameObject().GetComponent<engine::ui::Widget>()->alpha = 0.0f;
  auto& look = countdown.gameObject().AddComponent<game::CountdownLook>();
  look.label = &countdown;
  // The lamps stand in a column beside the number, top first, like a start tree: under it they
  // lay on the car's rear window.
  for (int i = 0; i < 3; ++i) {
    auto& lamp = ui.Plate("CountdownLamp" + std::to_string(i), countdown.gameObject(), {0.5f, 0.5f},
                          {-125.0f, 50.0f - 60.0f * static_cast<float>(i)},
                          {look.lampSize, look.lampSize}, {0.12f, 0.12f, 0.14f, 0.85f});
    lamp.cornerRadius = look.lampSize * 0.5f;
    lamp.shadow.enabled = false;
    look.lamps.push_back(&lamp);
  }
  BuildSoundCaptions(scene, canvas, police.GetComponent<game::PoliceSound>());

  // The run's read-outs and driving controls, on one layer that steps back while the pause
  // menu, the crash picture or the results are over the run.
  auto& hudLayer = ui.Fill("RunHud", canvas);
  // The top row (score, pause, speed, overtakes, camera) needs the reference width to stand
  // apart: a larger UI scale grows the read-outs and controls as far as the screen is wider.
  hudLayer.minimumSize = {1280.0f, 0.0f};
  GameObject& hud = hudLayer.gameObject();
  auto& stepBack = hud.AddComponent<game::HudStepBack>();
  GameObject& drivingControls = BuildDrivingControlsLayer(ui, hud);
  ControlsPanel controls = BuildControlsPanel(scene, drivingControls, GameContent::controls());
  BuildDashboard(scene, hud);
  BuildChallenges(scene, hud);

  // Our half starts at lane kLanesPerDirection; the run starts in its second lane.
  float right = HighwayLayout::LaneCentre(HighwayLayout::kLanesPerDirection + 1);
  GameObject& freeSpawn = SpawnPoint(scene, "FreeModeSpawn", {right, 0.6f, 20.0f});
  GameObject& raceSpawn =
      SpawnPoint(scene, "RacingSpawn",
                 {HighwayLayout::LaneCentre(HighwayLayout::kLanesPerDirection), 0.6f, 0.0f});

  auto& g = scene.CreateObject("GameplayHandler").AddComponent<game::GameplayHandler>();
  g.freeModeSpawn = g.policeChaseSpawn = g.challengesSpawn = g.timeTrailSpawn =
      &freeSpawn.transform();
  g.racingSpawn = &raceSpawn.transform();
  g.fadeTween = &fade;
  g.controldPanel = controls.widget;
  g.countdownTimerTween = &countdownFade;
  g.countdownTimerLabel = &countdown;
  g.policeChaseSpeedSetting = settings.policeChaseSpeed;
  g.dayOrNight = settings.dayOrNight;
  g.playerCars = PlayerCarPrefabs(GameContent::playerCars());
  g.fuelScript = &BuildFuelPanel(scene, canvas);
  BuildTimeTrial(scene, hud);
  BuildRacing(scene, hud, g);

  auto& pause = BuildPauseMenu(scene, canvas, g, controls.input, controls.fade, &hud);
  pause.gamePlayMusic = &music;
  for (engine::Transform* segment : highway.segments) {
    if (engine::Transform* surface = segment->Find("RoadSurface")) {
      for (engine::Transform* piece : surface->children())
        pause.roads.push_back(piece->gameObject().GetComponent<engine::MeshRenderer>());
    }
  }
  const bool rainy = settings.dayOrNight == game::DayOrNight::Rainy;
  pause.mobileDiffuseShader = rainy ? RainRoadMaterial() : RoadMaterial();
  pause.standardShader = rainy ? RainRoadMaterial() : WetLookRoadMaterial();
  auto& results = BuildResultsPanel(
      scene, {canvas, g, controls.fade, &music, lens, freeSpawn.transform().position()});
  // A good run's results ask for a rating on the game's own panel.
  game::GUI_RateUs* rateUs = BuildRateUsPanel(ui, canvas).rateUs;
  results.rateUsPanel = [rateUs] { rateUs->ShowRateUsPanel(); };
  BuildPurchaseHints(scene, canvas, results);
  BuildLeaderboardBadge(scene, results);
  auto& tutorial = BuildGameplayTutorial(scene, canvas, pause);
  BuildRunKeys(scene, drivingControls, pause, tutorial);
  BuildFreeMode(scene, hud, FreeModeSettings::Current());
  // The crash picture counts as one: the wreck reads without the read-outs and buttons over it.
  for (const char* panel : {"PausePanel", "ResultsPanel", "CollisionImage"}) {
    if (engine::Transform* t = canvas.transform().Find(panel))
      stepBack.panels.push_back(t->gameObject().GetComponent<engine::ui::Widget>());
  }
  // The pause menu's buttons step back under the fuel panel that its restart opens.
  if (engine::Transform* buttons = canvas.transform().Find("PausePanel/PauseButtons")) {
    auto& under = buttons->gameObject().AddComponent<game::HudStepBack>();
    under.panels.push_back(g.fuelScript->gameObject().GetComponent<engine::ui::Widget>());
  }
}

}  // namespace content
