#pragma once
#include <functional>
#include <optional>

namespace engine {

class Engine;
class PlatformBackend;

struct LoopLimits {
  std::optional<long> frames;      // stop after this many frames
  std::optional<double> seconds;   // stop once this much real (unscaled) time has run
  std::function<bool()> stopWhen;  // tested after every frame
};

// Runs frames until the game quits or a limit is reached, then delivers the quit event.
// Returns the engine's exit code.
int RunMainLoop(Engine& engine, PlatformBackend& backend, const LoopLimits& limits);

}  // namespace engine
