/*
 * Generates boxes, planes, cylinders, extruded profiles and cones as lists of small faces. Except
 * for the plane, the shapes list each face's points around its perimeter and pass AddConvexFace a
 * reference point behind the face, which settles the winding, so mirrored sides need no separate
 * point order. Extrusion first turns its profile counter-clockwise, because both the inset and the
 * outward edge directions depend on that, then uses PolygonTriangulator for end caps that may be
 * concave. Cylinder can also call a caller-supplied pattern and merge the result onto its rim.
 */
#include "engine/render/mesh_kit.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/polygon_triangulator.h"

namespace engine::render {
namespace {

constexpr float kTau = 6.28318530718f;

// Moves every point of a counter-clockwise outline inwards by `distance` along its corner's
// bisector; the miter is capped so sharp corners do not shoot out.
std::vector<glm::vec2> Inset(const std::vector<glm::vec2>& ccw, float distance) {
  std::vector<glm::vec2> out(ccw.size());
  const size_t n = ccw.size();
  for (size_t i = 0; i < n; ++i) {
    const glm::vec2 prev = ccw[(i + n - 1) % n], cur = ccw[i], next = ccw[(i + 1) % n];
    auto leftNormal = [](glm::vec2 d) {
      const float len = glm::length(d);
      return len > 1e-9f ? glm::vec2(-d.y, d.x) / len : glm::vec2(0.0f);
    };
    // For a counter-clockwise outline the left of an edge is the inner side, so both normals point
    // inwards.
    const glm::vec2 n1 = leftNormal(cur - prev), n2 = leftNormal(next - cur);
    glm::vec2 m = n1 + n2;
    const float len = glm::length(m);
    // The normals cancel when the outline doubles back on itself, leaving no bisector to follow,
    // so the point moves along the first edge's normal.
    if (len < 1e-6f) {
      out[i] = cur + n1 * distance;
      continue;
    }
    m /= len;
    // Dividing by this cosine moves both edges by the full distance: a right-angled corner travels
    // distance / 0.707, about 1.41 times as far. The floor of 0.35 limits the travel to about 2.86
    // times.
    const float cosHalf = std::max(glm::dot(m, n1), 0.35f);
    out[i] = cur + m * (distance / cosHalf);
  }
  return out;
}

// Lifts a profile point to 3D: its first component becomes z and its second y.
glm::vec3 At(float x, const glm::vec2& zy) { return {x, zy.y, zy.x}; }

}  // namespace

MeshData MeshKit::Box(const glm::vec3& size, float bevel, const SurfaceColour& colour) {
  MeshData mesh;
  const glm::vec3 h = glm::abs(size) * 0.5f;
  // Staying below the smallest half extent keeps some of each flat face. A 2 x 1 x 4 box has half
  // extents 1, 0.5 and 2, so its bevel stops at 0.475.
  const float b = std::clamp(bevel, 0.0f, std::min({h.x, h.y, h.z}) * 0.95f);
  const glm::vec3 centre(0.0f);
  const glm::vec4 c = colour.colour;
  const float p = colour.paint;
  // Without a bevel the chamfers and corner triangles would have no area, so six quads are enough.
  if (b <= 0.0f) {
    for (int axis = 0; axis < 3; ++axis) {
      for (int s = -1; s <= 1; s += 2) {
        const int u = (axis + 1) % 3, v = (axis + 2) % 3;
        std::vector<glm::vec3> face;
        for (auto [su, sv] : {std::pair{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}) {
          glm::vec3 q;
          q[axis] = static_cast<float>(s) * h[axis];
          q[u] = static_cast<float>(su) * h[u];
          q[v] = static_cast<float>(sv) * h[v];
          face.push_back(q);
        }
        mesh.AddConvexFace(face, centre, c, p);
      }
    }
    return mesh;
  }
  // Corner (sx, sy, sz) is cut into a triangle; point k lies on the face whose normal is axis k.
  auto corner = [&](int sx, int sy, int sz, int k) {
    const glm::vec3 s(static_cast<float>(sx), static_cast<float>(sy), static_cast<float>(sz));
    // With half extents of 1 and a bevel of 0.1, corner(1, 1, 1, 0) is (1, 0.9, 0.9): full extent
    // on axis k, pulled in on the other two.
    glm::vec3 q = h - glm::vec3(b);
    q[k] = h[k];
    return q * s;
  };
  for (int axis = 0; axis < 3; ++axis) {
    const int u = (axis + 1) % 3, v = (axis + 2) % 3;
    for (int s = -1; s <= 1; s += 2) {
      std::vector<glm::vec3> face;
      for (auto [su, sv] : {std::pair{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}) {
        int sgn[3];
        sgn[axis] = s;
        sgn[u] = su;
        sgn[v] = sv;
        face.push_back(corner(sgn[0], sgn[1], sgn[2], axis));
      }
      mesh.AddConvexFace(face, centre, c, p);
    }
    // The four chamfers running along `axis`, between the faces of u and v.
    for (int su = -1; su <= 1; su += 2) {
      for (int sv = -1; sv <= 1; sv += 2) {
        int lo[3], hi[3];
        lo[axis] = -1;
        hi[axis] = 1;
        lo[u] = hi[u] = su;
        lo[v] = hi[v] = sv;
        // The two points on the u face run from low to high and the two on the v face come back,
        // which keeps the quad from crossing itself.
        mesh.AddConvexFace({corner(lo[0], lo[1], lo[2], u), corner(hi[0], hi[1], hi[2], u),
                            corner(hi[0], hi[1], hi[2], v), corner(lo[0], lo[1], lo[2], v)},
                           centre, c, p);
      }
    }
  }
  for (int sx = -1; sx <= 1; sx += 2) {
    for (int sy = -1; sy <= 1; sy += 2) {
      for (int sz = -1; sz <= 1; sz += 2) {
        mesh.AddConvexFace({corner(sx, sy, sz, 0), corner(sx, sy, sz, 1), corner(sx, sy, sz, 2)},
                           centre, c, p);
      }
    }
  }
  return mesh;
}

MeshData MeshKit::Plane(float width, float length, const SurfaceColour& colour, int cellsX,
                        int cellsZ) {
  MeshData mesh;
  // At least one cell each way avoids a division by zero. Neighbouring cells repeat their shared
  // corners, as AddQuad adds four vertices each time.
  cellsX = std::max(cellsX, 1);
  cellsZ = std::max(cellsZ, 1);
  const float dx = width / static_cast<float>(cellsX), dz = length / static_cast<float>(cellsZ);
  const float x0 = -width * 0.5f, z0 = -length * 0.5f;
  for (int i = 0; i < cellsX; ++i) {
    for (int j = 0; j < cellsZ; ++j) {
      const float xa = x0 + dx * static_cast<float>(i), xb = xa + dx;
      const float za = z0 + dz * static_cast<float>(j), zb = za + dz;
      // Clockwise from above in x-right/z-forward coordinates gives +y from cross(b-a, c-a).
      mesh.AddQuad({xa, 0, za}, {xa, 0, zb}, {xb, 0, zb}, {xb, 0, za}, colour.colour, colour.paint);
    }
  }
  return mesh;
}

MeshData MeshKit::Cylinder(const CylinderDesc& desc) {
  MeshData mesh;
  const int n = std::max(desc.segments, 3);
  const float hw = desc.width * 0.5f;
  std::vector<glm::vec2> ring(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    const float a = kTau * static_cast<float>(i) / static_cast<float>(n);
    // The ring holds (y, z) pairs, starting at +y and turning towards +z.
    ring[static_cast<size_t>(i)] = {desc.radius * std::cos(a), desc.radius * std::sin(a)};
  }
  const glm::vec3 centre(0.0f);
  for (int i = 0; i < n; ++i) {
    const glm::vec2 p = ring[static_cast<size_t>(i)], q = ring[static_cast<size_t>((i + 1) % n)];
    mesh.AddConvexFace({{-hw, p.x, p.y}, {hw, p.x, p.y}, {hw, q.x, q.y}, {-hw, q.x, q.y}}, centre,
                       desc.tread.colour, desc.tread.paint);
  }
  // The cap of 0.98 leaves a thin sidewall ring around the rim. A radius of 0.35 with rimRadius
  // 0.6 gives a rim of 0.21.
  const float rim = std::clamp(desc.rimRadius, 0.0f, 0.98f) * desc.radius;
  for (int side = -1; side <= 1; side += 2) {
    const float x = hw * static_cast<float>(side);
    const bool withRim = rim > 0.0f && (side > 0 || desc.rimOnBothSides);
    // One unit behind the cap along x, rather than the origin, so the cap still faces outwards
    // when the width is zero.
    const glm::vec3 inside(x - static_cast<float>(side), 0.0f, 0.0f);
    if (!withRim) {
      std::vector<glm::vec3> cap;
      for (const auto& p : ring) cap.push_back({x, p.x, p.y});
      mesh.AddConvexFace(cap, inside, desc.sidewall.colour, desc.sidewall.paint);
      continue;
    }
    const float k = rim / desc.radius;
    std::vector<glm::vec3> disc;
    for (int i = 0; i < n; ++i) {
      const glm::vec2 p = ring[static_cast<size_t>(i)], q = ring[static_cast<size_t>((i + 1) % n)];
      mesh.AddConvexFace(
          {{x, p.x, p.y}, {x, q.x, q.y}, {x, q.x * k, q.y * k}, {x, p.x * k, p.y * k}}, inside,
          desc.sidewall.colour, desc.sidewall.paint);
      disc.push_back({x, p.x * k, p.y * k});
    }
    // No paint weight is passed, so the default of 0 keeps the rim's own colour under a draw
    // item's paint.
    mesh.AddConvexFace(disc, inside, desc.rim.colour);
    if (desc.pattern) {
      // Work on a copy, so that the pattern sees the rim radius in mesh units while the descriptor
      // stays unchanged.
      RimFace face = desc.rim;
      face.radius = rim;
      MeshData pattern;
      desc.pattern(pattern, face);
      // The pattern is built facing +x; the far face gets it mirrored onto -x.
      glm::mat4 m = glm::translate(glm::mat4(1.0f), glm::vec3(x, 0.0f, 0.0f));
      // The scale applies before the translation, so the pattern is mirrored about its own plane
      // and then moved to x. Append notices the negative determinant and swaps the winding back.
      if (side < 0) m = glm::scale(m, glm::vec3(-1.0f, 1.0f, 1.0f));
      mesh.Append(pattern, m);
    }
  }
  return mesh;
}

MeshData MeshKit::Extrusion(const ExtrusionDesc& desc) {
  MeshData mesh;
  // A flat (zero-area) outline would give walls without sides; build nothing instead.
  if (desc.outline.size() < 3 || std::fabs(PolygonTriangulator::SignedArea(desc.outline)) < 1e-9f)
    return mesh;
  std::vector<glm::vec2> outline = desc.outline;
  std::vector<SurfaceColour> edges(outline.size(), desc.sides);
  // Surplus edge colours are ignored, and segments without one keep `sides`.
  for (size_t i = 0; i < outline.size() && i < desc.edges.size(); ++i) edges[i] = desc.edges[i];
  if (PolygonTriangulator::SignedArea(outline) < 0.0f) {
    // Keep edge i's colour on the same segment after reversing the order of the points.
    std::reverse(outline.begin(), outline.end());
    std::vector<SurfaceColour> reordered(edges.size());
    const size_t n = edges.size();
    // With four points, new segment 0 joins old points 3 and 2, which was segment 2: (8 - 2 - 0) %
    // 4. Starting from 2 * n keeps the unsigned subtraction from wrapping at the last index.
    for (size_t i = 0; i < n; ++i) reordered[i] = edges[(2 * n - 2 - i) % n];
    edges = reordered;
  }
  const float hw = desc.width * 0.5f;
  // The limit keeps a middle strip between the chamfers: a width of 1.8 allows a bevel of at most
  // 0.81, leaving `inner` at 0.09.
  const float bevel = std::clamp(desc.bevel, 0.0f, hw * 0.9f);
  // Inset returns one point per outline point, so cap[i] and outline[i] bound the same chamfer
  // corner below.
  const std::vector<glm::vec2> cap = bevel > 0.0f ? Inset(outline, bevel) : outline;
  const float inner = hw - bevel;
  const size_t n = outline.size();
  const auto triangles = PolygonTriangulator::Triangulate(cap);
  for (int side = -1; side <= 1; side += 2) {
    const float x = hw * static_cast<float>(side);
    for (const auto& t : triangles) {
      const glm::vec3 a = At(x, cap[static_cast<size_t>(t[0])]),
                      b = At(x, cap[static_cast<size_t>(t[1])]),
                      c = At(x, cap[static_cast<size_t>(t[2])]);
      // Each triangle is oriented from its own centre, one step back along x, so the profile's
      // shape cannot affect which way the cap faces.
      mesh.AddConvexFace({a, b, c}, (a + b + c) / 3.0f - glm::vec3(static_cast<float>(side), 0, 0),
                         desc.sides.colour, desc.sides.paint);
    }
  }
  for (size_t i = 0; i < n; ++i) {
    const size_t j = (i + 1) % n;
    const glm::vec2 d = outline[j] - outline[i];
    // Repeated points make an edge without a direction, which normalize could not handle.
    if (glm::length(d) < 1e-6f) continue;
    // Outward in the (z, y) plane for a counter-clockwise outline is to the right of each edge.
    const glm::vec2 out2 = glm::normalize(glm::vec2(d.y, -d.x));
    const glm::vec3 outward(0.0f, out2.y, out2.x);
    auto addStrip = [&](const std::vector<glm::vec3>& quad, const glm::vec3& dir) {
      glm::vec3 mid(0.0f);
      for (const auto& q : quad) mid += q;
      // The reference sits just behind the strip itself, because in a concave profile the body's
      // centre can lie on the wrong side of an edge. The division expects four points.
      mesh.AddConvexFace(quad, mid / 4.0f - dir, edges[i].colour, edges[i].paint);
    };
    addStrip({At(-inner, outline[i]), At(inner, outline[i]), At(inner, outline[j]),
              At(-inner, outline[j])},
             outward);
    if (bevel > 0.0f) {
      for (int side = -1; side <= 1; side += 2) {
        const float s = static_cast<float>(side);
        // The chamfer runs from the full outline at `inner` to the inset outline at the cap, so it
        // meets both without a gap.
        addStrip({At(inner * s, outline[i]), At(hw * s, cap[i]), At(hw * s, cap[j]),
                  At(inner * s, outline[j])},
                 glm::normalize(outward + glm::vec3(s, 0.0f, 0.0f)));
      }
    }
  }
  return mesh;
}

MeshData MeshKit::Cone(float radius, float height, int segments, const SurfaceColour& colour) {
  MeshData mesh;
  const int n = std::max(segments, 3);
  const glm::vec3 apex(0.0f, height, 0.0f);
  std::vector<glm::vec3> base;
  for (int i = 0; i < n; ++i) {
    const float a = kTau * static_cast<float>(i) / static_cast<float>(n);
    base.push_back({radius * std::cos(a), 0.0f, radius * std::sin(a)});
  }
  // A point on the axis a quarter of the way up lies within the cone, so one reference orients
  // both the slopes and the base.
  const glm::vec3 inside(0.0f, height * 0.25f, 0.0f);
  for (int i = 0; i < n; ++i) {
    mesh.AddConvexFace({base[static_cast<size_t>(i)], base[static_cast<size_t>((i + 1) % n)], apex},
                       inside, colour.colour, colour.paint);
  }
  mesh.AddConvexFace(base, inside, colour.colour, colour.paint);
  return mesh;
}

}  // namespace engine::render
