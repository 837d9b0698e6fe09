#include "game/vehicle/car_modifier.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/vehicle/vehicle_controller.h"
#include "engine/vehicle/vehicle_wheel.h"
#include "engine/vehicle/wheel_collider.h"
#include "game/core/profile_store.h"
#include "game/core/run_state.h"
#include "game/vehicle/my_input_manager.h"

namespace game {
namespace {

constexpr float kDefaultSuspension = 0.05f;
// The tyre pushes the car this far above the suspension's own travel.
constexpr float kForcePointAboveTravel = 0.075f;

// The value of the stored level (1..3) of one upgrade. An absent key is level 1; any other
// stored number leaves `target` as it was.
void ApplyLevel(const std::string& key, float level1, float level2, float level3, float& target) {
  if (!ProfileStore::Contains(key)) {
    target = level1;
    return;
  }
  switch (ProfileStore::ReadInt(key)) {
    case 1:
      target = level1;
      break;
    case 2:
      target = level2;
      break;
    case 3:
      target = level3;
      break;
    default:
      break;
  }
}

}  // namespace

void CarModifier::Start() { StartCoroutine(SetUp()); }

void CarModifier::ShowRims(std::vector<engine::GameObject*>& rims, engine::GameObject* wheel) {
  rims.clear();
  if (!wheel) return;
  wheel->transform().Walk([&](engine::Transform& t) { rims.push_back(&t.gameObject()); });
  for (size_t i = 1; i < rims.size(); ++i) rims[i]->SetActive(false);
  size_t shown = defaultRim >= 1 ? static_cast<size_t>(defaultRim) : 1;
  if (shown >= rims.size()) shown = 1;
  if (ProfileStore::Contains(carName + "Rims")) {
    int stored = ProfileStore::ReadInt(carName + "Rims");
    if (stored >= 1 && static_cast<size_t>(stored) < rims.size()) {
      shown = static_cast<size_t>(stored);
    } else {
      // Entry 0 is the wheel itself and nothing lies past the end: show the stock rim rather
      // than a bare (or no) wheel.
      engine::Log::Warn(carName, "Rims ", stored, " names no rim of ", wheel->name(),
                        "; showing the stock rim");
    }
  }
  if (shown < rims.size()) rims[shown]->SetActive(true);
}

engine::Routine CarModifier::SetUp() {
  // Rims.
  ShowRims(rimsFL, FLParent);
  ShowRims(rimsFR, FRParent);
  ShowRims(rimsRL, RLParent);
  ShowRims(rimsRR, RRParent);

  // Paint.
  if (ProfileStore::Contains(carName + "ColorR") && bodyToColor && bodyToColor->material) {
    bodyToColor->material->SetColour("_Color", {ProfileStore::ReadFloat(carName + "ColorR"),
                                                ProfileStore::ReadFloat(carName + "ColorG"),
                                                ProfileStore::ReadFloat(carName + "ColorB"), 1.0f});
  }

  // Camber.
  float camber = ProfileStore::Contains(carName + "Camber")
                     ? ProfileStore::ReadFloat(carName + "Camber")
                     : 0.0f;
  for (engine::VehicleWheel* wheel : wc) {
    if (wheel) wheel->camber = camber;
  }

  // Suspension.
  float suspension = ProfileStore::Contains(carName + "Suspension")
                         ? ProfileStore::ReadFloat(carName + "Suspension")
                         : kDefaultSuspension;
  for (engine::WheelCollider* collider : wheelColliders) {
    if (!collider) continue;
    collider->suspensionDistance = suspension;
    collider->forceAppPointDistance = suspension + kForcePointAboveTravel;
  }

  if (thisCarController) {
    // Brakes.
    ApplyLevel(carName + "Brakes", BrakesLevel01, BrakesLevel02, BrakesLevel03,
               thisCarController->brakeTorque);
    // Handling.
    ApplyLevel(carName + "Handling", HandlingLevel01, HandlingLevel02, HandlingLevel03,
               thisCarController->highspeedsteerAngle);
    // Acceleration.
    ApplyLevel(carName + "Acc", AccLevel01, AccLevel02, AccLevel03,
               thisCarController->engineTorque);
    // Top speed.
    ApplyLevel(carName + "Speed", SpeedLevel01, SpeedLevel02, SpeedLevel03,
               thisCarController->maxspeed);
  }

  // The set-up takes a second, which its callers wait for.
  co_await engine::Wait(1.0f);
}

void CarModifier::Update() {
  if (!brakesMesh || !brakesMesh->material) return;
  brakesMesh->material->SetColour("_EmissionColor", TheRun().controls.brakeButtonbool
                                                        ? engine::Vec4(1.0f, 0.0f, 0.0f, 1.0f)
                                                        : engine::Vec4(0.0f, 0.0f, 0.0f, 1.0f));
}

}  // namespace game
