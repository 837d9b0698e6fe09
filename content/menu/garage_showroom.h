#pragma once
// The garage's showroom: a dark lit room with soft boxes overhead and light strips on the
// walls, a turntable in the middle carrying every garage car (one shown at a time), and the
// orbit camera looking at it. The hub shows the selected car on it behind its panels.
#include <vector>

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace game {
class CarModifierMainMenu;
class MainMenuCamera;
class ShowroomTurntable;
}  // namespace game

namespace content {

struct Showroom {
  std::vector<game::CarModifierMainMenu*> cars;  // garage order
  engine::GameObject* camera = nullptr;          // "MainCamera", the garage's orbit camera
  game::MainMenuCamera* orbit = nullptr;
  game::ShowroomTurntable* turntable = nullptr;
};

Showroom BuildGarageShowroom(engine::Scene& scene);

}  // namespace content
