/*
 * Each factory returns a closure that appends raised geometry for one wheel face to the caller's
 * mesh. Counts and widths are captured by value and nothing is built until the closure is called
 * with a RimFace, so one pattern can serve wheels of different sizes. Bars and discs go in first,
 * then the shared hub, which covers the middle where the bars meet.
 */
#include "engine/render/rim_pattern.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/mesh_kit.h"

namespace engine::render {
namespace {

constexpr float kTau = 6.28318530718f;

// A flat n-gon facing +x at height x, seen as a raised cap.
void AddDisc(MeshData& mesh, float x, float radius, int segments, const glm::vec3& centre,
             const glm::vec4& colour) {
  std::vector<glm::vec3> ring;
  ring.reserve(static_cast<size_t>(segments));
  for (int i = 0; i < segments; ++i) {
    const float a = kTau * static_cast<float>(i) / static_cast<float>(segments);
    ring.push_back(centre + glm::vec3(x, radius * std::cos(a), radius * std::sin(a)));
  }
  mesh.AddConvexFace(ring, centre + glm::vec3(x - 1.0f, 0.0f, 0.0f), colour);
}

void AddHub(MeshData& mesh, const RimFace& face) {
  const float hub = face.radius * 0.22f;
  CylinderDesc desc;
  desc.radius = hub;
  desc.width = face.depth * 1.6f;
  desc.segments = 8;
  desc.tread = desc.sidewall = {face.accent};
  const MeshData cap = MeshKit::Cylinder(desc);
  mesh.Append(cap, glm::translate(glm::mat4(1.0f), glm::vec3(face.depth * 0.8f, 0.0f, 0.0f)));
}

void AddBars(MeshData& mesh, const RimFace& face, int count, float width, float phase,
             float inner) {
  const float length = face.radius * (1.0f - inner);
  const MeshData bar = MeshKit::Box(glm::vec3(face.depth, width, length), 0.0f, {face.colour});
  for (int i = 0; i < count; ++i) {
    const float a = phase + kTau * static_cast<float>(i) / static_cast<float>(count);
    // The translation acts on the bar first: it is pushed out along z, then swung about x. With
    // radius 0.25 and inner 0.15 each bar runs from 0.0375 to 0.25.
    glm::mat4 m = glm::rotate(glm::mat4(1.0f), a, glm::vec3(1.0f, 0.0f, 0.0f));
    m = glm::translate(m, glm::vec3(face.depth * 0.5f, 0.0f, face.radius * inner + length * 0.5f));
    mesh.Append(bar, m);
  }
}

}  // namespace

RimPattern RimPatterns::Spokes(int count, float width) {
  return [count, width](MeshData& mesh, const RimFace& face) {
    AddBars(mesh, face, count < 1 ? 1 : count, face.radius * width, 0.0f, 0.15f);
    AddHub(mesh, face);
  };
}

RimPattern RimPatterns::Disc(int holes) {
  return [holes](MeshData& mesh, const RimFace& face) {
    const float proud = face.depth * 0.5f;
    AddDisc(mesh, proud, face.radius * 0.92f, face.segments, glm::vec3(0.0f), face.colour);
    for (int i = 0; i < holes; ++i) {
      const float a = kTau * static_cast<float>(i) / static_cast<float>(holes);
      const glm::vec3 c(0.0f, face.radius * 0.6f * std::cos(a), face.radius * 0.6f * std::sin(a));
      // The 0.002 keeps a pad out of the disc's plane, where the two would flicker. Pads span 0.43
      // to 0.77 of the radius, between the hub at 0.22 and the disc's edge at 0.92.
      AddDisc(mesh, proud + 0.002f, face.radius * 0.17f, 6, c, face.accent);
    }
    AddHub(mesh, face);
  };
}

RimPattern RimPatterns::Mesh(int bars) {
  return [bars](MeshData& mesh, const RimFace& face) {
    const int n = bars < 2 ? 2 : bars;
    AddBars(mesh, face, n, face.radius * 0.07f, 0.0f, 0.1f);
    RimFace back = face;
    back.depth *= 0.6f;
    // Turned by half a gap, 30 degrees for 6 bars, and lower than the first set so that crossing
    // faces do not coincide.
    AddBars(mesh, back, n, face.radius * 0.07f, kTau / static_cast<float>(2 * n), 0.1f);
    AddHub(mesh, face);
  };
}

RimPattern RimPatterns::Style(int index) {
  // A negative index leaves a negative remainder in C++, so it is shifted up and wrapped again: -1
  // becomes 15.
  const int style = ((index % kStyleCount) + kStyleCount) % kStyleCount;
  switch (style) {
    case 0:
      return Spokes(5);
    case 1:
      return Spokes(6, 0.12f);
    case 2:
      return Spokes(3, 0.3f);
    case 3:
      return Spokes(8, 0.1f);
    case 4:
      return Spokes(4, 0.25f);
    case 5:
      return Spokes(10, 0.07f);
    case 6:
      return Disc(0);
    case 7:
      return Disc(4);
    case 8:
      return Disc(5);
    case 9:
      return Disc(6);
    case 10:
      return Disc(8);
    case 11:
      return Mesh(6);
    case 12:
      return Mesh(8);
    case 13:
      return Mesh(12);
    case 14:
      return Spokes(7, 0.15f);
    default:
      return Mesh(16);
  }
}

}  // namespace engine::render
