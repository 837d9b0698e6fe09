#pragma once
// The race's part of a gameplay scene: the rules (Mode_Racing, inactive in other modes), the
// start line beside the opponent, the ten opponents, the chequered finish gantry, the race
// traffic with its lanes, and the progress bar with both cars on it.
namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace game {
class GameplayHandler;
class Mode_Racing;
}  // namespace game

namespace content {

class RaceSettings;

// Moves the gameplay controller's racing spawn onto the start line. Throws engine::ContentError
// when data/races.json or data/traffic.json is bad.
game::Mode_Racing& BuildRacing(engine::Scene& scene, engine::GameObject& canvas,
                               game::GameplayHandler& handler);
game::Mode_Racing& BuildRacing(engine::Scene& scene, engine::GameObject& canvas,
                               game::GameplayHandler& handler, const RaceSettings& settings);

}  // namespace content
