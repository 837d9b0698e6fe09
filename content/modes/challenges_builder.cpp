/*
 * Assembles the challenge component with its HUD, and supplies the recipe for the stars it spawns.
 * BuildChallenges takes rules and descriptions from the shared ChallengeTable, adds the lane
 * centres and StarTemplate, then builds the plates and labels and hands the component pointers to
 * the ones it works with. The task, clock and star plates start inactive, so nothing shows until
 * they are activated. Stars share one mesh and one material kept in function statics, while the
 * collider, sound and scripts are made anew for each star.
 */
#include "content/modes/challenges_builder.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "content/game_layers.h"
#include "content/models/scenery_models.h"
#include "content/modes/challenge_table.h"
#include "content/widgets/ui_builder.h"
#include "content/widgets/ui_style.h"
#include "engine/core/scene.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/box_collider.h"
#include "engine/render/mesh_kit.h"
#include "engine/sound/audio_source.h"
#include "game/modes/mode_challenges.h"
#include "game/world/rotation_script.h"
#include "game/world/star_script.h"

namespace content {
namespace {

using engine::GameObject;

constexpr engine::Vec4 kStarGreen{0.35f, 1.0f, 0.45f, 1.0f};
constexpr engine::Vec4 kStarGlow{0.1f, 0.55f, 0.2f, 1.0f};

// A five-pointed star facing the road, a little thick so it reads edge-on while it spins.
engine::MeshAsset StarMesh() {
  // Built on the first call and then shared, so spawning another star costs no new geometry.
  static engine::MeshAsset mesh = [] {
    engine::render::ExtrusionDesc star;
    const float pi = 3.14159265f;
    // Ten corners, 36 degrees apart from the top, alternate between the tips (0.8) and the notches
    // (0.34). For i = 0 the angle is 90 degrees, giving (0, 0.8); for i = 1 it is 126 degrees,
    // giving about (-0.2, 0.275). An odd number of corners would put two tips side by side.
    for (int i = 0; i < 10; ++i) {
      float radius = i % 2 == 0 ? 0.8f : 0.34f;
      float angle = pi / 2.0f + static_cast<float>(i) * pi / 5.0f;
      star.outline.push_back({radius * std::cos(angle), radius * std::sin(angle)});
    }
    star.width = 0.22f;
    star.bevel = 0.04f;
    star.sides = {{kStarGreen.r, kStarGreen.g, kStarGreen.b, 1.0f}, 0.0f};
    engine::render::MeshData data = engine::render::MeshKit::Extrusion(star);
    // The outline lies across the road's length; turn its face toward the approaching car.
    engine::render::MeshData facing;
    facing.Append(data, glm::rotate(glm::mat4(1.0f), glm::radians(90.0f), {0.0f, 1.0f, 0.0f}));
    return std::make_shared<engine::render::MeshData>(std::move(facing));
  }();
  return mesh;
}

engine::MaterialAsset StarMaterial() {
  // One material serves all stars, so changing it through one star's renderer changes the others
  // too.
  static engine::MaterialAsset material = [] {
    engine::MaterialAsset m = engine::MeshRenderer::MakeMaterial({1.0f, 1.0f, 1.0f, 1.0f});
    m->SetColour("_EmissionColor", kStarGlow);
    return m;
  }();
  return material;
}

std::vector<float> StarLanes() {
  std::vector<float> lanes;
  // Lanes of both directions are listed, from index 0 to twice the lanes per direction less one,
  // so a star can be placed on either half of the road.
  for (int lane = 0; lane < 2 * HighwayLayout::kLanesPerDirection; ++lane)
    lanes.push_back(HighwayLayout::LaneCentre(lane));
  return lanes;
}

}  // namespace

// Returns a recipe and creates nothing yet; a call with a scene makes one star and returns its
// root, which carries the trigger, chime and script.
engine::Prefab StarTemplate() {
  return [](engine::Scene& scene) -> GameObject& {
    GameObject& star = scene.CreateObject("Star");
    star.SetLayer(GameLayers::kPickup);
    // Wider than the model: driving through it should count even off its centre.
    star.AddComponent<engine::BoxCollider>(engine::Vec3(0.0f), engine::Vec3(2.6f, 2.6f, 2.0f))
        .SetTrigger(true);
    auto& chime = star.AddComponent<engine::AudioSource>("coin", false, 0.9f);
    // The chime lives on the same object as the script that points to it, so the two share a
    // lifetime.
    star.AddComponent<game::StarScript>().starSound = &chime;
    // The mesh and its spin sit on a child, so turning the model leaves the trigger box on the
    // root square to the road.
    GameObject& model = scene.CreateObject("Model", &star.transform());
    model.AddComponent<engine::MeshRenderer>(StarMesh(), StarMaterial()).maxDistance = 400.0f;
    model.AddComponent<game::RotationScript>().speed = 3.0f;
    return star;
  };
}

game::Mode_Challenges& BuildChallenges(engine::Scene& scene, GameObject& canvas) {
  const ChallengeTable& table = ChallengeTable::Instance();
  GameObject& owner = scene.CreateObject("Mode_Challenges");
  auto& mode = owner.AddComponent<game::Mode_Challenges>();
  // Both lists come from the same table in the same order, so one index, n - 1, finds the rule and
  // the text of challenge n. Replacing one list without the other would break that match.
  mode.rules = table.rules;
  mode.challengeDescriptions = table.descriptions;
  mode.lanes = StarLanes();
  mode.starModel = StarTemplate();
  mode.soundWin = &owner.AddComponent<engine::AudioSource>("level_up", false, 1.0f);

  ui::UiBuilder ui(scene);
  // The task, under the score: what to do and how far it has come. The left column ends short
  // of the badges' column and the bar under the dial.
  auto& box = ui.Plate("ChallengeDescription", canvas, {0.0f, 1.0f}, {220, -190}, {400, 136});
  GameObject& boxObject = box.gameObject();
  auto& caption = ui.Text("ChallengeCaption", boxObject, {0.0f, 1.0f}, {103, -20}, {170, 24},
                          "CHALLENGE", style::kSmall, "display");
  caption.color = style::kAccent;
  caption.horizontalAlign = engine::ui::HorizontalAlign::Left;
  // Two lines hold the longest task.
  auto& text =
      ui.Text("ChallengeDesText", boxObject, {0.5f, 0.5f}, {0, 4}, {380, 62}, "", 22.0f, "bold");
  text.wrap = true;
  text.lineSpacing = 0.95f;
  auto& track = ui.Plate("ChallengeProgressTrack", boxObject, {0.0f, 0.0f}, {123, 20}, {210, 12},
                         style::kPlateLight);
  track.shadow.enabled = false;
  track.cornerRadius = 6.0f;
  auto& bar = ui.Plate("ChallengeProgressBar", track.gameObject(), {0.5f, 0.5f}, {0, 0}, {210, 12},
                       style::kAccent);
  bar.shadow.enabled = false;
  bar.cornerRadius = 6.0f;
  // The bar has the same 210 by 12 size as its track, so fillAmount works as the share of the task
  // done: 0 is empty, 0.5 covers 105 units and 1 covers the whole track.
  bar.fillMethod = engine::ui::FillMethod::Horizontal;
  bar.fillAmount = 0.0f;
  auto& progress = ui.Text("ChallengeProgress", boxObject, {1.0f, 0.0f}, {-88, 20}, {160, 26}, "",
                           style::kSmall, "bold");
  progress.horizontalAlign = engine::ui::HorizontalAlign::Right;
  // Switching off the plate's object hides the caption, text and progress bar with it, as they are
  // all its descendants.
  boxObject.SetActive(false);
  mode.challengeDescriptionContainer = &boxObject;
  mode.challengeDesText = &text;
  mode.progressBar = &bar;
  mode.progressLabel = &progress;

  // The clock of the timed tasks and the star counter, side by side under the task.
  auto& clock = ui.Plate("ChallengeClock", canvas, {0.0f, 1.0f}, {95, -300}, {150, 60});
  // The component gets the label, not the plate. The label's parent is the plate's object, which
  // starts inactive, so the time stays hidden until that parent is switched on.
  mode.timerLabel = &ui.Text("ChallengeTimer", clock.gameObject(), {0.5f, 0.5f}, {0, 0}, {140, 54},
                             "00:00", style::kTitle, "display");
  clock.gameObject().SetActive(false);
  auto& stars = ui.Plate("ChallengeStars", canvas, {0.0f, 1.0f}, {250, -300}, {140, 60});
  auto& icon = ui.Plate("ChallengeStarIcon", stars.gameObject(), {0.0f, 0.5f}, {34, 0}, {38, 38},
                        kStarGreen);
  icon.icon = engine::ui::Icon::Star;
  icon.shadow.enabled = false;
  auto& count = ui.Text("ChallengeStarCount", stars.gameObject(), {1.0f, 0.5f}, {-44, 0}, {80, 54},
                        "0", style::kTitle, "display");
  count.color = kStarGreen;
  stars.gameObject().SetActive(false);
  // Here both the plate's object and the number are handed over: one to show or hide the counter,
  // the other to write the count.
  mode.starsCollectedObject = &stars.gameObject();
  mode.starsCollectedLabel = &count;
  return mode;
}

}  // namespace content
