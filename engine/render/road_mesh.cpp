/*
 * Turns a list of bands into coloured quads, working across the road from -x to +x and, within
 * each band, along z. A highway is first expanded into bands, then Strip has Spans cut each band
 * into pieces and emits a top quad per piece, plus two sides where the band is raised. Shades
 * depend only on the seed and the band and piece indices, so changing the order of bands or the
 * cell length changes the wear pattern.
 */
#include "engine/render/road_mesh.h"

#include <algorithm>
#include <cmath>

namespace engine::render {
namespace {

// Deterministic per-cell variation, so the same segment always looks the same.
float Hash01(unsigned seed, int band, int cell) {
  unsigned h = seed * 0x9E3779B1u ^ static_cast<unsigned>(band) * 0x85EBCA77u ^
               static_cast<unsigned>(cell) * 0xC2B2AE3Du;
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  h *= 0x297A2D39u;
  h ^= h >> 15;
  // The low 24 bits fit a float exactly, so the result covers 0 to 1 with both ends included.
  return static_cast<float>(h & 0xFFFFFFu) / static_cast<float>(0xFFFFFF);
}

glm::vec4 Vary(const glm::vec4& c, float amount, float r) {
  const float k = 1.0f + amount * (2.0f * r - 1.0f);
  return {std::clamp(c.r * k, 0.0f, 1.0f), std::clamp(c.g * k, 0.0f, 1.0f),
          std::clamp(c.b * k, 0.0f, 1.0f), c.a};
}

struct Span {
  float z0, z1;
  bool marking;
};

// Cuts 0..length into cells, also cutting at every dash boundary.
std::vector<Span> Spans(const RoadBand& band, float length, float cellLength) {
  // Cuts are gathered unsorted and with repeats, then cleaned up. For length 12, cells of 5, dash
  // 3 and gap 6 they end as 0, 3, 5, 9, 10, 12. The cell length must be above zero or the first
  // loop would not advance; Strip sees to that.
  std::vector<float> cuts{0.0f, length};
  for (float z = cellLength; z < length - 1e-4f; z += cellLength) cuts.push_back(z);
  const float period = band.dashLength + band.gapLength;
  if (band.dashed && period > 1e-3f) {
    for (float z = 0.0f; z < length - 1e-4f; z += period) {
      cuts.push_back(z);
      if (z + band.dashLength < length) cuts.push_back(z + band.dashLength);
    }
  }
  std::sort(cuts.begin(), cuts.end());
  cuts.erase(std::unique(cuts.begin(), cuts.end(),
                         [](float a, float b) { return std::fabs(a - b) < 1e-4f; }),
             cuts.end());
  std::vector<Span> spans;
  for (size_t i = 0; i + 1 < cuts.size(); ++i) {
    // The midpoint is tested because the ends lie on dash boundaries, where rounding could tip the
    // answer. In the example above 9..10 has midpoint 9.5, which is 0.5 into its period and so a
    // marking.
    const float mid = 0.5f * (cuts[i] + cuts[i + 1]);
    const bool marking = band.dashed && period > 1e-3f && std::fmod(mid, period) < band.dashLength;
    spans.push_back({cuts[i], cuts[i + 1], marking});
  }
  return spans;
}

}  // namespace

MeshData RoadMesh::Strip(const RoadStripDesc& desc) {
  MeshData mesh;
  float total = 0.0f;
  for (const auto& b : desc.bands) total += b.width;
  // A tiny, zero or negative cell length means one cell for the whole strip.
  const float cell = desc.cellLength > 0.1f ? desc.cellLength : desc.length;
  float x = -total * 0.5f;
  for (size_t bi = 0; bi < desc.bands.size(); ++bi) {
    const RoadBand& band = desc.bands[bi];
    const float xa = x, xb = x + band.width, y = band.height;
    const auto spans = Spans(band, desc.length, cell);
    for (size_t si = 0; si < spans.size(); ++si) {
      const Span& s = spans[si];
      glm::vec4 c = s.marking ? band.dashColour : band.colour;
      if (!s.marking && band.noise > 0.0f) {
        c = Vary(c, band.noise, Hash01(desc.seed, static_cast<int>(bi), static_cast<int>(si)));
      }
      // The corners run anticlockwise seen from above, giving a normal along +y; the side quads
      // below are ordered to face outwards, -x at xa and +x at xb.
      mesh.AddQuad({xa, y, s.z0}, {xa, y, s.z1}, {xb, y, s.z1}, {xb, y, s.z0}, c);
      if (band.height > 0.0f) {
        // Side faces down to the road surface, darker so the raised edge reads at speed.
        const glm::vec4 side(c.r * 0.75f, c.g * 0.75f, c.b * 0.75f, c.a);
        mesh.AddQuad({xa, 0, s.z0}, {xa, 0, s.z1}, {xa, y, s.z1}, {xa, y, s.z0}, side);
        mesh.AddQuad({xb, 0, s.z1}, {xb, 0, s.z0}, {xb, y, s.z0}, {xb, y, s.z1}, side);
      }
    }
    x = xb;
  }
  return mesh;
}

std::vector<RoadBand> RoadMesh::HighwayBands(const HighwayDesc& d) {
  RoadBand asphalt{.width = d.laneWidth, .colour = d.asphalt, .noise = 0.06f};
  RoadBand solid{.width = d.lineWidth, .colour = d.marking};
  RoadBand dashed{.width = d.lineWidth,
                  .colour = d.asphalt,
                  .dashed = true,
                  .dashColour = d.marking,
                  .noise = 0.06f};
  RoadBand shoulder = asphalt;
  shoulder.width = d.shoulderWidth;
  RoadBand kerb{.width = d.kerbWidth, .colour = d.kerb, .height = d.kerbHeight};
  RoadBand divider{.width = d.dividerWidth, .colour = d.divider, .height = d.dividerHeight};

  std::vector<RoadBand> half;  // from the outer edge in towards the divider
  half.push_back(kerb);
  half.push_back(shoulder);
  half.push_back(solid);
  for (int lane = 0; lane < d.lanesPerDirection; ++lane) {
    if (lane > 0) half.push_back(dashed);
    half.push_back(asphalt);
  }
  half.push_back(solid);
  std::vector<RoadBand> bands = half;
  bands.push_back(divider);
  // Reversed so the right half runs from the divider out to its kerb. Two lanes per direction give
  // 7 bands a side and 15 in all.
  bands.insert(bands.end(), half.rbegin(), half.rend());
  return bands;
}

MeshData RoadMesh::Highway(const HighwayDesc& desc) {
  return Strip({.bands = HighwayBands(desc),
                .length = desc.length,
                .cellLength = desc.cellLength,
                .seed = desc.seed});
}

MeshData RoadMesh::WithFarLevel(const HighwayDesc& desc) {
  MeshData road = Highway(desc);
  HighwayDesc far = desc;
  // At the default sizes an undashed band drops from 20 cells to one.
  far.cellLength = desc.length;
  road.levels = {{150.0f, std::make_shared<MeshData>(Highway(far))}};
  return road;
}

}  // namespace engine::render
