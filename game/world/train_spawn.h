#pragma once
// A train or a bus running beside the highway: it starts behind the player, is heard as it
// comes close and, once it is far ahead or far behind, comes round again (a train in the
// other livery).
#include <vector>

#include "engine/core/component.h"
#include "engine/graphics/mesh_renderer.h"

namespace engine {
class AudioSource;
}

namespace game {

enum class objectType { train = 0, bus = 1 };

class TrainSpawn : public engine::Component {
 public:
  objectType thisObject = objectType::train;
  engine::Transform* spawnedObject = nullptr;
  engine::Transform* reference = nullptr;
  float spawnPositionHeight = 0.0f;
  float speed = 30.0f;  // units per second along its own forward axis
  engine::AudioSource* trainSound = nullptr;
  std::vector<engine::MeshRenderer*> trainParts;
  engine::MaterialAsset color01;
  engine::MaterialAsset color02;

  void Start() override;
  void Update() override;

 private:
  void PutAt(float z);
  void Recolour();
};

}  // namespace game
