#pragma once
// CPU-side triangle mesh: what the procedural builders produce and what the renderer uploads.
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

namespace engine::render {

struct Vertex {
  glm::vec3 position{0.0f};
  glm::vec3 normal{0.0f, 1.0f, 0.0f};
  glm::vec4 colour{1.0f};
  glm::vec2 uv{0.0f};
  // How much a draw item's paint colour replaces this vertex colour (0 keeps it, 1 replaces it).
  // One car mesh then serves every paint job, so traffic of one model stays one instanced draw.
  float paint = 0.0f;
};

struct Bounds {
  glm::vec3 min{0.0f};
  glm::vec3 max{0.0f};
  glm::vec3 Size() const { return max - min; }
  glm::vec3 Centre() const { return (min + max) * 0.5f; }
};

// Triangles are wound so that cross(b - a, c - a) points along the face's outward normal in the
// world's own (left-handed) coordinates; the renderer culls accordingly.
class MeshData;

// A coarser stand-in for a mesh, drawn from `distance` metres (from the eye to the nearest point
// of the finer mesh's bounding sphere) on, where the finer one's detail would be a pixel or less.
struct MeshLevel {
  float distance = 0.0f;
  std::shared_ptr<const MeshData> mesh;
};

class MeshData {
 public:
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;
  // Coarser levels of detail, nearest first; the renderer picks one per instance. The vertex
  // work of a software renderer is done on one thread, so far cars, wheels and barrier posts
  // with a few dozen vertices instead of hundreds pay directly.
  std::vector<MeshLevel> levels;

  // Flat-shaded polygon (convex, points in order); the normal comes from the winding.
  void AddTriangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c,
                   const glm::vec4& colour, float paint = 0.0f);
  void AddQuad(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d,
               const glm::vec4& colour, float paint = 0.0f);
  // Adds a convex face wound so that its normal points away from `inside`, whatever the order
  // given.
  void AddConvexFace(const std::vector<glm::vec3>& points, const glm::vec3& inside,
                     const glm::vec4& colour, float paint = 0.0f);

  // Appends another mesh moved by a transform (normals follow the inverse transpose).
  void Append(const MeshData& other, const glm::mat4& transform = glm::mat4(1.0f));
  // Replaces every vertex colour (keeps paint weights).
  void SetColour(const glm::vec4& colour);
  void SetPaint(float paint);

  size_t TriangleCount() const { return indices.size() / 3; }
  bool Empty() const { return indices.empty(); }
  Bounds ComputeBounds() const;

 private:
  void AddFan(const std::vector<glm::vec3>& points, const glm::vec3& normal, bool reverse,
              const glm::vec4& colour, float paint);
};

}  // namespace engine::render
