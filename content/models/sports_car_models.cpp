#include "content/models/sports_car_models.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "content/models/body_sculpt.h"
#include "content/models/model_parts.h"
#include "engine/render/mesh_kit.h"

namespace content {
namespace {

using engine::render::ExtrusionDesc;
using engine::render::MeshData;
using engine::render::MeshKit;
using engine::render::SurfaceColour;
using glm::vec2;
using glm::vec3;
using model_parts::At;
using model_parts::Paint;
using model_parts::Solid;

constexpr int kArchSegments = 9;
constexpr float kArchClearance = 0.07f;  // between the tyre and the arch

const SurfaceColour kBlack = Solid(0.03f, 0.03f, 0.035f);
const SurfaceColour kSatin = Solid(0.09f, 0.09f, 0.1f);
const SurfaceColour kChrome = Solid(0.78f, 0.8f, 0.84f);
const SurfaceColour kWell = Solid(0.015f, 0.015f, 0.02f);

glm::mat4 Place(vec3 at, vec3 degrees = vec3(0.0f)) {
  glm::mat4 m = glm::translate(glm::mat4(1.0f), at);
  m = glm::rotate(m, glm::radians(degrees.y), {0, 1, 0});
  m = glm::rotate(m, glm::radians(degrees.x), {1, 0, 0});
  m = glm::rotate(m, glm::radians(degrees.z), {0, 0, 1});
  return m;
}

// A flat shape in the side (z, y) plane, `width` thick across x, centred on x.
MeshData Slab(const std::vector<vec2>& outline, float width, const SurfaceColour& c) {
  return MeshKit::Extrusion(
      {.outline = outline, .width = width, .bevel = 0.0f, .sides = c, .edges = {}});
}

// A strip of `thickness` along the segment a-b of the side plane.
std::vector<vec2> Strip(vec2 a, vec2 b, float thickness) {
  vec2 d = glm::normalize(b - a);
  vec2 n(-d.y, d.x);
  n *= 0.5f * thickness;
  return {a - n, b - n, b + n, a + n};
}

// Where the outline is crossed by the horizontal line at y: its front-most or rear-most z.
float EndZAt(const std::vector<vec2>& outline, float y, bool front) {
  float best = front ? -1e9f : 1e9f;
  for (size_t i = 0; i < outline.size(); ++i) {
    vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
    if ((a.y - y) * (b.y - y) > 0.0f || a.y == b.y) continue;
    float z = a.x + (y - a.y) / (b.y - a.y) * (b.x - a.x);
    best = front ? std::max(best, z) : std::min(best, z);
  }
  return best;
}

// The top of the outline at z.
float TopYAt(const std::vector<vec2>& outline, float z) {
  float best = -1e9f;
  for (size_t i = 0; i < outline.size(); ++i) {
    vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
    if ((a.x - z) * (b.x - z) > 0.0f || a.x == b.x) continue;
    best = std::max(best, a.y + (z - a.x) / (b.x - a.x) * (b.y - a.y));
  }
  return best;
}

// The side profile with both wheel arches cut into its underside; the strips inside the arches
// and under the car are dark, everything else takes the paint.
ExtrusionDesc ArchedBody(const VehicleShape& s, float rearZ, float frontZ) {
  const float floorY = s.body[0].y;
  const float r = s.wheelRadius;
  const float ra = r + kArchClearance;
  const float start = std::asin(std::clamp((floorY - r) / ra, -1.0f, 1.0f));  // below centre
  ExtrusionDesc d{.outline = {}, .width = s.width, .bevel = 0.035f, .sides = Paint(), .edges = {}};
  auto add = [&](vec2 p, const SurfaceColour& edge) {
    d.outline.push_back(p);
    d.edges.push_back(edge);
  };
  add(s.body[0], kBlack);
  for (float wz : {rearZ, frontZ}) {
    for (int k = 0; k <= kArchSegments; ++k) {
      // From the arch's rear foot over the top to its front foot.
      float a = glm::pi<float>() - start -
                (glm::pi<float>() - 2.0f * start) * static_cast<float>(k) / kArchSegments;
      add({wz + ra * std::cos(a), r + ra * std::sin(a)}, k == kArchSegments ? kBlack : kWell);
    }
  }
  for (size_t i = 1; i < s.body.size(); ++i) add(s.body[i], Paint());
  return d;
}

void AddRoofAndPillars(MeshData& body, const VehicleShape& s) {
  const auto& c = s.cabin;
  const float glassW = s.width * 0.9f;
  const float side = glassW * 0.5f + 0.004f;
  float beltY = 0.5f * (c[0].y + c[3].y);
  if (s.openTop) {
    // A targa: the windscreen's frame, a roll hoop behind the seats and buttresses down to the
    // deck; nothing over the seats.
    body.Append(MeshKit::Box({glassW, 0.045f, 0.06f}, 0.01f, kBlack), At(0, c[1].y, c[1].x));
    body.Append(MeshKit::Box({glassW + 0.03f, 0.07f, 0.26f}, 0.02f, kSatin),
                At(0, c[2].y - 0.02f, c[2].x + 0.06f));
    for (float x : {-side, side}) {
      body.Append(Slab(Strip(c[0], c[1], 0.05f), 0.03f, kBlack), At(x, 0, 0));
      body.Append(Slab({{c[2].x + 0.19f, beltY},
                        {c[2].x - 0.07f, beltY},
                        c[2] + vec2(-0.07f, 0.0f),
                        c[2] + vec2(0.19f, 0.0f)},
                       0.06f, kSatin),
                  At(x - (x > 0 ? 0.03f : -0.03f), 0, 0));
      body.Append(Slab(Strip(c[2] + vec2(-0.05f, 0.0f), c[3], 0.1f), 0.05f, Paint()),
                  At(x * 0.97f, 0, 0));
      body.Append(MeshKit::Box({0.03f, 0.022f, c[0].x - c[2].x}, 0.0f, kChrome),
                  At(x, beltY + 0.005f, 0.5f * (c[0].x + c[2].x)));
    }
    return;
  }
  // The roof panel over the glass.
  vec2 up(0.0f, 0.035f);
  body.Append(Slab({c[1] + vec2(0.03f, -0.01f), c[2] + vec2(-0.03f, -0.01f), c[2] + up, c[1] + up},
                   glassW + 0.03f, Paint()));
  float bZ = c[1].x + 0.62f * (c[2].x - c[1].x);
  vec2 bTop(bZ, c[1].y + (bZ - c[1].x) / (c[2].x - c[1].x) * (c[2].y - c[1].y));
  for (float x : {-side, side}) {
    body.Append(Slab(Strip(c[0], c[1], 0.07f), 0.03f, Paint()), At(x, 0, 0));  // A pillar
    body.Append(Slab(Strip(c[2], c[3], 0.09f), 0.03f, Paint()), At(x, 0, 0));  // C pillar
    body.Append(Slab(Strip({bZ, beltY}, bTop, 0.06f), 0.03f, kBlack), At(x, 0, 0));
    // The belt line: a bright strip where the glass meets the body.
    body.Append(MeshKit::Box({0.03f, 0.022f, c[0].x - c[3].x}, 0.0f, kChrome),
                At(x, beltY + 0.005f, 0.5f * (c[0].x + c[3].x)));
  }
}

void AddSideDetails(MeshData& body, const VehicleShape& s, float rearZ, float frontZ) {
  const float floorY = s.body[0].y;
  const float ra = s.wheelRadius + kArchClearance;
  const float hw = s.width * 0.5f;
  const auto& c = s.cabin;
  const float beltY = 0.5f * (c[0].y + c[3].y);
  for (float side : {-1.0f, 1.0f}) {
    float x = side * (hw + 0.003f);
    // Side skirt between the arches.
    float skirt = (frontZ - ra) - (rearZ + ra) - 0.04f;
    body.Append(MeshKit::Box({0.05f, 0.09f, skirt}, 0.01f, kBlack),
                At(side * (hw + 0.01f), floorY + 0.045f, 0.5f * (frontZ + rearZ)));
    // The shoulder crease running from the front arch to the rear one.
    // It stops at the arches' edges instead of bridging them.
    float creaseY = floorY + 0.55f * (beltY - floorY);
    float lift = creaseY - s.wheelRadius;
    float half = lift < ra ? std::sqrt(ra * ra - lift * lift) + 0.04f : 0.0f;
    body.Append(MeshKit::Box({0.012f, 0.014f, (frontZ - half) - (rearZ + half)}, 0.0f, kSatin),
                At(x, creaseY, 0.5f * (frontZ + rearZ)));
    // Door shut lines and the handle.
    float doorFront = c[0].x - 0.08f;
    float doorRear = c[0].x + 0.58f * (c[3].x - c[0].x);
    float h = beltY - floorY - 0.16f;
    for (float z : {doorFront, doorRear})
      body.Append(MeshKit::Box({0.008f, h, 0.012f}, 0.0f, kBlack),
                  At(x, floorY + 0.1f + 0.5f * h, z));
    body.Append(MeshKit::Box({0.02f, 0.025f, 0.16f}, 0.005f, kChrome),
                At(x, beltY - 0.1f, doorRear + 0.14f));
    // Mirror on a black stalk.
    float mz = c[0].x - 0.18f;
    body.Append(MeshKit::Box({0.1f, 0.03f, 0.05f}, 0.0f, kBlack),
                At(side * (hw - 0.02f), beltY + 0.03f, mz));
    body.Append(MeshKit::Box({0.1f, 0.08f, 0.13f}, 0.02f, Paint()),
                At(side * (hw + 0.06f), beltY + 0.08f, mz));
    if (s.sideGills) {
      float gz = frontZ - ra - 0.2f;
      body.Append(MeshKit::Box({0.02f, 0.12f, 0.26f}, 0.02f, kChrome), At(x, creaseY - 0.08f, gz));
      for (int k = 0; k < 3; ++k)
        body.Append(MeshKit::Box({0.024f, 0.016f, 0.22f}, 0.0f, kBlack),
                    At(x, creaseY - 0.115f + 0.035f * static_cast<float>(k), gz));
    }
    if (s.sideIntakes) {
      float iz = rearZ + ra + 0.28f;
      body.Append(MeshKit::Box({0.02f, 0.16f, 0.42f}, 0.02f, kBlack), At(x, floorY + 0.28f, iz));
    }
  }
}

// A round lens facing forwards (+1) or backwards (-1).
MeshData Disc(float radius, float depth, const SurfaceColour& c) {
  engine::render::CylinderDesc d{
      .radius = radius, .width = depth, .segments = 12, .tread = c, .sidewall = c};
  return MeshKit::Cylinder(d);
}

// The lamps of the car's own kind on its nose; returns the lenses' centres.
void AddHeadlamps(SportsCarMeshes& m, const VehicleShape& s, const std::vector<vec2>& outline) {
  using H = VehicleShape::Headlamps;
  const float w = s.width;
  const float floorY = s.body[0].y;
  const float lampY = floorY + s.headlampHeight;
  const float z = EndZAt(outline, lampY, true);
  const SurfaceColour lens = Solid(1.0f, 0.97f, 0.88f);
  const SurfaceColour drl = Solid(0.75f, 0.88f, 1.0f);
  const SurfaceColour amber = Solid(1.0f, 0.55f, 0.08f);
  if (s.headlamps == H::TwinRound) {
    // A full-width grille the round lamps sit in.
    m.body.Append(MeshKit::Box({w * 0.86f, 0.2f, 0.06f}, 0.02f, kBlack), At(0, lampY, z - 0.02f));
    m.body.Append(MeshKit::Box({w * 0.3f, 0.014f, 0.065f}, 0.0f, kChrome), At(0, lampY, z - 0.02f));
  }
  for (int i = 0; i < 2; ++i) {
    const float side = i == 0 ? -1.0f : 1.0f;
    float x = side * w * 0.31f;
    switch (s.headlamps) {
      case H::Swept:
        // A slim lens swept back round the corner of the nose.
        m.body.Append(MeshKit::Box({0.46f, 0.1f, 0.08f}, 0.025f, kBlack),
                      Place({x, lampY, z - 0.03f}, {0, -side * 10.0f, 0}));
        m.lamps.Append(MeshKit::Box({0.34f, 0.05f, 0.04f}, 0.015f, lens),
                       Place({x - side * 0.02f, lampY + 0.012f, z + 0.0f}, {0, -side * 10.0f, 0}));
        m.lamps.Append(MeshKit::Box({0.38f, 0.012f, 0.03f}, 0.0f, drl),
                       Place({x, lampY - 0.035f, z - 0.005f}, {0, -side * 10.0f, 0}));
        m.headlights[i] = {x - side * 0.02f, lampY + 0.012f, z + 0.05f};
        break;
      case H::TwinRound:
        for (float dx : {-0.07f, 0.07f}) {
          m.body.Append(Disc(0.085f, 0.03f, kChrome),
                        Place({x + dx, lampY, z + 0.005f}, {0, 90, 0}));
          m.lamps.Append(Disc(0.068f, 0.03f, lens), Place({x + dx, lampY, z + 0.015f}, {0, 90, 0}));
        }
        m.headlights[i] = {x + side * 0.07f, lampY, z + 0.05f};
        break;
      case H::Round:
        // One big round lamp a side with a chrome bezel, an indicator under it.
        x = side * w * 0.3f;
        m.body.Append(Disc(0.125f, 0.04f, kChrome), Place({x, lampY, z - 0.01f}, {0, 90, 0}));
        m.lamps.Append(Disc(0.105f, 0.04f, lens), Place({x, lampY, z + 0.002f}, {0, 90, 0}));
        m.lamps.Append(MeshKit::Box({0.12f, 0.03f, 0.03f}, 0.0f, amber),
                       At(x, lampY - 0.16f, EndZAt(outline, lampY - 0.16f, true)));
        m.headlights[i] = {x, lampY, z + 0.05f};
        break;
      case H::Blade:
        // A thin blade of light with a short upright return at its outer end.
        m.body.Append(MeshKit::Box({0.52f, 0.065f, 0.06f}, 0.015f, kBlack),
                      Place({x, lampY, z - 0.02f}, {0, -side * 14.0f, 0}));
        m.lamps.Append(MeshKit::Box({0.46f, 0.022f, 0.03f}, 0.0f, lens),
                       Place({x, lampY + 0.008f, z + 0.005f}, {0, -side * 14.0f, 0}));
        m.lamps.Append(MeshKit::Box({0.022f, 0.09f, 0.03f}, 0.0f, drl),
                       Place({x + side * 0.24f, lampY - 0.03f, z - 0.04f}, {0, -side * 14.0f, 0}));
        m.headlights[i] = {x, lampY + 0.008f, z + 0.05f};
        break;
      case H::Quad:
        // Four small square lamps in a row under a light strip.
        m.body.Append(MeshKit::Box({0.44f, 0.1f, 0.06f}, 0.02f, kBlack), At(x, lampY, z - 0.02f));
        for (int k = 0; k < 4; ++k) {
          float dx = side * (-0.15f + 0.1f * static_cast<float>(k));
          m.lamps.Append(MeshKit::Box({0.07f, 0.05f, 0.03f}, 0.008f, lens),
                         At(x + dx, lampY - 0.01f, z + 0.012f));
        }
        m.lamps.Append(MeshKit::Box({0.4f, 0.014f, 0.03f}, 0.0f, drl),
                       At(x, lampY + 0.038f, z + 0.01f));
        m.headlights[i] = {x, lampY, z + 0.05f};
        break;
    }
  }
}

// The tail lamps: the lenses always glow, the brake lamps light while braking.
void AddTailLamps(SportsCarMeshes& m, const VehicleShape& s, const std::vector<vec2>& outline) {
  using T = VehicleShape::TailLamps;
  const float w = s.width;
  const float tailY = s.body[0].y + s.taillampHeight;
  const float z = EndZAt(outline, tailY, false);
  const SurfaceColour red = Solid(0.95f, 0.06f, 0.04f);
  const SurfaceColour white = Solid(1.0f, 1.0f, 1.0f);
  if (s.tailLamps == T::Bar) {
    // One bar of light across the tail, the brake lamps under its ends.
    m.body.Append(MeshKit::Box({w * 0.86f, 0.1f, 0.06f}, 0.02f, kBlack), At(0, tailY, z + 0.02f));
    m.lamps.Append(MeshKit::Box({w * 0.8f, 0.03f, 0.03f}, 0.0f, red),
                   At(0, tailY + 0.02f, z - 0.012f));
  } else if (s.tailLamps == T::Slit) {
    // A black mesh panel between the slits.
    m.body.Append(MeshKit::Box({w * 0.5f, 0.1f, 0.05f}, 0.01f, kSatin),
                  At(0, tailY - 0.02f, z + 0.015f));
  }
  for (int i = 0; i < 2; ++i) {
    const float side = i == 0 ? -1.0f : 1.0f;
    float x = side * w * 0.3f;
    switch (s.tailLamps) {
      case T::Bar:
        x = side * w * 0.28f;
        m.brakeLamps.Append(MeshKit::Box({0.3f, 0.035f, 0.03f}, 0.0f, white),
                            At(x, tailY - 0.022f, z - 0.014f));
        m.tailLights[i] = {x, tailY - 0.022f, z - 0.05f};
        break;
      case T::TwinRound: {
        const float r = s.width > 1.9f ? 0.07f : 0.058f;
        m.body.Append(MeshKit::Box({0.42f, 2.0f * r + 0.05f, 0.06f}, 0.025f, kBlack),
                      At(x, tailY, z + 0.02f));
        m.lamps.Append(Disc(r, 0.03f, red), Place({x + side * 0.1f, tailY, z - 0.01f}, {0, 90, 0}));
        m.brakeLamps.Append(Disc(r, 0.03f, white),
                            Place({x - side * 0.1f, tailY, z - 0.012f}, {0, 90, 0}));
        m.tailLights[i] = {x - side * 0.1f, tailY, z - 0.05f};
        break;
      }
      case T::Triple:
        // Three upright bars a side in a chrome frame; the middle one is the brake lamp.
        m.body.Append(MeshKit::Box({0.52f, 0.17f, 0.05f}, 0.02f, kChrome), At(x, tailY, z + 0.02f));
        for (int k = -1; k <= 1; ++k) {
          MeshData bar = MeshKit::Box({0.13f, 0.12f, 0.03f}, 0.01f, k == 0 ? white : red);
          glm::mat4 at = At(x + 0.16f * static_cast<float>(k), tailY, z - 0.012f);
          (k == 0 ? m.brakeLamps : m.lamps).Append(bar, at);
        }
        m.tailLights[i] = {x, tailY, z - 0.05f};
        break;
      case T::Slit:
        // A thin slit at each corner with an upright return, a brake lamp under it.
        x = side * w * 0.33f;
        m.body.Append(MeshKit::Box({0.42f, 0.13f, 0.05f}, 0.015f, kBlack),
                      At(x, tailY - 0.005f, z + 0.015f));
        m.lamps.Append(MeshKit::Box({0.36f, 0.036f, 0.03f}, 0.0f, red),
                       At(x, tailY + 0.025f, z - 0.01f));
        m.lamps.Append(MeshKit::Box({0.03f, 0.09f, 0.03f}, 0.0f, red),
                       At(x + side * 0.19f, tailY - 0.01f, z - 0.01f));
        m.brakeLamps.Append(MeshKit::Box({0.24f, 0.05f, 0.03f}, 0.0f, white),
                            At(x - side * 0.06f, tailY - 0.035f, z - 0.012f));
        m.tailLights[i] = {x - side * 0.06f, tailY - 0.035f, z - 0.05f};
        break;
    }
  }
}

void AddNoseAndTail(SportsCarMeshes& m, const VehicleShape& s, const std::vector<vec2>& outline) {
  MeshData& body = m.body;
  const float floorY = s.body[0].y;
  const float w = s.width;
  // Grille and splitter.
  float grilleY = floorY + 0.16f;
  float noseZ = EndZAt(outline, grilleY, true);
  body.Append(MeshKit::Box({w * 0.46f, 0.13f, 0.05f}, 0.02f, kBlack),
              At(0, grilleY, noseZ - 0.005f));
  body.Append(MeshKit::Box({w * 0.46f, 0.012f, 0.052f}, 0.0f, kChrome),
              At(0, grilleY + 0.04f, noseZ - 0.003f));
  body.Append(MeshKit::Box({w * 0.94f, 0.03f, 0.2f}, 0.01f, kBlack),
              At(0, floorY + 0.015f, EndZAt(outline, floorY + 0.02f, true) - 0.05f));
  if (s.chromeBumpers) {
    // Full-width chrome blades at both ends, as cars of the sixties wore them.
    float y = floorY + 0.1f;
    body.Append(MeshKit::Box({w * 1.0f, 0.07f, 0.1f}, 0.02f, kChrome),
                At(0, y, EndZAt(outline, y, true)));
    body.Append(MeshKit::Box({w * 1.0f, 0.07f, 0.1f}, 0.02f, kChrome),
                At(0, y, EndZAt(outline, y, false)));
  }
  AddHeadlamps(m, s, outline);
  AddTailLamps(m, s, outline);
  // Diffuser and exhausts.
  float rearZ = EndZAt(outline, floorY + 0.06f, false);
  body.Append(MeshKit::Box({w * 0.78f, 0.1f, 0.2f}, 0.02f, kBlack),
              At(0, floorY + 0.04f, rearZ + 0.06f));
  for (int fin = -2; fin <= 2; ++fin)
    body.Append(MeshKit::Box({0.015f, 0.1f, 0.18f}, 0.0f, kSatin),
                At(static_cast<float>(fin) * w * 0.12f, floorY + 0.02f, rearZ + 0.02f));
  std::vector<float> pipes = s.centrePipes ? std::vector<float>{-0.12f, -0.04f, 0.04f, 0.12f}
                                           : std::vector<float>{-w * 0.3f, w * 0.3f};
  for (float x : pipes) {
    engine::render::CylinderDesc pipe{
        .radius = 0.04f, .width = 0.16f, .segments = 10, .tread = kChrome, .sidewall = kBlack};
    body.Append(MeshKit::Cylinder(pipe), Place({x, floorY + 0.07f, rearZ - 0.02f}, {0, 90, 0}));
  }
}

void AddAero(MeshData& body, MeshData& wing, const VehicleShape& s,
             const std::vector<vec2>& outline) {
  const float w = s.width;
  float tailZ = s.body[0].x;
  if (s.spoiler == VehicleShape::Spoiler::Ducktail) {
    float z = tailZ + 0.12f;
    float y = TopYAt(outline, z + 0.1f);
    body.Append(Slab({{z - 0.06f, y - 0.02f}, {z + 0.3f, y - 0.01f}, {z - 0.04f, y + 0.07f}},
                     w * 0.86f, Paint()));
  } else if (s.spoiler == VehicleShape::Spoiler::Wing) {
    float z = tailZ + 0.3f;
    float y = TopYAt(outline, z);
    for (float x : {-w * 0.3f, w * 0.3f})
      wing.Append(MeshKit::Box({0.04f, 0.2f, 0.12f}, 0.0f, kBlack), At(x, y + 0.1f, z));
    wing.Append(Slab({{z - 0.2f, y + 0.2f},
                      {z + 0.14f, y + 0.22f},
                      {z + 0.12f, y + 0.25f},
                      {z - 0.2f, y + 0.24f}},
                     w * 0.92f, Paint()));
    for (float x : {-w * 0.46f, w * 0.46f})
      wing.Append(MeshKit::Box({0.015f, 0.12f, 0.4f}, 0.0f, kBlack), At(x, y + 0.22f, z - 0.03f));
  }
  if (s.bonnetScoop) {
    float z = s.cabin[0].x + 0.55f;
    float y = TopYAt(outline, z);
    body.Append(Slab({{z - 0.35f, y - 0.01f},
                      {z + 0.3f, y - 0.02f},
                      {z + 0.25f, y + 0.07f},
                      {z - 0.3f, y + 0.08f}},
                     0.5f, Paint()));
    body.Append(MeshKit::Box({0.42f, 0.05f, 0.03f}, 0.0f, kBlack), At(0, y + 0.04f, z + 0.28f));
  }
  if (s.engineLouvres) {
    // Slats over the engine behind the cabin.
    for (float z = s.cabin[3].x - 0.06f; z > s.body[0].x + 0.42f; z -= 0.11f)
      body.Append(MeshKit::Box({w * 0.56f, 0.025f, 0.045f}, 0.0f, kBlack),
                  At(0, TopYAt(outline, z) + 0.008f, z));
  }
  if (s.roofScoop) {
    // A low intake over the rear of the roof, its mouth facing forwards, feeding the engine.
    const auto& c = s.cabin;
    float front = c[1].x + 0.3f * (c[2].x - c[1].x);
    float rear = c[2].x - 0.05f;
    float y = std::max(c[1].y, c[2].y) + 0.02f;
    body.Append(
        Slab({{rear, y}, {front, y}, {front, y + 0.085f}, {rear, y + 0.04f}}, 0.34f, Paint()));
    body.Append(MeshKit::Box({0.28f, 0.055f, 0.02f}, 0.0f, kBlack),
                At(0, y + 0.04f, front + 0.005f));
  }
}

// Wide-body arch lips standing out of the sides round both wheels.
void AddFlares(MeshData& body, const VehicleShape& s, float rearZ, float frontZ) {
  const float floorY = s.body[0].y;
  const float r = s.wheelRadius;
  const float inner = r + kArchClearance - 0.02f;
  const float outer = inner + 0.1f;
  const float start = std::asin(std::clamp((floorY - r) / outer, -1.0f, 1.0f));
  for (float wz : {rearZ, frontZ}) {
    std::vector<vec2> band;
    for (int k = 0; k <= kArchSegments; ++k) {
      float a = start + (glm::pi<float>() - 2.0f * start) * static_cast<float>(k) / kArchSegments;
      band.push_back({wz + outer * std::cos(a), r + outer * std::sin(a)});
    }
    for (int k = kArchSegments; k >= 0; --k) {
      float a = start + (glm::pi<float>() - 2.0f * start) * static_cast<float>(k) / kArchSegments;
      band.push_back({wz + inner * std::cos(a), r + std::max(inner * std::sin(a), floorY - r)});
    }
    for (float side : {-1.0f, 1.0f})
      body.Append(Slab(band, 0.1f, Paint()), At(side * (s.width * 0.5f + 0.02f), 0, 0));
  }
}

MeshData Interior(const VehicleShape& s, float rearZ) {
  MeshData in;
  const auto& c = s.cabin;
  const float scale = s.width / 1.9f;
  const float beltY = 0.5f * (c[0].y + c[3].y);
  const float roofY = std::min(c[1].y, c[2].y);
  const SurfaceColour leather = Solid(0.07f, 0.07f, 0.075f);
  const SurfaceColour accent = Solid(s.cabinAccent.r, s.cabinAccent.g, s.cabinAccent.b);
  // Dashboard under the windscreen, with the binnacle in front of the driver.
  float dashZ = c[0].x - 0.2f;
  in.Append(MeshKit::Box({s.width * 0.84f, 0.12f, 0.3f}, 0.03f, Solid(0.05f, 0.05f, 0.055f)),
            At(0, beltY - 0.01f, dashZ));
  in.Append(MeshKit::Box({0.34f, 0.07f, 0.12f}, 0.02f, kBlack),
            At(-0.36f * scale, beltY + 0.07f, dashZ - 0.05f));
  // Steering wheel, tilted towards the driver.
  engine::render::CylinderDesc wheel{.radius = 0.16f,
                                     .width = 0.03f,
                                     .segments = 14,
                                     .tread = Solid(0.04f, 0.04f, 0.04f),
                                     .sidewall = Solid(0.1f, 0.1f, 0.11f)};
  in.Append(MeshKit::Cylinder(wheel),
            Place({-0.36f * scale, beltY + 0.1f, dashZ - 0.28f}, {-25.0f, 90.0f, 0.0f}));
  // Two bucket seats, their centres in the accent colour, and the console between them.
  float seatZ = c[1].x + 0.45f * (c[2].x - c[1].x);
  float backTop = roofY - 0.09f;
  float backH = backTop - (beltY - 0.3f);
  for (float x : {-0.36f * scale, 0.36f * scale}) {
    in.Append(MeshKit::Box({0.44f, backH, 0.12f}, 0.04f, leather),
              Place({x, backTop - 0.5f * backH, seatZ}, {-12.0f, 0.0f, 0.0f}));
    in.Append(MeshKit::Box({0.16f, backH - 0.1f, 0.125f}, 0.02f, accent),
              Place({x, backTop - 0.5f * backH - 0.02f, seatZ - 0.005f}, {-12.0f, 0.0f, 0.0f}));
    in.Append(MeshKit::Box({0.44f, 0.12f, 0.46f}, 0.04f, leather),
              At(x, beltY - 0.2f, seatZ + 0.28f));
  }
  in.Append(MeshKit::Box({0.18f, 0.16f, 0.7f}, 0.03f, kBlack), At(0, beltY - 0.12f, seatZ + 0.45f));
  // Gauges in the binnacle and a screen in the middle of the dashboard.
  for (float dx : {-0.07f, 0.07f})
    in.Append(Disc(0.045f, 0.01f, Solid(0.75f, 0.78f, 0.8f)),
              Place({-0.36f * scale + dx, beltY + 0.075f, dashZ - 0.115f}, {0, 90, 0}));
  in.Append(MeshKit::Box({0.24f, 0.14f, 0.02f}, 0.0f, Solid(0.12f, 0.22f, 0.32f)),
            Place({0, beltY + 0.09f, dashZ - 0.1f}, {-20.0f, 0, 0}));
  // Door cards along the inside of the sides, their tops in the accent colour; they end ahead
  // of the rear wheel's arch.
  float cardFront = c[0].x - 0.05f;
  float cardRear = std::max(c[3].x + 0.1f, rearZ + s.wheelRadius + kArchClearance + 0.05f);
  for (float side : {-1.0f, 1.0f}) {
    float x = side * (s.width * 0.45f - 0.05f);
    float mid = 0.5f * (cardFront + cardRear);
    in.Append(MeshKit::Box({0.06f, 0.3f, cardFront - cardRear}, 0.01f, leather),
              At(x, beltY - 0.16f, mid));
    in.Append(MeshKit::Box({0.065f, 0.03f, cardFront - cardRear}, 0.0f, accent),
              At(x, beltY - 0.02f, mid));
  }
  // Parcel shelf behind the seats.
  in.Append(MeshKit::Box({s.width * 0.84f, 0.05f, 0.4f}, 0.0f, kBlack),
            At(0, beltY - 0.02f, c[3].x + 0.25f));
  return in;
}

// How the car's slab sides are rounded.
BodyForm FormOf(const VehicleShape& s, float rearZ, float frontZ,
                const std::vector<vec2>& outline) {
  const auto& c = s.cabin;
  BodyForm f;
  f.floorY = s.body[0].y;
  f.beltY = 0.5f * (c[0].y + c[3].y);
  f.roofY = std::max(c[1].y, c[2].y) + 0.04f;
  f.cabinFrontZ = c[0].x;
  f.cabinRearZ = c[3].x;
  const float ra = s.wheelRadius + kArchClearance;
  f.noseStartZ = frontZ + ra;
  f.tailStartZ = rearZ - ra;
  f.noseZ = f.tailZ = 0.0f;
  for (const vec2& p : outline) {
    f.noseZ = std::max(f.noseZ, p.x);
    f.tailZ = std::min(f.tailZ, p.x);
  }
  f.roofTaper = s.roofTaper;
  f.noseTaper = s.noseTaper;
  f.tailTaper = s.tailTaper;
  f.sillTuck = s.sillTuck;
  return f;
}

}  // namespace

SportsCarMeshes BuildSportsCar(const VehicleShape& s, float rearAxleZ, float frontAxleZ) {
  SportsCarMeshes m;
  ExtrusionDesc shell = ArchedBody(s, rearAxleZ, frontAxleZ);
  m.body.Append(MeshKit::Extrusion(shell));
  AddRoofAndPillars(m.body, s);
  AddSideDetails(m.body, s, rearAxleZ, frontAxleZ);
  if (s.flaredArches) AddFlares(m.body, s, rearAxleZ, frontAxleZ);
  AddNoseAndTail(m, s, shell.outline);
  MeshData wing;
  AddAero(m.body, wing, s, shell.outline);
  // The glasshouse, a little narrower than the body; a targa has its windscreen only.
  const float glassW = s.width * 0.9f;
  const SurfaceColour tint = Solid(0.32f, 0.4f, 0.48f);
  if (s.openTop)
    m.glass = Slab(Strip(s.cabin[0], s.cabin[1], 0.02f), glassW, tint);
  else
    m.glass = Slab(s.cabin, glassW, tint);
  m.interior = Interior(s, rearAxleZ);
  // Round every part the same way, so what sits on a surface stays on it.
  const BodyForm form = FormOf(s, rearAxleZ, frontAxleZ, shell.outline);
  for (MeshData* part : {&m.body, &m.glass, &m.interior, &m.lamps, &m.brakeLamps})
    Sculpt(*part, form);
  for (glm::vec3* p : {&m.headlights[0], &m.headlights[1], &m.tailLights[0], &m.tailLights[1]})
    p->x *= form.Scale(p->y, p->z);
  m.body.Append(wing);
  return m;
}

}  // namespace content
