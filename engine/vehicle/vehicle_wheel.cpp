/*
 * Looks up a wheel's collider on each call and reads its side from localCenter.x, zero counting as
 * right.
 */
#include "engine/vehicle/vehicle_wheel.h"

#include "engine/core/game_object.h"
#include "engine/vehicle/wheel_collider.h"

namespace engine {

WheelCollider* VehicleWheel::wheelCollider() const { return GetComponent<WheelCollider>(); }

float VehicleWheel::side() const { return localCenter.x < 0.0f ? -1.0f : 1.0f; }

}  // namespace engine
