#pragma once
// The pickups' models: simple bright shapes that read at speed. Built once and shared.
#include "engine/graphics/mesh_renderer.h"
#include "game/world/pickup_object.h"

namespace content {

// A gold coin standing on edge, a boost can, a clock face for slow motion, a shield.
engine::MeshAsset PickupMesh(game::ObjectType type);
// Unlit-bright material of each kind, glowing in its own colour at night.
engine::MaterialAsset PickupMaterial(game::ObjectType type);

}  // namespace content
