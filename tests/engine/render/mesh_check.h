#pragma once
// Shape checks every procedural mesh must pass.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/mesh_data.h"

namespace engine::render::testing {

// Indices in range, unit normals, and each triangle wound so cross(b - a, c - a) agrees with its
// stored normal (what the renderer's culling relies on).
inline void ExpectWellFormed(const MeshData& mesh) {
  ASSERT_EQ(mesh.indices.size() % 3, 0u);
  for (uint32_t i : mesh.indices) ASSERT_LT(i, mesh.vertices.size());
  for (const Vertex& v : mesh.vertices) {
    ASSERT_NEAR(glm::length(v.normal), 1.0f, 1e-4f);
  }
  for (size_t t = 0; t < mesh.indices.size(); t += 3) {
    const Vertex& a = mesh.vertices[mesh.indices[t]];
    const Vertex& b = mesh.vertices[mesh.indices[t + 1]];
    const Vertex& c = mesh.vertices[mesh.indices[t + 2]];
    const glm::vec3 n = glm::cross(b.position - a.position, c.position - a.position);
    if (glm::length(n) < 1e-9f) continue;
    ASSERT_GT(glm::dot(glm::normalize(n), a.normal), 0.99f)
        << "triangle " << t / 3 << " is wound against its normal";
  }
}

// For a closed convex solid around `centre`, every face must point away from it.
inline void ExpectFacesOutward(const MeshData& mesh, const glm::vec3& centre) {
  for (size_t t = 0; t < mesh.indices.size(); t += 3) {
    const Vertex& a = mesh.vertices[mesh.indices[t]];
    const Vertex& b = mesh.vertices[mesh.indices[t + 1]];
    const Vertex& c = mesh.vertices[mesh.indices[t + 2]];
    const glm::vec3 mid = (a.position + b.position + c.position) / 3.0f;
    ASSERT_GT(glm::dot(a.normal, mid - centre), 0.0f) << "triangle " << t / 3 << " faces inward";
  }
}

// Sum of signed volumes of the triangles (divergence theorem); a closed outward mesh is positive.
inline float EnclosedVolume(const MeshData& mesh) {
  double v = 0.0;
  for (size_t t = 0; t < mesh.indices.size(); t += 3) {
    const glm::dvec3 a = mesh.vertices[mesh.indices[t]].position;
    const glm::dvec3 b = mesh.vertices[mesh.indices[t + 1]].position;
    const glm::dvec3 c = mesh.vertices[mesh.indices[t + 2]].position;
    v += glm::dot(a, glm::cross(b, c)) / 6.0;
  }
  return static_cast<float>(v);
}

}  // namespace engine::render::testing
