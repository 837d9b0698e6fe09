#include "engine/vehicle/vehicle_gearbox.h"

#include <algorithm>
#include <cmath>

#include "engine/core/mathf.h"

namespace engine {

void VehicleGearbox::Update(float speedFraction, float gas, bool running, float dt) {
  int gears = std::max(totalGears, 1);
  float f = std::clamp(speedFraction, 0.0f, 1.0f) * gears;
  gear_ = std::clamp(static_cast<int>(std::floor(f)) + 1, 1, gears);
  float inGear = std::clamp(f - static_cast<float>(gear_ - 1), 0.0f, 1.0f);
  float target = 0.0f;
  if (running) {
    // Each gear climbs from a third of the range to the top; a standing car revs with the gas.
    float climb = gear_ == 1 ? inGear : 0.35f + 0.65f * inGear;
    climb = std::max(climb, gas * 0.3f * (gear_ == 1 ? 1.0f - inGear : 0.0f));
    target = minEngineRPM + (maxEngineRPM - minEngineRPM) * climb;
  }
  rpm_ = Mathf::Lerp(rpm_, target, dt * 10.0f);
}

}  // namespace engine
