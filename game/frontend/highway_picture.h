#pragma once
// The picture on a highway's menu card: the game draws it from the highway's own scene (staged
// with the player's car at the start of the road) the first time a menu shows it, and keeps it
// for the rest of the process, so later menu visits show it at once. Without a window nothing is
// drawn and the card keeps its plain colour.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/mathf.h"

namespace engine::ui {
class Sprite;
class UiImage;
}  // namespace engine::ui

namespace game {

class HighwayPicture : public engine::Component {
 public:
  // Scene settings.
  engine::ui::Sprite* picture = nullptr;
  int buildIndex = 3;
  int width = 640, height = 360;  // pixels drawn
  std::function<void(engine::Scene&)> stage;

  void Start() override;
  void Update() override;

  // The picture drawn for a highway in this process, or null.
  static std::shared_ptr<engine::ui::UiImage> Cached(int buildIndex);
  // Stores a drawn picture (also used by tests).
  static void Store(int buildIndex, int width, int height, const std::vector<uint8_t>& rgba);
  static void ForgetAll();

 private:
  bool Apply();
};

}  // namespace game
