/*
 * Assembles flat-shaded triangle meshes in two shared arrays, vertices and indices. Triangles,
 * quads and convex faces each settle a normal and a winding, then go through AddFan, which gives
 * the face its own vertices so that no normal is shared across an edge. Append merges a finished
 * mesh under a transform, shifting its indices past the vertices already present.
 */
#include "engine/render/mesh_data.h"

#include <algorithm>

namespace engine::render {
namespace {

glm::vec3 FaceNormal(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c) {
  const glm::vec3 n = glm::cross(b - a, c - a);
  const float len = glm::length(n);
  // A triangle without area gets an upward normal, so AddTriangle still stores it, whereas quads
  // and convex faces without area are dropped.
  return len > 1e-12f ? n / len : glm::vec3(0.0f, 1.0f, 0.0f);
}

// Newell's method: robust for slightly non-planar or nearly degenerate outlines.
glm::vec3 NewellNormal(const std::vector<glm::vec3>& points) {
  glm::vec3 n(0.0f);
  // The sum's length is twice the outline's area: a unit square on the ground gives (0, 2, 0) or
  // (0, -2, 0), depending on its order.
  for (size_t i = 0; i < points.size(); ++i)
    n += glm::cross(points[i], points[(i + 1) % points.size()]);
  return n;
}

}  // namespace

void MeshData::AddTriangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c,
                           const glm::vec4& colour, float paint) {
  AddFan({a, b, c}, FaceNormal(a, b, c), false, colour, paint);
}

void MeshData::AddQuad(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c,
                       const glm::vec3& d, const glm::vec4& colour, float paint) {
  const glm::vec3 n = NewellNormal({a, b, c, d});
  if (glm::length(n) < 1e-12f) return;
  AddFan({a, b, c, d}, glm::normalize(n), false, colour, paint);
}

void MeshData::AddConvexFace(const std::vector<glm::vec3>& points, const glm::vec3& inside,
                             const glm::vec4& colour, float paint) {
  if (points.size() < 3) return;
  glm::vec3 centre(0.0f);
  for (const auto& p : points) centre += p;
  centre /= static_cast<float>(points.size());
  glm::vec3 n = NewellNormal(points);
  if (glm::length(n) < 1e-12f) return;
  n = glm::normalize(n);
  // Only the sign matters, so `inside` must lie off the face's plane; a dot product of zero keeps
  // the order given.
  const bool reverse = glm::dot(n, centre - inside) < 0.0f;
  AddFan(points, reverse ? -n : n, reverse, colour, paint);
}

void MeshData::AddFan(const std::vector<glm::vec3>& points, const glm::vec3& n, bool reverse,
                      const glm::vec4& colour, float paint) {
  const auto base = static_cast<uint32_t>(vertices.size());
  // Planar uv from the dominant axis, enough for a noise or panel texture on low-poly faces.
  const glm::vec3 an = glm::abs(n);
  for (const auto& p : points) {
    // The axis the face points along most is left out, y winning ties, then x. A roof with normal
    // (0, 1, 0) takes uv from x and z.
    const glm::vec2 uv = an.y >= an.x && an.y >= an.z ? glm::vec2(p.x, p.z)
                         : an.x >= an.z               ? glm::vec2(p.z, p.y)
                                                      : glm::vec2(p.x, p.y);
    vertices.push_back({p, n, colour, uv, paint});
  }
  const auto count = static_cast<uint32_t>(points.size());
  // Four points give triangles 0, 1, 2 and 0, 2, 3, or 0, 2, 1 and 0, 3, 2 when reversed. This
  // covers the outline only if it is convex.
  for (uint32_t i = 1; i + 1 < count; ++i) {
    if (reverse) {
      indices.insert(indices.end(), {base, base + i + 1, base + i});
    } else {
      indices.insert(indices.end(), {base, base + i, base + i + 1});
    }
  }
}

void MeshData::Append(const MeshData& other, const glm::mat4& transform) {
  const auto base = static_cast<uint32_t>(vertices.size());
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
  // A mirroring transform flips the winding; swap two corners so faces still point outwards.
  const bool mirrored = glm::determinant(glm::mat3(transform)) < 0.0f;
  vertices.reserve(vertices.size() + other.vertices.size());
  // Colour, uv and paint travel with the copied vertex; the other mesh's coarser levels are not
  // carried over.
  for (Vertex v : other.vertices) {
    v.position = glm::vec3(transform * glm::vec4(v.position, 1.0f));
    const glm::vec3 n = normalMatrix * v.normal;
    const float len = glm::length(n);
    v.normal = len > 1e-12f ? n / len : v.normal;
    vertices.push_back(v);
  }
  indices.reserve(indices.size() + other.indices.size());
  for (size_t i = 0; i + 2 < other.indices.size(); i += 3) {
    const uint32_t a = base + other.indices[i];
    const uint32_t b = base + other.indices[i + 1];
    const uint32_t c = base + other.indices[i + 2];
    if (mirrored) {
      indices.insert(indices.end(), {a, c, b});
    } else {
      indices.insert(indices.end(), {a, b, c});
    }
  }
}

void MeshData::SetColour(const glm::vec4& colour) {
  for (auto& v : vertices) v.colour = colour;
}

void MeshData::SetPaint(float paint) {
  for (auto& v : vertices) v.paint = paint;
}

Bounds MeshData::ComputeBounds() const {
  if (vertices.empty()) return {};
  Bounds b{vertices[0].position, vertices[0].position};
  for (const auto& v : vertices) {
    b.min = glm::min(b.min, v.position);
    b.max = glm::max(b.max, v.position);
  }
  return b;
}

}  // namespace engine::render
