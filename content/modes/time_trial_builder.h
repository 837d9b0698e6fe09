#pragma once
// The time trial's part of a gameplay scene: the rules (Mode_TimeTrail, inactive in other
// modes), the clock under the score, the "+30" pop-up beside it, the progress bar to the next
// checkpoint and the checkpoint gantry template.
namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace game {
class Mode_TimeTrail;
}

namespace content {

class RaceSettings;

// Throws engine::ContentError when data/races.json is bad.
game::Mode_TimeTrail& BuildTimeTrial(engine::Scene& scene, engine::GameObject& canvas);
game::Mode_TimeTrail& BuildTimeTrial(engine::Scene& scene, engine::GameObject& canvas,
                                     const RaceSettings& settings);

}  // namespace content
