/*
 * Each pass pumps events, runs one frame and presents it; however the loop ends, the quit event
 * goes out before the exit code is read.
 */
#include "engine/platform/main_loop.h"

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/platform/platform_backend.h"

namespace engine {

int RunMainLoop(Engine& engine, PlatformBackend& backend, const LoopLimits& limits) {
  long frames = 0;
  while (!engine.quitRequested()) {
    if (limits.frames && frames >= *limits.frames) break;
    // The small slack lets a total that rounding left just short of the limit count as reached.
    if (limits.seconds && Time::unscaledTime + 1e-9 >= *limits.seconds) break;
    backend.PumpEvents(engine);
    // A quit that arrives with the events ends the run without another frame.
    if (engine.quitRequested()) break;
    engine.Frame(backend.FrameDelta());
    backend.Present();
    ++frames;
    if (limits.stopWhen && limits.stopWhen()) break;
  }
  engine.SendApplicationQuit();
  return engine.exitCode();
}

}  // namespace engine
