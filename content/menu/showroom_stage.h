#pragma once
// The lit stage behind the menu's panels: the selected car on a turntable under studio lights,
// seen by two cameras. The hub's backdrop camera ("blackCamera") frames the car to the right of
// the hub's buttons; the garage camera ("mainCamera") comes closer and drifts round it.
namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace content {

struct ShowroomStage {
  engine::GameObject* blackCamera = nullptr;
  engine::GameObject* mainCamera = nullptr;
  engine::GameObject* turntable = nullptr;
  engine::GameObject* car = nullptr;
};

ShowroomStage BuildShowroomStage(engine::Scene& scene);

}  // namespace content
