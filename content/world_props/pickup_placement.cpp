#include "content/world_props/pickup_placement.h"

#include <string>

#include "content/game_layers.h"
#include "content/models/scenery_models.h"
#include "content/world_props/pickup_models.h"
#include "engine/core/scene.h"
#include "engine/physics/box_collider.h"
#include "engine/sound/audio_source.h"
#include "game/world/rotation_script.h"

namespace content {
namespace {

struct PickupKind {
  game::ObjectType type;
  const char* name;
  const char* sound;
  int count;
  // First placement and every later move ahead, in metres up the road.
  float start01, start02, realign01, realign02;
};

// Coins are common; refills are rarer and spread further, the shield rarest of all.
constexpr PickupKind kKinds[] = {
    {game::ObjectType::coin, "Coin", "coin", 6, 150.0f, 900.0f, 250.0f, 700.0f},
    {game::ObjectType::nos, "Nos", "checkpoint", 2, 300.0f, 1200.0f, 700.0f, 1500.0f},
    {game::ObjectType::slowmo, "Slowmo", "checkpoint", 2, 500.0f, 1500.0f, 900.0f, 1800.0f},
    {game::ObjectType::sheild, "Shield", "checkpoint", 1, 800.0f, 2000.0f, 1500.0f, 2500.0f},
};

}  // namespace

void AddPickups(engine::Scene& scene) {
  std::vector<float> lanes;
  for (int lane = 0; lane < 2 * HighwayLayout::kLanesPerDirection; ++lane) {
    lanes.push_back(HighwayLayout::LaneCentre(lane));
  }
  engine::GameObject& group = scene.CreateObject("Pickups");
  for (const PickupKind& kind : kKinds) {
    for (int n = 0; n < kind.count; ++n) {
      engine::GameObject& o = scene.CreateObject(
          std::string("Pickup_") + kind.name + "_" + std::to_string(n), &group.transform());
      o.SetLayer(GameLayers::kPickup);
      // Wider than the model: brushing it with the car counts.
      o.AddComponent<engine::BoxCollider>(engine::Vec3(0.0f), engine::Vec3(2.0f, 2.0f, 2.0f))
          .SetTrigger(true);
      auto& sound = o.AddComponent<engine::AudioSource>(kind.sound, false, 0.8f);
      auto& pickup = o.AddComponent<game::PickupObject>();
      pickup.thisobject = kind.type;
      pickup.startRange01 = kind.start01;
      pickup.startRange02 = kind.start02;
      pickup.realignRange01 = kind.realign01;
      pickup.realignRange02 = kind.realign02;
      pickup.lanes = lanes;
      pickup.PickUpSound = &sound;
      // The model spins on a child so the trigger stays square to the road.
      engine::GameObject& model = scene.CreateObject("Model", &o.transform());
      auto& renderer = model.AddComponent<engine::MeshRenderer>(PickupMesh(kind.type),
                                                                PickupMaterial(kind.type));
      renderer.maxDistance = 400.0f;
      model.AddComponent<game::RotationScript>().speed = 3.0f;
    }
  }
}

}  // namespace content
