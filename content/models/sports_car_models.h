#pragma once
// The player cars' bodies, built with more care than traffic: wheel arches cut into the side
// profile, a painted roof and pillars over tinted glass with the cabin (seats, dashboard,
// steering wheel) behind it, shut lines and a shoulder crease, grille, splitter, diffuser,
// mirrors, exhausts, spoilers or a wing, and lamp clusters that glow.
#include "content/models/vehicle_models.h"
#include "engine/render/mesh_data.h"

namespace content {

struct SportsCarMeshes {
  engine::render::MeshData body;      // painted shell (paint weight 1) and trim
  engine::render::MeshData glass;     // drawn transparent
  engine::render::MeshData interior;  // the cabin seen through the glass
  engine::render::MeshData lamps;     // lenses drawn unlit, so they glow
};

// `wheelZ` are the rear and front axles' z.
SportsCarMeshes BuildSportsCar(const VehicleShape& shape, float rearAxleZ, float frontAxleZ);

}  // namespace content
