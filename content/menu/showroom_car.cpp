/*
 * Assembles one car for the garage from its record. A root object carries the car's look, a flat
 * shadow mesh and the component that holds its data for the menu. BuildCarLook makes the visible
 * parts first, because the component is then given pointers to the shell and wheels.
 */
#include "content/menu/showroom_car.h"

#include <glm/gtc/matrix_transform.hpp>
#include <memory>

#include "content/cars/car_look.h"
#include "content/models/vehicle_models.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/render/mesh_kit.h"
#include "game/frontend/car_modifier_main_menu.h"

namespace content {
namespace {

engine::MeshAsset ContactShadowMesh(const VehicleShape& s) {
  engine::render::MeshData mesh;
  // Boxes k = 0, 1, 2 are larger than the car by 0.5, 0.3 and 0.1. Each sits 0.001 above the last,
  // so their faces do not coincide and flicker. All are centred between the body's two end
  // positions, since the body need not be centred on the origin.
  const float length = s.length();
  for (int k = 0; k < 3; ++k) {
    float grow = 0.5f - 0.2f * static_cast<float>(k);
    mesh.Append(engine::render::MeshKit::Box({s.width + grow, 0.002f, length + grow}, 0.0f,
                                             {{0.0f, 0.0f, 0.0f, 1.0f}, 0.0f}),
                glm::translate(glm::mat4(1.0f), {0.0f, 0.004f + 0.001f * static_cast<float>(k),
                                                 0.5f * (s.body[0].x + s.body[1].x)}));
  }
  return std::make_shared<engine::render::MeshData>(std::move(mesh));
}

engine::MaterialAsset ShadowMaterial() {
  // Made on the first call and shared by all showroom cars, so changing it for one changes it for
  // all.
  static engine::MaterialAsset m = [] {
    auto mat = engine::MeshRenderer::MakeMaterial({1, 1, 1, 0.22f});
    mat->transparent = true;
    mat->unlit = true;
    mat->castsShadows = false;
    return mat;
  }();
  return m;
}

}  // namespace

game::CarModifierMainMenu& BuildShowroomCar(engine::Scene& scene, const PlayerCarRecord& car,
                                            engine::Transform& parent, int layer) {
  engine::GameObject& root = scene.CreateObject("GarageCar" + car.key, &parent);
  // Each object created here is given the layer explicitly, the children included.
  root.SetLayer(layer);
  engine::GameObject& chassis = scene.CreateObject("Chassis", &root.transform());
  chassis.SetLayer(layer);
  CarLook look = BuildCarLook(scene, car, chassis, root, layer);
  // In the showroom the brake lamps glow a little, as parked cars' tail lamps do.
  look.brakeLamps->material->SetColour("_EmissionColor", {0.35f, 0.0f, 0.0f, 1.0f});

  // A soft contact shadow on the table: three dark layers, each a little smaller and darker.
  const VehicleShape& shape = Shape(car.shape);
  engine::GameObject& shadow = scene.CreateObject("ContactShadow", &root.transform());
  shadow.SetLayer(layer);
  auto& r = shadow.AddComponent<engine::MeshRenderer>(ContactShadowMesh(shape), ShadowMaterial());
  r.castShadows = false;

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
  // The wheel order is front left, front right, rear left, rear right.
  m.FLParent = look.wheels[0];
  m.FRParent = look.wheels[1];
  m.RLParent = look.wheels[2];
  m.RRParent = look.wheels[3];
  m.defaultRim = car.rims;
  return m;
}

}  // namespace content
