// Particles, trails, halos, colour lookups and materials: the CPU side of the frame's effects.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/render/color_lookup.h"
#include "engine/render/effect_geometry.h"
#include "engine/render/material.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/quality_settings.h"

namespace engine::render::testing {
namespace {

// With no jitter and no spread, birth times, speed and direction are exact, so the tests can
// predict counts and positions. Rate times lifetime gives 100 * 0.5 = 50 alive, far below the cap
// of 1000.
ParticleSettings Flame() {
  ParticleSettings s;
  s.rate = 100.0f;
  s.lifetime = 0.5f;
  s.lifetimeJitter = 0.0f;
  s.speed = 4.0f;
  s.speedJitter = 0.0f;
  s.spread = 0.0f;
  s.direction = {0, 0, -1};
  s.maxParticles = 1000;
  return s;
}

TEST(ParticleEmitter, EmitsAtItsRateAndLetsParticlesDie) {
  ParticleEmitter e(Flame());
  for (int i = 0; i < 10; ++i) e.Simulate(0.02f);  // 0.2 s at 100 per second
  // At 0.2 s no particle has reached its 0.5 s lifetime yet, so this counts births alone.
  EXPECT_EQ(e.Particles().size(), 20u);
  for (int i = 0; i < 40; ++i) e.Simulate(0.02f);  // steady state: lifetime * rate alive
  // The clock is now at 1.0 s, twice the lifetime, so deaths balance births. The margin of 2
  // covers births and deaths that land on either side of a step.
  EXPECT_NEAR(static_cast<float>(e.Particles().size()), 50.0f, 2.0f);
  e.SetEmitting(false);
  // 30 steps are 0.6 s, longer than the 0.5 s lifetime, so even the youngest particle must expire
  // once births stop.
  for (int i = 0; i < 30; ++i) e.Simulate(0.02f);
  EXPECT_TRUE(e.Particles().empty());
}

TEST(ParticleEmitter, ParticlesMoveAlongTheRotatedDirectionUnderGravity) {
  ParticleSettings s = Flame();
  s.gravity = {0, -10, 0};
  ParticleEmitter e(s);
  // +90 degrees about y turns the emitter's -z towards -x.
  e.SetPose({0, 1, 100}, glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
  // Emitted by hand before the step, so that the front particle lives through the whole 0.1 s.
  e.Emit(1);
  e.Simulate(0.1f);
  e.SetEmitting(false);
  const Particle& p = e.Particles().front();
  // The speed of 4 now points along -x, and gravity adds -10 * 0.1 = -1 to y. In 0.1 s the
  // particle covers 4 * 0.1 = 0.4 m in x and leaves z at 100. The height is left unchecked, since
  // it depends on whether gravity acts before or after the move.
  EXPECT_NEAR(p.velocity.x, -4.0f, 1e-4f);
  EXPECT_NEAR(p.velocity.y, -1.0f, 1e-4f);
  EXPECT_NEAR(p.position.x, -0.4f, 1e-4f);
  EXPECT_NEAR(p.position.z, 100.0f, 1e-4f);
}

TEST(ParticleEmitter, QualityScaleCutsRateAndCap) {
  ParticleSettings s = Flame();
  s.maxParticles = 40;
  // Ten seconds outlasts the 2 s simulated below, so nothing dies and only the cap can hold the
  // count down.
  s.lifetime = 10.0f;
  ParticleEmitter full(s), low(s);
  for (int i = 0; i < 100; ++i) {
    full.Simulate(0.02f, 1.0f);
    low.Simulate(0.02f, QualitySettings::ForLevel(0).particleScale);
  }
  // 2 s at 100 per second would give 200 particles, but the cap stops at 40. The lowest level must
  // scale that cap as well as the rate: a quarter of 40 is 10.
  EXPECT_EQ(full.Particles().size(), 40u);
  EXPECT_EQ(low.Particles().size(), 10u);
}

TEST(ParticleEmitter, ColourAndSizeFollowTheParticlesLife) {
  ParticleSettings s = Flame();
  s.startColour = {1, 0.5f, 0, 1};
  s.endColour = {1, 0, 0, 0};
  s.startSize = 1.0f;
  s.endSize = 0.0f;
  ParticleEmitter e(s);
  Particle p;
  p.lifetime = 2.0f;
  // Age over lifetime is 0.5 / 2 = 0.25, so each value lies a quarter of the way from start to
  // end: green 0.5 to 0 gives 0.375, alpha and size 1 to 0 give 0.75. Setting the fields by hand
  // avoids any simulation.
  p.age = 0.5f;
  EXPECT_FLOAT_EQ(e.ColourOf(p).g, 0.375f);
  EXPECT_FLOAT_EQ(e.ColourOf(p).a, 0.75f);
  EXPECT_FLOAT_EQ(e.SizeOf(p), 0.75f);
}

TEST(ParticleEmitter, BadFrameTimesChangeNothing) {
  ParticleEmitter e(Flame());
  e.Simulate(-1.0f);
  // NaN compares false with everything, so a plain test for a negative step would let it through.
  e.Simulate(std::nanf(""));
  EXPECT_TRUE(e.Particles().empty());
}

TEST(EffectGeometry, GroundTrailIsARibbonOfItsWidthOnTheRoad) {
  Trail t;
  // Each point holds a position, a width and a strength that scales alpha. The middle two share a
  // position, so the segment between them has no direction of its own.
  t.points = {{{0, 0, 100}, 0.3f, 1.0f},
              {{0, 0, 101}, 0.3f, 0.5f},
              {{0, 0, 101}, 0.3f, 0.5f},
              {{0.5f, 0, 102}, 0.3f, 0.0f}};
  std::vector<TrailVertex> v;
  std::vector<uint32_t> idx;
  EffectGeometry::AppendTrail(t, {0, 1, 100}, v, idx);
  // Two vertices per point give 8, and three segments of two triangles give 18 indices, the
  // zero-length segment included.
  ASSERT_EQ(v.size(), 8u);
  EXPECT_EQ(idx.size(), 18u);
  EXPECT_NEAR(glm::length(v[1].position - v[0].position), 0.3f, 1e-5f);
  EXPECT_NEAR(v[0].position.y, -1.0f + t.lift, 1e-5f) << "camera-relative and lifted";
  EXPECT_NEAR(v[0].position.z, 0.0f, 1e-5f);
  // Vertices 2 and 3 belong to the second point, whose strength is 0.5.
  EXPECT_FLOAT_EQ(v[2].colour.a, t.colour.a * 0.5f);
  for (const auto& p : v)
    EXPECT_FALSE(std::isnan(p.position.x)) << "repeated points keep a direction";
  // One point makes no ribbon.
  Trail single;
  single.points = {{{0, 0, 0}, 0.3f, 1.0f}};
  // The buffers still hold the first ribbon, so an unchanged count of 8 shows that nothing was
  // appended.
  EffectGeometry::AppendTrail(single, {}, v, idx);
  EXPECT_EQ(v.size(), 8u);
}

TEST(EffectGeometry, GlowOnlyLightsShowAsHalosAndFogHidesThem) {
  // The eye sits at the origin, so each lamp's z is its distance. At 50 the fog has not begun, at
  // 150 it is halfway and leaves (200 - 150) / (200 - 100) = 0.5, and at 250 it hides the lamp,
  // which then gets no sprite at all.
  Fog fog;
  fog.start = 100.0f;
  fog.end = 200.0f;
  Light brake;
  brake.glowOnly = true;
  brake.colour = {1, 0, 0};
  brake.position = {0, 0, 50};
  Light street = brake;
  street.glowOnly = false;  // lights the road, no halo asked for
  Light misty = brake;
  misty.position = {0, 0, 150};
  Light gone = brake;
  gone.position = {0, 0, 250};
  std::vector<Sprite> sprites;
  EffectGeometry::AppendHalos({brake, street, misty, gone}, {0, 0, 0}, fog, sprites);
  ASSERT_EQ(sprites.size(), 2u);
  // Sprites keep the order of the lights: brake first, then misty.
  EXPECT_FLOAT_EQ(sprites[0].colour.a, 1.0f);
  EXPECT_FLOAT_EQ(sprites[1].colour.a, 0.5f);
  EXPECT_FLOAT_EQ(sprites[0].centre.w, brake.haloSize);
}

// A headlight seen from behind its car shows no glare; from in front, in its beam, it does.
TEST(EffectGeometry, SpotLightHalosShowOnlyInsideTheirBeam) {
  Light head;
  head.type = LightType::Spot;
  head.halo = true;
  head.spotAngle = 60.0f;
  head.position = {0, 0.5f, 10};
  head.direction = {0, 0, 1};
  const Fog clear{false};
  struct Case {
    glm::vec3 eye;
    bool seen;
  };
  // The lamp at z = 10 shines towards +z. The first eye is behind it; the second is 20 m ahead and
  // 1.5 m higher, about 4 degrees off the axis; the third is 2 m ahead but 40 m aside, about 87
  // degrees off.
  for (const Case& c : {Case{{0, 2, 0}, false}, Case{{0, 2, 30}, true}, Case{{40, 2, 12}, false}}) {
    std::vector<Sprite> sprites;
    EffectGeometry::AppendHalos({head}, c.eye, clear, sprites);
    EXPECT_EQ(sprites.size(), c.seen ? 1u : 0u) << c.eye.x << " " << c.eye.z;
  }
}

// A wet road mirrors a lamp as a streak starting where the eye's ray to the lamp's mirror image
// meets the road and running towards the eye; a dry road, or a lamp under the road, shows none.
TEST(EffectGeometry, WetRoadReflectsLampsAsStreaksTowardsTheEye) {
  Light lamp;
  lamp.glowOnly = true;
  lamp.colour = {1, 0.8f, 0.5f};
  lamp.position = {0, 1.0f, 20};  // a metre up, 20 m ahead of an eye 3 m up
  const glm::vec3 eye(0, 3, 0);
  const Fog clear{false};
  std::vector<TrailVertex> v;
  std::vector<uint32_t> idx;
  EffectGeometry::AppendReflections({lamp}, eye, clear, WetRoad{}, v, idx);
  EXPECT_TRUE(v.empty()) << "dry road";
  WetRoad wet{1.0f, 0.0f, 5.0f};
  Light buried = lamp;
  buried.position.y = -1.0f;
  EffectGeometry::AppendReflections({lamp, buried}, eye, clear, wet, v, idx);
  // The buried lamp adds nothing, so all 8 vertices, two per point, come from the lamp above the
  // road.
  ASSERT_EQ(v.size(), 8u) << "one ribbon of four points";
  // The extremes start beyond any expected position, so the first vertex replaces both. If every
  // vertex were transparent, brightestZ would stay 0 and fail the check for 15 below.
  float nearest = 1e9f, farthest = -1e9f, brightest = 0.0f, brightestZ = 0.0f;
  for (const TrailVertex& p : v) {
    EXPECT_NEAR(p.position.y, -3.0f + 0.03f, 1e-4f) << "on the road, camera-relative";
    nearest = std::min(nearest, p.position.z);
    farthest = std::max(farthest, p.position.z);
    if (p.colour.a > brightest) {
      brightest = p.colour.a;
      brightestZ = p.position.z;
    }
  }
  // The mirror image is 4 m under the eye's 3 m: the ray meets the road at 3/4 of 20 m, the
  // brightest point; the streak smears out from there, not past the lamp's foot.
  EXPECT_NEAR(brightestZ, 15.0f, 0.05f);
  // The eye is at z = 0, so these camera-relative values are also distances ahead of it, with the
  // lamp's foot at 20.
  EXPECT_GT(farthest, 15.5f);
  EXPECT_LE(farthest, 20.0f);
  EXPECT_LT(nearest, 15.0f - 2.0f) << "runs towards the eye";
  EXPECT_GT(nearest, 0.0f) << "but never past it";
}

TEST(ColorLookup, IdentityKeepsAndGrayscaleRemovesColour) {
  const ColorLookup id = ColorLookup::Identity(16);
  const ColorLookup grey = ColorLookup::Grayscale(16);
  // On 16 even steps from 0 to 1, a green of 0.7 falls at 0.7 * 15 = 10.5, halfway between
  // entries, so the nearest entry alone would be off by 0.03. Zero and one test both ends of the
  // table, where no further entry exists to blend with.
  for (const glm::vec3 c :
       {glm::vec3(1, 0, 0), glm::vec3(0.2f, 0.7f, 0.4f), glm::vec3(0.0f), glm::vec3(1.0f)}) {
    const glm::vec3 same = id.Apply(c);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(same[i], c[i], 1.0f / 255.0f + 1e-4f);
    const glm::vec3 g = grey.Apply(c);
    EXPECT_NEAR(g.r, g.g, 1e-6f);
    EXPECT_NEAR(g.g, g.b, 1e-6f);
    // These are the Rec. 709 luminance weights: pure red becomes 0.2126, and (0.2, 0.7, 0.4) about
    // 0.572.
    EXPECT_NEAR(g.r, glm::dot(c, glm::vec3(0.2126f, 0.7152f, 0.0722f)), 0.02f);
  }
  EXPECT_EQ(grey.Rgb().size(), 16u * 16 * 16 * 3);
}

TEST(Material, EmissionAndOtherPropertiesByName) {
  Material m;
  EXPECT_TRUE(m.SetColour("_EmissionColor", {1, 0.2f, 0, 1}));
  EXPECT_EQ(m.emissionColour, glm::vec4(1, 0.2f, 0, 1));
  EXPECT_TRUE(m.SetColour("_Color", {0, 0, 1, 1}));
  EXPECT_EQ(m.baseColour, glm::vec4(0, 0, 1, 1));
  EXPECT_TRUE(m.SetFloat("_Shininess", 80.0f));
  EXPECT_EQ(m.shininess, 80.0f);
  glm::vec4 out;
  ASSERT_TRUE(m.GetColour("_EmissionColor", out));
  EXPECT_EQ(out, m.emissionColour);
  // Copied before the rejected calls, to show that an unknown name leaves the emission colour as
  // it was.
  const Material before = m;
  EXPECT_FALSE(m.SetColour("_EmissionColour", {1, 1, 1, 1})) << "names are exact";
  EXPECT_FALSE(m.SetFloat("_Glossy", 1.0f));
  EXPECT_EQ(m.emissionColour, before.emissionColour);
}

TEST(QualitySettings, LevelsClampAndRiseInCost) {
  // Levels run from 0 to 2, and a request outside that range takes the nearest end.
  EXPECT_EQ(QualitySettings::ForLevel(-3).level, 0);
  EXPECT_EQ(QualitySettings::ForLevel(9).level, 2);
  const auto low = QualitySettings::ForLevel(0), mid = QualitySettings::ForLevel(1),
             high = QualitySettings::ForLevel(2);
  EXPECT_FALSE(low.shadows);
  EXPECT_TRUE(high.shadows);
  // Either technique counts as anti-aliasing, and one sample per pixel counts as none.
  EXPECT_FALSE(low.fxaa || low.msaaSamples > 1) << "low draws without anti-aliasing";
  EXPECT_TRUE(mid.fxaa || mid.msaaSamples > 1);
  EXPECT_TRUE(high.fxaa || high.msaaSamples > 1);
  EXPECT_LT(low.maxLights, mid.maxLights);
  // The light limit may be equal at the two upper levels, while the particle scale must rise at
  // both steps.
  EXPECT_LE(mid.maxLights, high.maxLights);
  EXPECT_LT(low.particleScale, mid.particleScale);
  EXPECT_LT(mid.particleScale, high.particleScale);
}

}  // namespace
}  // namespace engine::render::testing
