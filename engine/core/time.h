#pragma once
// Frame clock of the game. Written only by the engine's frame loop (and by game code through
// timeScale); read by everyone.

namespace engine {

struct Time {
  // Real frame time × timeScale; inside a fixed step it reads fixedDeltaTime.
  static inline float deltaTime = 0.0f;
  static inline float unscaledDeltaTime = 0.0f;
  static inline float fixedDeltaTime = 0.02f;
  static inline float timeScale = 1.0f;
  // A single frame never advances the simulation by more than this (a stalled window).
  static inline float maximumDeltaTime = 1.0f / 3.0f;
  // Game seconds since start-up (scaled) and real seconds since start-up.
  static inline double time = 0.0;
  static inline double unscaledTime = 0.0;
  static inline double fixedTime = 0.0;
  static inline long frameCount = 0;
  static inline bool inFixedStep = false;

  static void Reset();
};

// What one frame must simulate: the pure part of the frame loop, kept apart so it can be tested.
struct FrameTiming {
  float unscaledDelta = 0.0f;  // real frame time, clamped to maximumDeltaTime
  float scaledDelta = 0.0f;    // unscaledDelta × timeScale
  int fixedSteps = 0;          // fixed steps to run this frame
  double accumulator = 0.0;    // game time left over for the next frame
  float interpolation = 0.0f;  // 0..1 between the last two fixed steps, for rendering
};

// accumulator: game time not yet covered by fixed steps. At most maxSteps steps run in one
// frame; time beyond that is dropped so a slow machine cannot fall into a spiral.
FrameTiming ComputeFrameTiming(double accumulator, float realDelta, float timeScale,
                               float fixedDelta, float maximumDelta, int maxSteps = 8);

}  // namespace engine
