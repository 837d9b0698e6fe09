#include "content/world_props/police_group.h"

#include <string>

#include "content/widgets/ui_builder.h"
#include "content/world_props/police_car_model.h"
#include "engine/animation/animation.h"
#include "engine/core/scene.h"
#include "engine/sound/audio_source.h"
#include "engine/ui/sprite.h"
#include "engine/ui/widget.h"
#include "game/core/run_state.h"
#include "game/hud/gui_dashboard_display.h"
#include "game/vehicle/player_handler.h"
#include "game/world/police_animation.h"
#include "game/world/police_sound.h"

namespace content {
namespace {

using engine::AnimationClip;
using engine::AnimationTrack;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

// The group rides level with the player's car, its two cars flanking it a little behind. The
// chase camera sits 4.5 m (close view) to 9 m (high view) behind the car, so anything further
// back than the car's own rear is out of the picture; the clips only sway the group a little, so
// both cars stay in every view and clear of the player's sides.
const Vec3 kHome{0.0f, 0.0f, -0.8f};
// Centre to centre across: the player's car and a police car are each about 1.8 m wide.
constexpr float kFlank = 2.7f;

AnimationClip Clip(const char* name, std::vector<engine::Vec3Key> keys) {
  AnimationClip clip;
  clip.name = name;
  AnimationTrack track;
  for (engine::Vec3Key& k : keys) k.value += kHome;
  track.position = std::move(keys);
  clip.tracks.push_back(std::move(track));
  return clip;
}

void AddClips(engine::Animation& anim) {
  // "Left" is the run's clip, played over and over: a slow drift to the left and back.
  anim.AddClip(Clip("Left", {{0.0f, {0, 0, 0}}, {1.5f, {-0.4f, 0, 0.6f}}, {3.0f, {0, 0, 0}}}));
  anim.AddClip(Clip("Right", {{0.0f, {0, 0, 0}}, {1.5f, {0.4f, 0, 0.6f}}, {3.0f, {0, 0, 0}}}));
  anim.AddClip(Clip("CloseIn", {{0.0f, {0, 0, -0.6f}}, {2.0f, {0, 0, 0.8f}}, {3.0f, {0, 0, 0}}}));
  anim.AddClip(Clip("DropBack", {{0.0f, {0, 0, 0}}, {1.5f, {0, 0, -0.6f}}, {3.0f, {0, 0, 0}}}));
  anim.AddClip(
      Clip("Weave",
           {{0.0f, {0, 0, 0}}, {0.75f, {-0.4f, 0, 0}}, {2.25f, {0.4f, 0, 0}}, {3.0f, {0, 0, 0}}}));
}

}  // namespace

GameObject& BuildPoliceGroup(engine::Scene& scene, engine::Transform& playerCar) {
  engine::Transform* found = playerCar.Find("PoliceCars");
  GameObject& group = found ? found->gameObject() : scene.CreateObject("PoliceCars", &playerCar);
  group.transform().SetLocalPosition(kHome);
  // Two cars, one on each side of the player, the left one a little ahead.
  for (int i = 0; i < 2; ++i) {
    GameObject& car =
        BuildPoliceCar(scene, group.transform(), i == 0 ? "PoliceCarLeft" : "PoliceCarRight");
    car.transform().SetLocalPosition({i == 0 ? -kFlank : kFlank, 0.0f, i == 0 ? 0.3f : -0.4f});
  }
  auto& anim = group.AddComponent<engine::Animation>();
  AddClips(anim);
  auto& moves = group.AddComponent<game::PoliceAnimation>();
  moves.thisAnimation = &anim;
  moves.animationNames = {"Left", "Right", "CloseIn", "DropBack", "Weave"};

  if (auto* handler = playerCar.gameObject().GetComponentInChildren<game::PlayerHandler>(true)) {
    handler->policeCars = &group;
    handler->policeMeterFill = [] { return game::TheRun().dashboard.fillAmount; };
  }
  return group;
}

GameObject& BuildPoliceSound(engine::Scene& scene, GameObject& canvas) {
  ui::UiBuilder ui(scene);
  auto& overlay = ui.Fill("GuiPoliceLights", canvas);
  // Under every control: the tint only colours the screen's edges.
  overlay.depth = -10;
  auto edge = [&](const char* name, float anchorX, float x) -> engine::ui::Sprite& {
    auto& node = ui.Node(name, overlay.gameObject(), {anchorX, 0.5f}, {x, 0.0f}, {90.0f, 2000.0f});
    auto& sprite = node.gameObject().AddComponent<engine::ui::Sprite>();
    sprite.color = {1.0f, 1.0f, 1.0f, 0.0f};
    return sprite;
  };
  // The colour-blind-safe look's second cue: stripes down the left edge, dots down the right.
  auto pattern = [&](engine::ui::Sprite& side, const char* name, bool stripes) {
    auto& p = ui.Fill(name, side.gameObject());
    p.gameObject().SetActive(false);
    for (int i = -7; i <= 7; ++i) {
      Vec2 size = stripes ? Vec2(54.0f, 14.0f) : Vec2(30.0f, 30.0f);
      auto& shape =
          ui.Plate(std::string(name) + std::to_string(i + 7), p.gameObject(), {0.5f, 0.5f},
                   {0.0f, 72.0f * static_cast<float>(i)}, size, {1.0f, 1.0f, 1.0f, 0.9f});
      shape.shadow.enabled = false;
      shape.cornerRadius = stripes ? 3.0f : 15.0f;
    }
    return &p;
  };
  GameObject& o = scene.CreateObject("PoliceSound");
  auto& police = o.AddComponent<game::PoliceSound>();
  police.guiPoliceLights = &overlay;
  police.redColor = &edge("RedSide", 0.0f, 45.0f);
  police.blueColor = &edge("BlueSide", 1.0f, -45.0f);
  police.redPattern = pattern(*police.redColor, "RedSideStripes", true);
  police.bluePattern = pattern(*police.blueColor, "BlueSideDots", false);
  police.policeSound = &o.AddComponent<engine::AudioSource>("siren_loop", true, 0.5f);
  police.speed = 2.0f;
  return o;
}

}  // namespace content
