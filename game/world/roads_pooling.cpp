#include "game/world/roads_pooling.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"

namespace game {

void RoadsPooling::Update() {
  // The pooler rides with the player (spawned after the scene is built, so found by tag).
  if (!reference) {
    if (engine::GameObject* player = engine::GameObject::FindWithTag("Player"))
      reference = &player->transform();
  }
  if (reference) transform().SetPosition(reference->position());
}

void RoadsPooling::OnTriggerEnter(engine::Collider& other) {
  // A marker: the segment furthest behind goes to the front.
  if (!other.gameObject().CompareTag("RoadPoolCollider")) return;
  if (engine::Transform* road = roads[static_cast<size_t>(counter)]) {
    road->SetLocalPosition({0.0f, 0.0f, static_cast<float>(nextPosition)});
  }
  nextPosition += kSegmentLength;
  counter = (counter + 1) % static_cast<int>(roads.size());
}

}  // namespace game
