#pragma once
// The caption lines of a run (SoundCaptions), high in the middle of the screen, under the
// speed read-out: what the siren, a horn and a checkpoint say to a player who cannot hear.
#include "engine/core/scene.h"

namespace game {
class PoliceSound;
class SoundCaptions;
}  // namespace game

namespace content {

game::SoundCaptions& BuildSoundCaptions(engine::Scene& scene, engine::GameObject& canvas,
                                        game::PoliceSound* police);

}  // namespace content
