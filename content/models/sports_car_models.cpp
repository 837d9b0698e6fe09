#include "content/models/sports_car_models.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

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
  // The roof panel over the glass.
  vec2 up(0.0f, 0.035f);
  body.Append(Slab({c[1] + vec2(0.03f, -0.01f), c[2] + vec2(-0.03f, -0.01f), c[2] + up, c[1] + up},
                   glassW + 0.03f, Paint()));
  float beltY = 0.5f * (c[0].y + c[3].y);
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
    float creaseY = floorY + 0.55f * (beltY - floorY);
    body.Append(MeshKit::Box({0.012f, 0.014f, (frontZ - rearZ) * 0.9f}, 0.0f, kSatin),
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
    if (s.sideIntakes) {
      float iz = rearZ + ra + 0.28f;
      body.Append(MeshKit::Box({0.02f, 0.16f, 0.42f}, 0.02f, kBlack), At(x, floorY + 0.28f, iz));
    }
  }
}

void AddNoseAndTail(MeshData& body, MeshData& lamps, const VehicleShape& s,
                    const std::vector<vec2>& outline) {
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
  // Headlamp clusters: a dark housing, a bright lens and a light strip under it.
  float lampY = floorY + s.headlampHeight;
  float lampZ = EndZAt(outline, lampY, true);
  for (float side : {-1.0f, 1.0f}) {
    float x = side * w * 0.31f;
    body.Append(MeshKit::Box({0.42f, 0.11f, 0.08f}, 0.02f, kBlack), At(x, lampY, lampZ - 0.03f));
    lamps.Append(MeshKit::Box({0.3f, 0.06f, 0.04f}, 0.01f, Solid(1.0f, 0.97f, 0.88f)),
                 At(x - side * 0.03f, lampY + 0.01f, lampZ + 0.005f));
    lamps.Append(MeshKit::Box({0.34f, 0.014f, 0.03f}, 0.0f, Solid(0.75f, 0.88f, 1.0f)),
                 At(x, lampY - 0.04f, lampZ + 0.005f));
  }
  // Tail: lamps, diffuser, exhausts.
  float tailY = floorY + s.taillampHeight;
  float tailZ = EndZAt(outline, tailY, false);
  const SurfaceColour red = Solid(0.95f, 0.06f, 0.04f);
  for (float side : {-1.0f, 1.0f}) {
    float x = side * w * 0.31f;
    body.Append(MeshKit::Box({0.46f, 0.12f, 0.06f}, 0.02f, kBlack), At(x, tailY, tailZ + 0.02f));
    if (s.roundTailLamps) {
      for (float dx : {-0.1f, 0.1f}) {
        engine::render::CylinderDesc lamp{
            .radius = 0.055f, .width = 0.04f, .segments = 10, .tread = red, .sidewall = red};
        lamps.Append(MeshKit::Cylinder(lamp),
                     Place({x + side * dx, tailY + 0.015f, tailZ - 0.012f}, {0, 90, 0}));
      }
    } else {
      lamps.Append(MeshKit::Box({0.4f, 0.045f, 0.03f}, 0.0f, red),
                   At(x, tailY + 0.03f, tailZ - 0.012f));
    }
  }
  // A light bar across the tail joins the lamps.
  lamps.Append(MeshKit::Box({w * 0.3f, 0.012f, 0.02f}, 0.0f, Solid(0.7f, 0.04f, 0.03f)),
               At(0, tailY + 0.03f, tailZ - 0.01f));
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

void AddAero(MeshData& body, const VehicleShape& s, const std::vector<vec2>& outline) {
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
      body.Append(MeshKit::Box({0.04f, 0.2f, 0.12f}, 0.0f, kBlack), At(x, y + 0.1f, z));
    body.Append(Slab({{z - 0.2f, y + 0.2f},
                      {z + 0.14f, y + 0.22f},
                      {z + 0.12f, y + 0.25f},
                      {z - 0.2f, y + 0.24f}},
                     w * 0.92f, Paint()));
    for (float x : {-w * 0.46f, w * 0.46f})
      body.Append(MeshKit::Box({0.015f, 0.12f, 0.4f}, 0.0f, kBlack), At(x, y + 0.22f, z - 0.03f));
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
}

MeshData Interior(const VehicleShape& s) {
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
  // Parcel shelf behind the seats.
  in.Append(MeshKit::Box({s.width * 0.84f, 0.05f, 0.4f}, 0.0f, kBlack),
            At(0, beltY - 0.02f, c[3].x + 0.25f));
  return in;
}

}  // namespace

SportsCarMeshes BuildSportsCar(const VehicleShape& s, float rearAxleZ, float frontAxleZ) {
  SportsCarMeshes m;
  ExtrusionDesc shell = ArchedBody(s, rearAxleZ, frontAxleZ);
  m.body.Append(MeshKit::Extrusion(shell));
  AddRoofAndPillars(m.body, s);
  AddSideDetails(m.body, s, rearAxleZ, frontAxleZ);
  AddNoseAndTail(m.body, m.lamps, s, shell.outline);
  AddAero(m.body, s, shell.outline);
  // The glasshouse, a little narrower than the body.
  m.glass = Slab(s.cabin, s.width * 0.9f, Solid(0.32f, 0.4f, 0.48f));
  m.interior = Interior(s);
  return m;
}

}  // namespace content
