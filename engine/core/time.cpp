/*
 * Resets the frame clock and works out how much game time one frame covers. ComputeFrameTiming
 * changes no shared state, so the caller must pass each returned accumulator into the next call.
 */
#include "engine/core/time.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Time::Reset() {
  deltaTime = unscaledDeltaTime = 0.0f;
  fixedDeltaTime = 0.02f;
  timeScale = 1.0f;
  maximumDeltaTime = 1.0f / 3.0f;
  time = unscaledTime = fixedTime = 0.0;
  frameCount = 0;
  inFixedStep = false;
}

FrameTiming ComputeFrameTiming(double accumulator, float realDelta, float timeScale,
                               float fixedDelta, float maximumDelta, int maxSteps) {
  FrameTiming t;
  t.unscaledDelta = std::clamp(realDelta, 0.0f, maximumDelta);
  float scale = std::max(timeScale, 0.0f);
  t.scaledDelta = t.unscaledDelta * scale;
  double acc = accumulator + static_cast<double>(t.scaledDelta);
  // A tiny tolerance keeps a 0.02 s frame at exactly one step despite rounding.
  const double eps = 1e-7;
  // With 0.02 s steps, 0.015 s carried over plus a 0.03 s frame gives 0.045: two steps, 0.005
  // left, interpolation 0.25.
  int steps = static_cast<int>(std::floor((acc + eps) / fixedDelta));
  acc -= steps * static_cast<double>(fixedDelta);
  // The tolerance can grant a step slightly early, leaving a tiny negative remainder.
  if (acc < 0.0) acc = 0.0;
  if (steps > maxSteps) {
    steps = maxSteps;
    acc = 0.0;
  }
  t.fixedSteps = steps;
  t.accumulator = acc;
  t.interpolation = static_cast<float>(std::clamp(acc / fixedDelta, 0.0, 1.0));
  return t;
}

}  // namespace engine
