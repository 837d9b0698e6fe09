#pragma once
// Challenge runs in a gameplay scene: the Mode_Challenges component with the thirty tasks of
// data/challenges.json, its HUD on the gameplay canvas (the task, how far it has come, the
// clock of the timed tasks, the star counter) and the star the star tasks spawn. Outside
// challenge runs the component switches itself off and the HUD stays hidden.
#include "engine/core/prefab.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace game {
class Mode_Challenges;
}

namespace content {

game::Mode_Challenges& BuildChallenges(engine::Scene& scene, engine::GameObject& canvas);
// A collectible star: a spinning green star with its trigger and chime.
engine::Prefab StarTemplate();

}  // namespace content
