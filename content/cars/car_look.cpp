#include "content/cars/car_look.h"

#include <glm/gtc/matrix_transform.hpp>
#include <map>
#include <memory>
#include <string>

#include "content/models/vehicle_models.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/render/mesh_kit.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Scene;
using engine::Vec3;
using engine::render::MeshData;

const char* const kWheelNames[4] = {"FLWheel", "FRWheel", "RLWheel", "RRWheel"};

struct BodyParts {
  engine::MeshAsset shell;  // the painted faces only: the material colour is the paint
  engine::MeshAsset trim;   // sill, bumpers, grille and lamps keep their own colours
};

// The shared body mesh paints its shell through per-draw paint weights; a player car is painted
// through its own material instead, so the shell goes into a mesh of its own.
MeshData Select(const MeshData& mesh, bool painted) {
  MeshData out;
  std::map<uint32_t, uint32_t> remap;
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const uint32_t* tri = &mesh.indices[i];
    bool shell = true;
    for (int k = 0; k < 3; ++k) shell = shell && mesh.vertices[tri[k]].paint > 0.5f;
    if (shell != painted) continue;
    for (int k = 0; k < 3; ++k) {
      auto [it, fresh] = remap.try_emplace(tri[k], static_cast<uint32_t>(out.vertices.size()));
      if (fresh) {
        engine::render::Vertex v = mesh.vertices[tri[k]];
        v.paint = 0.0f;
        out.vertices.push_back(v);
      }
      out.indices.push_back(it->second);
    }
  }
  return out;
}

const BodyParts& PartsFor(const std::string& shape) {
  static std::map<std::string, BodyParts> cache;
  auto it = cache.find(shape);
  if (it != cache.end()) return it->second;
  const MeshData& whole = *VehicleMeshesFor(shape).body;
  BodyParts parts{std::make_shared<MeshData>(Select(whole, true)),
                  std::make_shared<MeshData>(Select(whole, false))};
  return cache.emplace(shape, std::move(parts)).first->second;
}

engine::MeshAsset BrakeLampMesh(const VehicleMeshes& m) {
  if (m.brakeLamps) return m.brakeLamps;  // shaped like the car's own tail lamps
  MeshData lamps;
  for (const glm::vec3& at : m.tailLights) {
    lamps.Append(engine::render::MeshKit::Box({0.32f, 0.1f, 0.04f}, 0.0f, {{1, 1, 1, 1}, 0.0f}),
                 glm::translate(glm::mat4(1.0f), at + glm::vec3(0.0f, 0.0f, 0.03f)));
  }
  return std::make_shared<MeshData>(std::move(lamps));
}

GameObject& Part(Scene& scene, const std::string& name, GameObject& parent, int layer,
                 const Vec3& at = Vec3(0.0f)) {
  GameObject& o = scene.CreateObject(name, &parent.transform());
  o.SetLayer(layer);
  o.transform().SetLocalPosition(at);
  return o;
}

}  // namespace

CarLook BuildCarLook(Scene& scene, const PlayerCarRecord& car, GameObject& body, GameObject& wheels,
                     int layer) {
  const VehicleMeshes& meshes = VehicleMeshesFor(car.shape);
  CarLook look;

  // The painted shell on a material of this car's own, so paint never leaks to another car.
  const BodyParts& parts = PartsFor(car.shape);
  GameObject& shell = Part(scene, "Body", body, layer);
  auto paint = engine::MeshRenderer::MakeMaterial({car.paint, 1.0f});
  paint->specularColour = {0.75f, 0.75f, 0.75f};
  paint->shininess = 80.0f;
  look.shell = &shell.AddComponent<engine::MeshRenderer>(parts.shell, paint);
  Part(scene, "Trim", body, layer).AddComponent<engine::MeshRenderer>(parts.trim, BodyMaterial());
  if (meshes.glass) {
    // The cabin first, then the tinted glass over it: drawn after everything opaque.
    Part(scene, "Interior", body, layer)
        .AddComponent<engine::MeshRenderer>(meshes.interior, BodyMaterial());
    auto& glass = Part(scene, "Glass", body, layer)
                      .AddComponent<engine::MeshRenderer>(meshes.glass, GlassMaterial());
    glass.castShadows = false;
  }

  // Lamp lenses glow in every light.
  if (meshes.lamps) {
    auto& lamps = Part(scene, "Lamps", body, layer)
                      .AddComponent<engine::MeshRenderer>(meshes.lamps, LampMaterial());
    lamps.castShadows = false;
  }

  // Brake lamps glow through their own material.
  auto brakeMaterial = engine::MeshRenderer::MakeMaterial({0.35f, 0.02f, 0.02f, 1.0f});
  look.brakeLamps = &Part(scene, "BrakeLights", body, layer)
                         .AddComponent<engine::MeshRenderer>(BrakeLampMesh(meshes), brakeMaterial);
  look.brakeLamps->castShadows = false;

  // The drawn wheels, every rim style under each, the stock one shown.
  const float r = meshes.wheelRadius;
  for (int i = 0; i < 4; ++i) {
    GameObject& drawn = Part(scene, kWheelNames[i], wheels, layer, meshes.wheelOffsets[i]);
    for (int style = 0; style < kRimStyleCount; ++style) {
      std::string name = std::string("Rim") + (style < 9 ? "0" : "") + std::to_string(style + 1);
      GameObject& rim = Part(scene, name, drawn, layer);
      // The rim is on the wheel mesh's +x face: the left wheels turn it outwards.
      if (i % 2 == 0) rim.transform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
      rim.transform().SetLocalScale({0.36f, r, r});
      auto& rr = rim.AddComponent<engine::MeshRenderer>(WheelMesh(style), WheelMaterial());
      rr.maxDistance = 150.0f;
      rim.SetActive(style + 1 == car.rims);
    }
    look.wheels[i] = &drawn;
  }
  return look;
}

}  // namespace content
