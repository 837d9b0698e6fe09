#include "content/menu/highway_picture_stage.h"

#include "content/cars/player_cars.h"
#include "content/game_content.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "game/core/profile_store.h"

namespace content {

void StageHighwayPicture(engine::Scene& scene) {
  engine::GameObject* spawn = scene.Find("FreeModeSpawn");
  engine::GameObject* rig = scene.Find("CameraRig");
  if (!spawn || !rig) return;
  engine::Vec3 start = spawn->transform().position();
  // The car the player drives, as the run would spawn it.
  std::vector<engine::Prefab> cars = PlayerCarPrefabs(GameContent::playerCars());
  int selected = game::ProfileStore::ReadInt("SELECTEDCAR");
  if (selected < 0 || static_cast<size_t>(selected) >= cars.size()) selected = 0;
  if (!cars.empty()) {
    engine::GameObject& car = cars[static_cast<size_t>(selected)](scene);
    car.transform().SetPosition(start + engine::Vec3(0.0f, 0.0f, 10.0f));
    car.transform().SetRotation(engine::Quaternion::identity);
  }
  // A little to the side and above, looking down the road past the car.
  engine::Vec3 eye = start + engine::Vec3(-2.2f, 3.2f, 1.0f);
  engine::Vec3 target = start + engine::Vec3(0.5f, 0.6f, 26.0f);
  rig->transform().SetPosition(eye);
  rig->transform().SetRotation(engine::Quaternion::LookRotation(target - eye));
}

}  // namespace content
