#pragma once
// The player cars' bodies, built with more care than traffic: wheel arches cut into the side
// profile, a painted roof and pillars (or a targa's windscreen and roll hoop) over tinted glass
// with the cabin (seats, dashboard, steering wheel) behind it, shut lines and a shoulder crease,
// grille, splitter, diffuser, mirrors, exhausts, spoilers or a wing, and lamps of the car's own
// shape that glow. The slab sides are then rounded (body_sculpt.h): the glasshouse leans in,
// the sills tuck under and the ends narrow in plan.
#include "content/models/vehicle_models.h"
#include "engine/render/mesh_data.h"

namespace content {

struct SportsCarMeshes {
  engine::render::MeshData body;        // painted shell (paint weight 1) and trim
  engine::render::MeshData glass;       // drawn transparent
  engine::render::MeshData interior;    // the cabin seen through the glass
  engine::render::MeshData lamps;       // lenses drawn unlit, so they glow
  engine::render::MeshData brakeLamps;  // lit while braking; white, the material colours them
  glm::vec3 headlights[2];              // the headlamp lenses' centres, left then right
  glm::vec3 tailLights[2];              // the brake lamps' centres
};

SportsCarMeshes BuildSportsCar(const VehicleShape& shape, float rearAxleZ, float frontAxleZ);

}  // namespace content
