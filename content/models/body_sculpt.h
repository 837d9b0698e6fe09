#pragma once
// Rounds a player car's slab-sided parts: the glasshouse leans in towards the roof, the sides
// tuck in towards the sills, and the nose and tail narrow in plan ahead of and behind the wheel
// arches. Every part of a car (shell, glass, cabin, lamps) goes through the same form, so what
// sits on a surface stays on it.
#include "engine/render/mesh_data.h"

namespace content {

struct BodyForm {
  float floorY = 0.2f;
  float beltY = 0.9f;  // where the glass meets the body
  float roofY = 1.2f;
  float cabinFrontZ = 1.0f, cabinRearZ = -1.5f;  // the glasshouse's length
  float noseStartZ = 2.0f, noseZ = 2.4f;         // ahead of the front arch, to the nose
  float tailStartZ = -2.0f, tailZ = -2.4f;       // behind the rear arch, to the tail
  float roofTaper = 1.0f;  // width at the roof, as a share of the width at the belt
  float noseTaper = 1.0f;  // width at the nose tip, as a share of the full width
  float tailTaper = 1.0f;
  float sillTuck = 0.0f;  // how much narrower the body is at the floor than at the belt

  // The share of its width a point at (y, z) keeps.
  float Scale(float y, float z) const;
};

// Moves every vertex across (x) by the form's scale; normals follow the bend.
void Sculpt(engine::render::MeshData& mesh, const BodyForm& form);

}  // namespace content
