#include "content/menu/showroom_car.h"

#include "content/cars/car_look.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/graphics/mesh_renderer.h"
#include "game/frontend/car_modifier_main_menu.h"

namespace content {

game::CarModifierMainMenu& BuildShowroomCar(engine::Scene& scene, const PlayerCarRecord& car,
                                            engine::Transform& parent, int layer) {
  engine::GameObject& root = scene.CreateObject("GarageCar" + car.key, &parent);
  root.SetLayer(layer);
  engine::GameObject& chassis = scene.CreateObject("Chassis", &root.transform());
  chassis.SetLayer(layer);
  CarLook look = BuildCarLook(scene, car, chassis, root, layer);
  // In the showroom the brake lamps glow a little, as parked cars' tail lamps do.
  look.brakeLamps->material->SetColour("_EmissionColor", {0.35f, 0.0f, 0.0f, 1.0f});

  auto& m = root.AddComponent<game::CarModifierMainMenu>();
  m.carPriceGold = car.priceGold;
  m.carPriceSilver = car.priceSilver;
  m.carCompany = car.maker;
  m.carName = car.key;
  m.displayName = car.displayName;
  m.carYear = car.year;
  m.maxspeed = car.maxspeed;
  m.highspeedsteerAngle = car.highspeedsteerAngle;
  m.brakeTorque = car.brakeTorque;
  m.engineTorque = car.engineTorque;
  m.chasis = &chassis;
  m.bodyToColor = look.shell;
  m.FLParent = look.wheels[0];
  m.FRParent = look.wheels[1];
  m.RLParent = look.wheels[2];
  m.RRParent = look.wheels[3];
  m.defaultRim = car.rims;
  return m;
}

}  // namespace content
