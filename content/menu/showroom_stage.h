#pragma once
// The lit stage behind the menu's panels: the garage's showroom with every car on its
// turntable (the selected one shown), seen by two cameras. The hub's backdrop camera
// ("blackCamera") frames the car to the right of the hub's buttons; the garage camera
// ("mainCamera", the orbit camera) comes closer and circles it.
#include "content/menu/garage_showroom.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace content {

struct ShowroomStage {
  engine::GameObject* blackCamera = nullptr;
  engine::GameObject* mainCamera = nullptr;
  engine::GameObject* turntable = nullptr;
  Showroom garage;  // the cars, the orbit camera and the turntable
};

ShowroomStage BuildShowroomStage(engine::Scene& scene);

}  // namespace content
