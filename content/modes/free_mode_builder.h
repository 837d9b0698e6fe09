#pragma once
// Free mode's part of a gameplay scene: the countdown rule and its clock on the HUD, under the
// score plate. Outside free mode the rule switches itself off and the clock stays hidden.
#include "engine/core/scene.h"

namespace game {
class Mode_Free;
}

namespace content {

struct FreeModeSettings;

game::Mode_Free& BuildFreeMode(engine::Scene& scene, engine::GameObject& canvas,
                               const FreeModeSettings& settings);

}  // namespace content
