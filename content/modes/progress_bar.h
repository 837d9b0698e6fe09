#pragma once
// The in-run progress bar of the time trial and the race: a plate under the top read-outs with
// a 500-unit track from the start flag to the goal and markers riding on it (the player's in
// amber, the opponent's in red). A marker's local x is its place on the track, 0..500.
#include <string>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace content::ui {
class UiBuilder;
}

namespace content {

struct ProgressBar {
  engine::GameObject* bar = nullptr;
  engine::Transform* player = nullptr;
  engine::Transform* enemy = nullptr;
};

ProgressBar BuildProgressBar(ui::UiBuilder& ui, engine::GameObject& canvas, const std::string& name,
                             const std::string& goalCaption);

}  // namespace content
