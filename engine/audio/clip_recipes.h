#pragma once
// How each sound of the game is put together, rendered as raw float samples (before levels).
#include <vector>

namespace engine::audio::recipes {

// Vehicle and world sounds, 44.1 kHz. The loops repeat without a seam.
std::vector<float> EngineLoop(int rate);
std::vector<float> Horn(int rate);
std::vector<float> SirenLoop(int rate);
std::vector<float> Crash(int rate);
std::vector<float> SkidLoop(int rate);
std::vector<float> Whoosh(int rate);

// Menu and reward sounds, 44.1 kHz.
std::vector<float> Coin(int rate);
std::vector<float> Checkpoint(int rate);
std::vector<float> LevelUp(int rate);
std::vector<float> Tick(int rate);
std::vector<float> LabelSlide(int rate);
std::vector<float> MenuClick(int rate);

// Music loops, 22.05 kHz: whole bars, tails wrapped round so the repeat is seamless.
std::vector<float> DriveMusic(int rate);
std::vector<float> MenuMusic(int rate);

}  // namespace engine::audio::recipes
