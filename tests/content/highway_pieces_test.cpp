// The highway's road and barriers are drawn in pieces so each takes its own level of detail; the
// pieces must still join up into the one segment they replace.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "content/models/scenery_models.h"

namespace content {
namespace {

using engine::render::MeshData;

// The along-the-run positions (in decimetres) of the feet of the posts: only posts reach the
// ground, the rail starts half a metre up.
std::set<long> PostFeet(const MeshData& mesh, float start) {
  std::set<long> feet;
  for (const auto& v : mesh.vertices) {
    if (v.position.y < 0.1f) feet.insert(std::lround(10.0f * (v.position.z + start)));
  }
  return feet;
}

// The mesh of `level` (0 the nearest) of a barrier.
const MeshData& Level(const MeshData& barrier, size_t level) {
  return level == 0 ? barrier : *barrier.levels[level - 1].mesh;
}

TEST(HighwayPieces, BarrierPiecesPutEveryPostWhereTheWholeBarrierHasIt) {
  const float segment = 5.0f * kHighwayPieceLength;
  const auto whole = BarrierMesh(segment);
  ASSERT_EQ(whole->levels.size(), 2u);
  for (size_t level = 0; level <= whole->levels.size(); ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    std::set<long> pieces;
    for (int p = 0; p < 5; ++p) {
      const float start = kHighwayPieceLength * static_cast<float>(p);
      const auto piece = BarrierMesh(kHighwayPieceLength, start);
      ASSERT_EQ(piece->levels.size(), whole->levels.size());
      const std::set<long> feet = PostFeet(Level(*piece, level), start);
      pieces.insert(feet.begin(), feet.end());
    }
    EXPECT_EQ(pieces, PostFeet(Level(*whole, level), 0.0f));
  }
}

TEST(HighwayPieces, RoadPiecesOfADifferentSeedWearDifferently) {
  const auto a = RoadSegmentMesh(kHighwayPieceLength, 1);
  const auto b = RoadSegmentMesh(kHighwayPieceLength, 2);
  ASSERT_EQ(a->vertices.size(), b->vertices.size());
  int differ = 0;
  for (size_t i = 0; i < a->vertices.size(); ++i) {
    EXPECT_EQ(a->vertices[i].position, b->vertices[i].position);
    if (a->vertices[i].colour != b->vertices[i].colour) ++differ;
  }
  EXPECT_GT(differ, static_cast<int>(a->vertices.size() / 4));
}

}  // namespace
}  // namespace content
