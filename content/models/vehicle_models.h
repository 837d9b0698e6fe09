#pragma once
// Low-poly vehicle bodies and wheels built from the mesh kit: a side profile of the painted
// shell, a narrower glasshouse, a black sill, bumpers and lamps. Kinds differ by silhouette.
#include <string>
#include <vector>

#include "engine/graphics/mesh_renderer.h"

namespace content {

struct VehicleShape {
  std::string name;
  std::vector<glm::vec2> body;   // (z, y) side profile of the painted shell, metres
  std::vector<glm::vec2> cabin;  // the glasshouse
  float width = 1.8f;
  float wheelBase = 1.35f;  // half the distance between the axles
  float wheelRadius = 0.33f;
  float trackInset = 0.12f;  // wheels sit this far inside the body's side
  bool pickupBed = false;
  // The player cars' detail (see sports_car_models.h); traffic stays plain.
  enum class Spoiler { None, Ducktail, Wing };
  // Headlamps: a slim swept lens, twin round lamps in a grille, one big round lamp a side, a
  // thin blade over a light strip, four small square lamps a side.
  enum class Headlamps { Swept, TwinRound, Round, Blade, Quad };
  // Tail lamps: one bar across the tail, two round lamps a side, three upright bars a side,
  // thin slits at the corners.
  enum class TailLamps { Bar, TwinRound, Triple, Slit };
  bool sports = false;
  Spoiler spoiler = Spoiler::None;
  Headlamps headlamps = Headlamps::Swept;
  TailLamps tailLamps = TailLamps::Bar;
  bool bonnetScoop = false;
  bool sideIntakes = false;
  bool centrePipes = false;
  bool chromeBumpers = false;
  bool openTop = false;        // a targa: windscreen and roll hoop, no roof over the seats
  bool flaredArches = false;   // wide-body arch lips standing out of the sides
  bool engineLouvres = false;  // slats on the deck behind the cabin
  bool roofScoop = false;
  bool sideGills = false;        // a chrome-edged vent behind each front wheel
  float headlampHeight = 0.35f;  // above the floor
  float taillampHeight = 0.42f;
  // How the slab sides are rounded (see body_sculpt.h).
  float roofTaper = 1.0f;
  float noseTaper = 1.0f;
  float tailTaper = 1.0f;
  float sillTuck = 0.0f;
  glm::vec3 cabinAccent{0.55f, 0.08f, 0.06f};
  float length() const { return body.empty() ? 0.0f : body[1].x - body[0].x; }
};

// The shapes by name: "hatchback", "sedan", "estate", "suv", "pickup", "van", "minibus", "bus",
// "boxtruck", "lorry", "taxi", and the player cars "grand_tourer", "roadster", "supercar",
// "muscle", "mid_engine".
const VehicleShape& Shape(const std::string& name);
std::vector<std::string> ShapeNames();

struct VehicleMeshes {
  engine::MeshAsset body;
  // The player cars only (null for traffic): tinted glass, the cabin behind it, glowing lamps.
  engine::MeshAsset glass, interior, lamps;
  engine::MeshAsset brakeLamps;  // the player cars' brake lamps, shaped like their tail lamps
  float wheelRadius;
  glm::vec3 wheelOffsets[4];  // FL, FR, RL, RR from the car's origin
  glm::vec3 headlights[2];
  glm::vec3 tailLights[2];
};

// Built once per shape and shared: every car of a kind is one instanced draw.
const VehicleMeshes& VehicleMeshesFor(const std::string& shapeName);
// A wheel of radius 1 and width 0.7 (scaled per car), with rim style 0..15 on its outer face.
engine::MeshAsset WheelMesh(int rimStyle);

// The shared materials: painted body (paint on each renderer), lamp glow.
engine::MaterialAsset BodyMaterial();
engine::MaterialAsset WheelMaterial();
engine::MaterialAsset GlassMaterial();
engine::MaterialAsset LampMaterial();

// Builds a complete vehicle under `parent`: body, four wheels named FL, FR, RL, RR.
engine::GameObject& BuildVehicle(engine::Scene& scene, const std::string& shapeName,
                                 const glm::vec4& paint, int rimStyle, engine::Transform* parent,
                                 const std::string& objectName);

}  // namespace content
