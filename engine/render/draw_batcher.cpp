/*
 * Turns a frame's items into a short list of instanced draws. Build filters the items into
 * entries, sorts them so that those sharing a draw lie side by side, merges neighbours into
 * batches while writing their instance data, and finally reorders the batches alone. A batch finds
 * its instances through firstInstance, so that last step leaves the instance array as it is. The
 * results stay in members until the next Build clears them.
 */
#include "engine/render/draw_batcher.h"

#include <algorithm>
#include <cmath>

namespace engine::render {
namespace {

// The material sits in the high 32 bits, so keys sort by material first and by mesh within it:
// material 2 with mesh 5 gives 0x200000005.
uint64_t Key(MeshHandle mesh, MaterialHandle material) {
  return (static_cast<uint64_t>(material.index) << 32) | mesh.index;
}

}  // namespace

std::array<glm::vec4, 6> DrawBatcher::FrustumPlanes(const glm::mat4& m) {
  // glm indexes by column first, so each of these gathers one row. A clip-space point is inside
  // when x, y and z lie between -w and w, and each plane is one of those tests: x >= -w becomes
  // dot(r3 + r0, p) >= 0.
  const glm::vec4 r0(m[0][0], m[1][0], m[2][0], m[3][0]);
  const glm::vec4 r1(m[0][1], m[1][1], m[2][1], m[3][1]);
  const glm::vec4 r2(m[0][2], m[1][2], m[2][2], m[3][2]);
  const glm::vec4 r3(m[0][3], m[1][3], m[2][3], m[3][3]);
  std::array<glm::vec4, 6> planes{r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
  for (auto& p : planes) {
    // With a unit normal the plane's value is a true distance, which Build compares with a radius.
    const float len = glm::length(glm::vec3(p));
    if (len > 0.0f) p /= len;
  }
  return planes;
}

void DrawBatcher::Build(const std::vector<DrawItem>& items, const Options& options,
                        const MeshBounds& bounds, const MaterialOf& materials) {
  entries_.clear();
  batches_.clear();
  nearest_.clear();
  instances_.clear();
  culled_ = 0;
  for (const DrawItem& item : items) {
    // The range test comes first because shifting by a negative amount or by 32 or more is
    // undefined.
    if (item.layer < 0 || item.layer > 31 || !(options.layerMask & (1u << item.layer))) continue;
    const Material* material = materials(item.material);
    glm::vec4 sphere;
    if (!material || !bounds(item.mesh, sphere)) continue;
    if (options.shadowCastersOnly &&
        (!item.castsShadows || !material->castsShadows || material->transparent)) {
      continue;
    }
    glm::mat4 model = item.model;
    // Subtracting the eye here, in the matrix's own float translation, is exact enough at 100 km
    // (float spacing ~8 mm there) and leaves only small numbers for the GPU's products.
    model[3] = glm::vec4(glm::vec3(model[3]) - options.origin, 1.0f);
    const glm::vec3 centre = glm::vec3(model * glm::vec4(glm::vec3(sphere), 1.0f));
    // The longest axis decides, so the sphere still encloses a mesh scaled unevenly: scales of 1,
    // 2 and 3 triple the radius.
    const float scale = std::sqrt(std::max({glm::dot(glm::vec3(model[0]), glm::vec3(model[0])),
                                            glm::dot(glm::vec3(model[1]), glm::vec3(model[1])),
                                            glm::dot(glm::vec3(model[2]), glm::vec3(model[2]))}));
    const float radius = sphere.w * scale;
    const float distance = glm::length(centre);
    // The item's own limit is measured to the sphere's centre, the shared one to its nearest
    // point: at distance 620 with radius 30, a cullDistance of 600 keeps the item, since 590 is
    // within it.
    if ((item.maxDistance > 0.0f && distance > item.maxDistance) ||
        (options.cullDistance > 0.0f && distance - radius > options.cullDistance)) {
      ++culled_;
      continue;
    }
    if (options.planes) {
      bool inside = true;
      for (const glm::vec4& p : *options.planes) {
        // Only a sphere wholly behind one plane is dropped, so one just outside a corner of the
        // view may be kept.
        if (glm::dot(glm::vec3(p), centre) + p.w < -radius) {
          inside = false;
          break;
        }
      }
      if (!inside) {
        ++culled_;
        continue;
      }
    }
    uint32_t lightMask = 0;
    if (options.lights) {
      // The mask has 32 bits, so lights after the 32nd are ignored.
      const size_t n = std::min<size_t>(options.lights->size(), 32);
      for (size_t i = 0; i < n; ++i) {
        const glm::vec4& l = (*options.lights)[i];
        if (glm::length(glm::vec3(l) - centre) < l.w + radius) lightMask |= 1u << i;
      }
    }
    // Levels go by the nearest point of the bounds, so a long road or barrier segment starting
    // at the eye keeps its detail.
    const MeshHandle mesh =
        options.levelOf ? options.levelOf(item.mesh, std::max(distance - radius, 0.0f)) : item.mesh;
    entries_.push_back({&item, mesh, model, distance, material->transparent, lightMask});
  }
  // Opaque first, grouped by material, mesh and whether any light reaches them, nearest first
  // within a group; transparent after, farthest first so blending composes correctly.
  std::stable_sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
    if (a.transparent != b.transparent) return !a.transparent;
    if (a.transparent) return a.distance > b.distance;
    const uint64_t ka = Key(a.mesh, a.item->material);
    const uint64_t kb = Key(b.mesh, b.item->material);
    if (ka != kb) return ka < kb;
    if ((a.lightMask != 0) != (b.lightMask != 0)) return a.lightMask == 0;
    return a.distance < b.distance;
  });
  instances_.reserve(entries_.size());
  for (const Entry& e : entries_) {
    // Only the last batch can grow. Two transparent instances of one mesh with another mesh
    // between them in depth therefore become two batches, which keeps the blending order.
    const bool extend = !batches_.empty() && batches_.back().mesh == e.mesh &&
                        batches_.back().material == e.item->material &&
                        batches_.back().transparent == e.transparent &&
                        (batches_.back().lightMask != 0) == (e.lightMask != 0);
    if (extend) {
      ++batches_.back().instanceCount;
      batches_.back().lightMask |= e.lightMask;
    } else {
      batches_.push_back({e.mesh, e.item->material, static_cast<uint32_t>(instances_.size()), 1,
                          e.transparent, e.lightMask});
      // Opaque entries arrive nearest first within a group, so the one that opens a batch gives
      // its nearest distance.
      nearest_.push_back(e.distance);
    }
    InstanceData inst{e.model, e.item->paint, {}};
    const glm::mat3 n = glm::transpose(glm::inverse(glm::mat3(e.model)));
    for (int c = 0; c < 3; ++c) inst.normal[c] = glm::vec4(n[c], 0.0f);
    instances_.push_back(inst);
  }
  // Opaque batches by their nearest instance: near cars before the road under them.
  order_.resize(batches_.size());
  for (size_t i = 0; i < order_.size(); ++i) order_[i] = i;
  std::stable_sort(order_.begin(), order_.end(), [&](size_t a, size_t b) {
    if (batches_[a].transparent != batches_[b].transparent) return !batches_[a].transparent;
    // Transparent batches compare as equal, so the stable sort leaves them in the back-to-front
    // order they already have.
    return !batches_[a].transparent && nearest_[a] < nearest_[b];
  });
  std::vector<Batch> sorted;
  sorted.reserve(batches_.size());
  for (size_t i : order_) sorted.push_back(batches_[i]);
  batches_.swap(sorted);
}

}  // namespace engine::render
