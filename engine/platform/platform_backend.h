#pragma once
// What a platform gives the frame loop: events, the frame's real duration, presenting.
// The SDL window, the headless runner and, one day, the Android activity implement it.

namespace engine {

class Engine;

class PlatformBackend {
 public:
  virtual ~PlatformBackend() = default;
  // Delivers pending events (focus, pause, input, quit) to the engine.
  virtual void PumpEvents(Engine& engine) = 0;
  // Real seconds since the previous frame.
  virtual float FrameDelta() = 0;
  // Shows the frame just rendered.
  virtual void Present() {}
};

}  // namespace engine
