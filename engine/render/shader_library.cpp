/*
 * Holds the renderer's GLSL as text and hands it out as ready-made variants. A variant is a vertex
 * body, a fragment body and a set of #define lines; Compose puts the dialect's header, the defines
 * and any shared block in front of a body to make one compilable stage. Both stages of a variant
 * must be composed with the same defines, because these decide which values pass between them. The
 * lookups return references to constants that live as long as the program, while All copies every
 * variant into one list. Features are chosen by picking a variant, with only the unlit and fog
 * switches left as uniforms in the lit shaders.
 */
#include "engine/render/shader_library.h"

namespace engine::render {
namespace {

// Lighting is done in world axes with the camera at the origin ("camera-relative"), so far down
// the road every value the GPU sees stays small.
// The lighting both stages of the lit shader share: the per-pixel program works out the sun (with
// its shadow) in the fragment stage and the lamps in the vertex stage, the per-vertex one
// (VERTEX_LIT, the lowest quality) all of it in the vertex stage, where a software renderer pays
// for it per vertex instead of per pixel. NO_LIGHTS leaves the light
// loop out for surfaces no light reaches: a software renderer runs a loop's body at least once
// even when its count is zero.
constexpr std::string_view kLitCommon = R"(
#ifdef VERTEX_LIT
#define MAX_LIGHTS 4
#else
#define MAX_LIGHTS 16
#endif
uniform vec4 u_baseColour;
uniform vec3 u_emission;
uniform vec3 u_specular;
uniform float u_shininess;
uniform int u_unlit;

uniform vec3 u_sunDirection;     // towards the sun
uniform vec3 u_sunColour;        // colour * intensity
uniform vec3 u_ambientSky;
uniform vec3 u_ambientGround;

#ifndef NO_LIGHTS
uniform int u_lightCount;
uniform vec4 u_lightPosition[MAX_LIGHTS];   // xyz camera-relative, w = range
uniform vec4 u_lightDirection[MAX_LIGHTS];  // xyz spot direction, w = 1 spot / 0 point
uniform vec4 u_lightColour[MAX_LIGHTS];     // rgb colour * intensity, w = cos(half cone)
#endif

uniform int u_fogEnabled;
uniform vec3 u_fogColour;
uniform vec2 u_fogRange;                    // start, end

// The sky's ambient light on a surface facing `n`.
vec3 Ambient(vec3 n) { return mix(u_ambientGround, u_ambientSky, n.y * 0.5 + 0.5); }

// The sun's light on a surface facing `n`, unshadowed.
vec3 SunDiffuse(vec3 n) {
  // A little wrap keeps the shaded side of a low-poly body from going flat black.
  return u_sunColour * max(dot(n, u_sunDirection) * 0.85 + 0.15, 0.0);
}

#ifndef MATTE
// The sun's highlight (before the material's specular colour) on a surface at `position`
// (camera-relative) facing `n`, unshadowed.
vec3 SunSpecular(vec3 n, vec3 position) {
  vec3 h = normalize(u_sunDirection + normalize(-position));
  return u_sunColour * pow(max(dot(n, h), 0.0), u_shininess) * step(0.0, dot(n, u_sunDirection));
}
#endif

#ifndef NO_LIGHTS
// The lamps' and headlights' light, added to `diffuse` and `specular`. Every quality sums it per
// vertex: the game's surfaces are flat-faced and the road is cut into short cells, so it shows
// the same as per pixel, and a software renderer would otherwise run the whole loop for every
// pixel of the road.
void LocalLighting(vec3 n, vec3 position, inout vec3 diffuse, inout vec3 specular) {
#ifndef MATTE
  vec3 toEye = normalize(-position);
#endif
  for (int i = 0; i < MAX_LIGHTS; ++i) {
    if (i >= u_lightCount) break;
    vec3 toLight = u_lightPosition[i].xyz - position;
    float dist = length(toLight);
    float range = u_lightPosition[i].w;
    if (dist >= range) continue;
    vec3 l = toLight / max(dist, 1e-4);
    float falloff = 1.0 - dist / range;
    falloff *= falloff;
    if (u_lightDirection[i].w > 0.5) {
      float cosAngle = dot(-l, u_lightDirection[i].xyz);
      float cosOuter = u_lightColour[i].w;
      falloff *= smoothstep(cosOuter, mix(cosOuter, 1.0, 0.25), cosAngle);
    }
    vec3 lc = u_lightColour[i].rgb * falloff;
    diffuse += lc * max(dot(n, l), 0.0);
#ifndef MATTE
    vec3 hl = normalize(l + toEye);
    specular += lc * pow(max(dot(n, hl), 0.0), u_shininess);
#endif
  }
}
#endif

float FogAmount(vec3 position) {
  if (u_fogEnabled == 0) return 0.0;
  return clamp((length(position) - u_fogRange.x) / max(u_fogRange.y - u_fogRange.x, 1e-3), 0.0, 1.0);
}
)";

// Lighting is done in world axes with the camera at the origin ("camera-relative"), so far down
// the road every value the GPU sees stays small.
constexpr std::string_view kLitVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec4 a_colour;
layout(location = 3) in vec2 a_uv;
layout(location = 4) in float a_paint;
layout(location = 5) in vec4 i_model0;
layout(location = 6) in vec4 i_model1;
layout(location = 7) in vec4 i_model2;
layout(location = 8) in vec4 i_model3;
layout(location = 9) in vec4 i_paint;
layout(location = 10) in vec3 i_normal0;
layout(location = 11) in vec3 i_normal1;
layout(location = 12) in vec3 i_normal2;

uniform mat4 u_viewProjection;   // camera rotation (with the z flip) and projection
uniform mat4 u_shadowMatrix;     // camera-relative world -> shadow map texture space

#ifdef VERTEX_LIT
#ifdef TEXTURED
out vec3 v_lit;     // albedo times the light falling on it
out vec3 v_added;   // highlights and emission
out float v_fog;
out float v_alpha;
#else
out vec4 v_colour;  // the finished colour, fogged
#endif
#else
out vec3 v_position;
out vec3 v_normal;
out vec4 v_colour;
#ifdef SHADOWS
out vec4 v_shadow;
#endif
out vec3 v_light;  // ambient and lamp light (and the sun's without shadows), before the albedo
#ifdef SHADOWS
out vec3 v_sun;  // the sun's light, before the albedo and the shadow
#endif
#if !defined(NO_LIGHTS) && !defined(MATTE)
out vec3 v_localSpecular;  // the lamps' highlights, before the material's specular colour
#endif
#endif
out vec2 v_uv;

void main() {
  mat4 model = mat4(i_model0, i_model1, i_model2, i_model3);
  vec4 world = model * vec4(a_position, 1.0);
  vec3 normal = mat3(i_normal0, i_normal1, i_normal2) * a_normal;
  vec4 colour = mix(a_colour, vec4(i_paint.rgb, a_colour.a), a_paint * i_paint.a);
  v_uv = a_uv;
  gl_Position = u_viewProjection * world;
#ifdef VERTEX_LIT
  vec4 albedo = colour * u_baseColour;
  vec3 light = vec3(1.0);
  vec3 added = u_emission;
  if (u_unlit == 0) {
    vec3 n = normalize(normal);
#ifdef MATTE
    vec3 specular = vec3(0.0);
#else
    vec3 specular = SunSpecular(n, world.xyz);
#endif
    light = Ambient(n) + SunDiffuse(n);
#ifndef NO_LIGHTS
    LocalLighting(n, world.xyz, light, specular);
#endif
#ifndef MATTE
    added += u_specular * specular;
#endif
  }
  float fog = FogAmount(world.xyz);
#ifdef TEXTURED
  v_lit = albedo.rgb * light;
  v_added = added;
  v_fog = fog;
  v_alpha = albedo.a;
#else
  v_colour = vec4(mix(albedo.rgb * light + added, u_fogColour, fog), albedo.a);
#endif
#else
  v_position = world.xyz;
  v_normal = normal;
  v_colour = colour;
#ifdef SHADOWS
  v_shadow = u_shadowMatrix * world;
#endif
  vec3 n = normalize(normal);
  v_light = Ambient(n);
#ifdef SHADOWS
  v_sun = SunDiffuse(n);
#else
  // One sum to carry to the pixels instead of two: each is three more values to interpolate.
  v_light += SunDiffuse(n);
#endif
#ifndef NO_LIGHTS
#ifdef MATTE
  vec3 unused = vec3(0.0);
  LocalLighting(n, world.xyz, v_light, unused);
#else
  v_localSpecular = vec3(0.0);
  LocalLighting(n, world.xyz, v_light, v_localSpecular);
#endif
#endif
#endif
}
)";

// The inputs repeat the outputs of kLitVertex under the same #ifdefs, so a change to one needs the
// other or the program will not link. In the textured per-vertex case highlights and emission
// travel apart from the lit colour, so the texture does not tint them, and fog is mixed in last.
// In the per-pixel case the shadow scales only the sun's light and highlight, never ambient or
// lamps. Points outside the shadow map count as lit; inside, four taps are averaged, so one
// blocked tap of four gives 0.75. The normal is normalised again because interpolation shortens
// it.
constexpr std::string_view kLitFragment = R"(
#ifdef VERTEX_LIT
#ifdef TEXTURED
in vec3 v_lit;
in vec3 v_added;
in float v_fog;
in float v_alpha;
#else
in vec4 v_colour;
#endif
#else
in vec3 v_position;
in vec3 v_normal;
in vec4 v_colour;
#ifdef SHADOWS
in vec4 v_shadow;
#endif
in vec3 v_light;
#ifdef SHADOWS
in vec3 v_sun;
#endif
#if !defined(NO_LIGHTS) && !defined(MATTE)
in vec3 v_localSpecular;
#endif
#endif
in vec2 v_uv;

uniform sampler2D u_texture;
uniform sampler2DShadow u_shadowMap;
uniform float u_shadowTexel;

layout(location = 0) out vec4 o_colour;

#ifdef VERTEX_LIT
void main() {
#ifdef TEXTURED
  vec4 t = texture(u_texture, v_uv);
  o_colour = vec4(mix(v_lit * t.rgb + v_added, u_fogColour, v_fog), v_alpha * t.a);
#else
  o_colour = v_colour;
#endif
}
#else
// The shadow is a variant, not a branch on a uniform: a software renderer would take the four
// lookups at every pixel of the qualities without shadows too.
float SunShadow() {
#ifndef SHADOWS
  return 1.0;
#else
  vec3 p = v_shadow.xyz / v_shadow.w;
  if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
  float sum = 0.0;
  sum += texture(u_shadowMap, p + vec3(-u_shadowTexel, -u_shadowTexel, 0.0));
  sum += texture(u_shadowMap, p + vec3(u_shadowTexel, -u_shadowTexel, 0.0));
  sum += texture(u_shadowMap, p + vec3(-u_shadowTexel, u_shadowTexel, 0.0));
  sum += texture(u_shadowMap, p + vec3(u_shadowTexel, u_shadowTexel, 0.0));
  return 0.25 * sum;
#endif
}

void main() {
  vec4 albedo = v_colour * u_baseColour;
#ifdef TEXTURED
  albedo *= texture(u_texture, v_uv);
#endif
  vec3 colour;
  if (u_unlit != 0) {
    colour = albedo.rgb + u_emission;
  } else {
    float shadow = SunShadow();
#ifdef SHADOWS
    vec3 light = v_light + v_sun * shadow;
#else
    vec3 light = v_light;
#endif
#ifdef MATTE
    colour = albedo.rgb * light + u_emission;
#else
    vec3 specular = SunSpecular(normalize(v_normal), v_position) * shadow;
#ifndef NO_LIGHTS
    specular += v_localSpecular;
#endif
    colour = albedo.rgb * light + u_specular * specular + u_emission;
#endif
  }
  colour = mix(colour, u_fogColour, FogAmount(v_position));
  o_colour = vec4(colour, albedo.a);
}
#endif
)";

// Only the position and the four model columns are read, at the same attribute locations as in
// kLitVertex, so one vertex and instance layout can feed both. A location moved there has to move
// here too. The light matrix must accept whatever space the model matrices produce, which for the
// lit pass is camera-relative.
constexpr std::string_view kDepthVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 5) in vec4 i_model0;
layout(location = 6) in vec4 i_model1;
layout(location = 7) in vec4 i_model2;
layout(location = 8) in vec4 i_model3;
uniform mat4 u_lightViewProjection;
void main() {
  mat4 model = mat4(i_model0, i_model1, i_model2, i_model3);
  gl_Position = u_lightViewProjection * (model * vec4(a_position, 1.0));
}
)";

// The depth value comes from the rasteriser, since nothing here writes gl_FragDepth; the constant
// colour carries no information.
constexpr std::string_view kDepthFragment = R"(
layout(location = 0) out vec4 o_colour;
void main() { o_colour = vec4(1.0); }
)";

// The sky dome (see sky_dome.h): each direction drawn at infinity on the far plane, its colour
// worked out here, so the fragment stage only passes it on.
constexpr std::string_view kSkyVertex = R"(
layout(location = 0) in vec4 a_point;
uniform mat4 u_viewProjection;  // the camera's rotation and projection
uniform vec3 u_zenith;
uniform vec3 u_horizon;
uniform vec3 u_ground;
uniform vec3 u_sunDirection;
uniform vec3 u_sunColour;
uniform float u_sunGlow;
out vec3 v_colour;
void main() {
  vec3 d = a_point.xyz;
  float disc = 0.0;
  if (a_point.w >= 0.0) {
    // A point of the sun's disc, a_point.z radians from the sun's centre.
    vec3 side = abs(u_sunDirection.y) > 0.99 ? vec3(1.0, 0.0, 0.0) : vec3(0.0, 1.0, 0.0);
    vec3 t1 = normalize(cross(u_sunDirection, side));
    vec3 t2 = cross(u_sunDirection, t1);
    d = normalize(u_sunDirection * cos(a_point.z) +
                  (t1 * a_point.x + t2 * a_point.y) * sin(a_point.z));
    disc = a_point.w;
  }
  vec3 colour = d.y >= 0.0 ? mix(u_horizon, u_zenith, pow(max(d.y, 0.0), 0.55))
                           : mix(u_horizon, u_ground, clamp(-d.y * 6.0, 0.0, 1.0));
  float toward = max(dot(d, u_sunDirection), 0.0);
  v_colour = colour + u_sunColour * (u_sunGlow * pow(toward, 8.0) + 0.6 * disc);
  gl_Position = (u_viewProjection * vec4(d, 0.0)).xyww;
}
)";

// The vertex stage copies w into z, which makes the depth exactly 1 after the divide. Against a
// depth buffer cleared to 1 the sky therefore needs a test that accepts equal values. The colour
// is interpolated between the dome's points, so the smoothness of the gradient and glow depends on
// how finely the dome is divided.
constexpr std::string_view kSkyFragment = R"(
in vec3 v_colour;
layout(location = 0) out vec4 o_colour;
void main() { o_colour = vec4(v_colour, 1.0); }
)";

// Camera-facing quads drawn four vertices per instance; streaks stretch along their velocity.
constexpr std::string_view kBillboardVertex = R"(
layout(location = 0) in vec4 i_centre;    // xyz camera-relative, w = size
layout(location = 1) in vec4 i_colour;
layout(location = 2) in vec4 i_velocity;  // xyz velocity, w = stretch seconds
uniform mat4 u_view;
uniform mat4 u_projection;
out vec4 v_colour;
out vec2 v_corner;
void main() {
  vec2 corner = vec2(float(gl_VertexID & 1), float((gl_VertexID >> 1) & 1)) * 2.0 - 1.0;
  vec4 centre = u_view * vec4(i_centre.xyz, 1.0);
  vec2 offset = corner * 0.5 * i_centre.w;
  vec3 vel = mat3(u_view) * i_velocity.xyz;
  float along = length(vel.xy) * i_velocity.w;
  if (along > 1e-4) {
    vec2 axis = normalize(vel.xy);
    vec2 side = vec2(-axis.y, axis.x);
    offset = side * corner.x * 0.5 * i_centre.w + axis * corner.y * 0.5 * (i_centre.w + along);
  }
  v_colour = i_colour;
  v_corner = corner;
  gl_Position = u_projection * (centre + vec4(offset, 0.0, 0.0));
}
)";

// v_corner runs from -1 to 1 across the quad, so its length is 0 in the middle, 1 at the middle of
// each side and more in the corners, which clamp to fully transparent. The cubic eases both ends:
// halfway out gives 0.5, three quarters out about 0.16. On a stretched streak the same sum yields
// an ellipse, since the corner values stretch with the quad. Only alpha is shaped and the colour
// is not multiplied by it, so the blend function has to apply alpha itself.
constexpr std::string_view kBillboardFragment = R"(
in vec4 v_colour;
in vec2 v_corner;
layout(location = 0) out vec4 o_colour;
void main() {
  // A soft round spot; fog is applied per sprite on the CPU (sprites fade out in fog).
  float a = clamp(1.0 - length(v_corner), 0.0, 1.0);
  a = a * a * (3.0 - 2.0 * a);
  o_colour = vec4(v_colour.rgb, v_colour.a * a);
}
)";

// Trail points arrive already camera-relative and without a model matrix, so the length of the
// position is the distance to the eye. That distance is interpolated along the strip rather than
// worked out per pixel, which stays close to the truth as long as the pieces are short.
constexpr std::string_view kTrailVertex = R"(
layout(location = 0) in vec3 a_position;  // camera-relative
layout(location = 1) in vec4 a_colour;
uniform mat4 u_viewProjection;
out vec4 v_colour;
out float v_distance;
void main() {
  v_colour = a_colour;
  v_distance = length(a_position);
  gl_Position = u_viewProjection * vec4(a_position, 1.0);
}
)";

// This is the same fog formula as FogAmount, written out again because the trail program is built
// without the shared lighting block; the two must stay alike or trails will stand out from the
// road in fog. With a range of 100 to 300, a point at 250 gets 0.75 fog. The lower bound of 1e-3
// avoids a division by zero when start and end are equal. Fog changes the colour only, leaving
// alpha alone.
constexpr std::string_view kTrailFragment = R"(
in vec4 v_colour;
in float v_distance;
uniform int u_fogEnabled;
uniform vec3 u_fogColour;
uniform vec2 u_fogRange;
layout(location = 0) out vec4 o_colour;
void main() {
  vec3 colour = v_colour.rgb;
  if (u_fogEnabled != 0) {
    float f = clamp((v_distance - u_fogRange.x) / max(u_fogRange.y - u_fogRange.x, 1e-3), 0.0, 1.0);
    colour = mix(colour, u_fogColour, f);
  }
  o_colour = vec4(colour, v_colour.a);
}
)";

// Draws one oversized triangle from gl_VertexID alone, with no vertex attributes. Vertices 0, 1
// and 2 get (0,0), (2,0) and (0,2), which land at (-1,-1), (3,-1) and (-1,3) and cover the whole
// screen, with v_uv running 0 to 1 over the visible part. The draw must use three vertices, and a
// core profile still wants a vertex array bound.
constexpr std::string_view kPostVertex = R"(
out vec2 v_uv;
void main() {
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
  v_uv = p;
  gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Smoothing comes before grading, so edges are judged on the ungraded picture. A pixel is left
// alone when its luma spread is below an eighth of the brightest sample: with a peak of 0.8 a
// spread of 0.05 is skipped. Otherwise samples are taken along the edge, at most 8 texels in the
// direction vector, and the wider blend is dropped if its luma leaves the range of the neighbours.
// The clamp keeps the table coordinates in range. With a table of 16, inputs 0 and 1 map to
// 0.03125 and 0.96875, the centres of the end texels.
constexpr std::string_view kPostFragment = R"(
in vec2 v_uv;
uniform sampler2D u_scene;
uniform sampler3D u_lookup;
uniform float u_strength;
uniform float u_lookupSize;
uniform vec2 u_texel;  // 1 / picture size
layout(location = 0) out vec4 o_colour;

float Luma(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }

// A compact FXAA: blend across the edge direction found from the luma of the neighbours.
vec3 Fxaa() {
  vec3 m = texture(u_scene, v_uv).rgb;
  float lm = Luma(m);
  float lnw = Luma(texture(u_scene, v_uv + vec2(-1.0, 1.0) * u_texel).rgb);
  float lne = Luma(texture(u_scene, v_uv + vec2(1.0, 1.0) * u_texel).rgb);
  float lsw = Luma(texture(u_scene, v_uv + vec2(-1.0, -1.0) * u_texel).rgb);
  float lse = Luma(texture(u_scene, v_uv + vec2(1.0, -1.0) * u_texel).rgb);
  float lo = min(lm, min(min(lnw, lne), min(lsw, lse)));
  float hi = max(lm, max(max(lnw, lne), max(lsw, lse)));
  if (hi - lo < max(0.0312, hi * 0.125)) return m;
  vec2 dir = vec2(-((lnw + lne) - (lsw + lse)), (lnw + lsw) - (lne + lse));
  float reduce = max((lnw + lne + lsw + lse) * 0.03125, 1.0 / 128.0);
  float scale = 1.0 / (min(abs(dir.x), abs(dir.y)) + reduce);
  dir = clamp(dir * scale, vec2(-8.0), vec2(8.0)) * u_texel;
  vec3 a = 0.5 * (texture(u_scene, v_uv + dir * (1.0 / 3.0 - 0.5)).rgb +
                  texture(u_scene, v_uv + dir * (2.0 / 3.0 - 0.5)).rgb);
  vec3 b = a * 0.5 + 0.25 * (texture(u_scene, v_uv - dir * 0.5).rgb + texture(u_scene, v_uv + dir * 0.5).rgb);
  float lb = Luma(b);
  return (lb < lo || lb > hi) ? a : b;
}

void main() {
  // FXAA and GRADE are variants rather than branches on uniforms: a software renderer runs both
  // sides of a branch for every pixel, the 3D lookup and the FXAA taps too when they are off.
#ifdef FXAA
  vec3 c = Fxaa();
#else
  vec3 c = texture(u_scene, v_uv).rgb;
#endif
  c = clamp(c, 0.0, 1.0);
#ifdef GRADE
  // Sample at texel centres so 0 and 1 hit the table's first and last entries exactly.
  vec3 coord = c * ((u_lookupSize - 1.0) / u_lookupSize) + 0.5 / u_lookupSize;
  c = mix(c, texture(u_lookup, coord).rgb, u_strength);
#endif
  o_colour = vec4(c, 1.0);
}
)";

// Every lit variant: [LitMode][textured][with lights][shiny]. The matte ones (materials without
// a specular colour) leave the highlights out: a software renderer would work out the power and
// the normalisations for every vertex and pixel only to multiply them by nothing.
#define LIT_SHINE(name, defines)                                                        \
  {                                                                                     \
    {name "_matte", kLitVertex, kLitFragment, defines "#define MATTE\n", kLitCommon}, { \
      name, kLitVertex, kLitFragment, defines, kLitCommon                               \
    }                                                                                   \
  }
// Adjacent string literals are joined by the compiler, so both arguments must be literals, and
// each define must end in a newline because Compose adds none. The entry without a feature comes
// first at each level, to match an index of 0. For example, the shadowed base with textured 1,
// lights 0 and shiny 0 becomes "lit_shadowed_textured_unreached_matte", with SHADOWS, TEXTURED,
// NO_LIGHTS and MATTE defined.
#define LIT_VARIANTS(name, defines)                                                            \
  {                                                                                            \
    {LIT_SHINE(name "_unreached", defines "#define NO_LIGHTS\n"), LIT_SHINE(name, defines)}, { \
      LIT_SHINE(name "_textured_unreached", defines "#define TEXTURED\n#define NO_LIGHTS\n"),  \
          LIT_SHINE(name "_textured", defines "#define TEXTURED\n")                            \
    }                                                                                          \
  }
// The rows must follow the numeric values of LitMode, since Lit uses the mode as the first index:
// 0 plain, 1 per-vertex, 2 shadowed. The per-vertex row declares light arrays of 4 instead of 16
// and its loop stops there, so only the first four lights handed to it count. No row combines
// per-vertex lighting with shadows.
const ShaderSource kLitVariants[3][2][2][2] = {
    LIT_VARIANTS("lit", ""), LIT_VARIANTS("lit_per_vertex", "#define VERTEX_LIT\n"),
    LIT_VARIANTS("lit_shadowed", "#define SHADOWS\n")};
#undef LIT_SHINE
#undef LIT_VARIANTS
// This and the next three sources give no defines and no shared block, so their bodies have to
// declare every uniform and helper they use.
const ShaderSource kDepth{"depth", kDepthVertex, kDepthFragment};
// Dome points with a negative w are plain directions. Those with w from 0 up are placed around
// u_sunDirection in the vertex stage, so the sun can move without a new dome. The helper axis
// changes to x when the sun is nearly overhead or underfoot, where a cross product with y would
// shrink towards zero.
const ShaderSource kSky{"sky", kSkyVertex, kSkyFragment};
// Meant for strips of four vertices: ids 0 to 3 give the corners (-1,-1), (1,-1), (-1,1) and
// (1,1). A sprite of size 0.2 moving at 10 across the view with a stretch of 0.05 becomes 0.7 long
// and stays 0.2 wide.
const ShaderSource kBillboard{"billboard", kBillboardVertex, kBillboardFragment};
// Uniforms belong to one linked program, so the fog values have to be set here as well as on the
// lit programs.
const ShaderSource kTrail{"trail", kTrailVertex, kTrailFragment};
// [FXAA][colour grade]
const ShaderSource kPostVariants[2][2] = {
    {{"post_copy", kPostVertex, kPostFragment, ""},
     {"post_grade", kPostVertex, kPostFragment, "#define GRADE\n"}},
    {{"post_fxaa", kPostVertex, kPostFragment, "#define FXAA\n"},
     {"post_fxaa_grade", kPostVertex, kPostFragment, "#define FXAA\n#define GRADE\n"}}};

}  // namespace

// The mode is used as an index without a range check. The flags also decide which uniforms exist:
// without lights the light arrays are not declared, and a matte variant never reads u_specular or
// u_shininess, so their locations may be -1.
const ShaderSource& ShaderLibrary::Lit(LitMode mode, bool textured, bool lights, bool shiny) {
  return kLitVariants[static_cast<int>(mode)][textured ? 1 : 0][lights ? 1 : 0][shiny ? 1 : 0];
}
const ShaderSource& ShaderLibrary::Depth() { return kDepth; }
const ShaderSource& ShaderLibrary::Sky() { return kSky; }
const ShaderSource& ShaderLibrary::Billboard() { return kBillboard; }
const ShaderSource& ShaderLibrary::Trail() { return kTrail; }
// With both flags off the result is still a full pass that copies the scene, clamped to 0..1 with
// alpha 1. Only the graded variants read the lookup table, its size and the strength.
const ShaderSource& ShaderLibrary::Post(bool fxaa, bool grade) {
  return kPostVariants[fxaa ? 1 : 0][grade ? 1 : 0];
}

// Returns 32 sources: 24 lit, 4 single and 4 post variants, in table order.
std::vector<ShaderSource> ShaderLibrary::All() {
  std::vector<ShaderSource> all;
  for (const auto& mode : kLitVariants)
    for (const auto& textured : mode)
      for (const auto& lights : textured)
        for (const ShaderSource& v : lights) all.push_back(v);
  // The loops pick up new table entries by themselves, but a new stand-alone source has to be
  // added to this list by hand.
  all.insert(all.end(), {kDepth, kSky, kBillboard, kTrail});
  for (const auto& fxaa : kPostVariants)
    for (const ShaderSource& v : fxaa) all.push_back(v);
  return all;
}

std::string ShaderLibrary::Header(ShaderDialect dialect) {
  if (dialect == ShaderDialect::Gles300) {
    // GLSL ES has no default float precision in fragment shaders and none for these two sampler
    // types, so leaving a line out would stop the shaders that use them from compiling. The
    // #version text must be the very first line, which is why it is kept here and not in the
    // bodies, whose raw strings start with a newline.
    return "#version 300 es\nprecision highp float;\nprecision highp int;\n"
           "precision highp sampler3D;\nprecision highp sampler2DShadow;\n";
  }
  return "#version 330 core\n";
}

// Builds one stage, so a program needs two calls that differ only in the body. The order matters:
// the shared block tests VERTEX_LIT, MATTE and NO_LIGHTS, so the defines precede it, and the
// bodies call its functions, so it precedes them. The shared text goes into both stages and
// therefore cannot hold stage inputs or outputs.
std::string ShaderLibrary::Compose(ShaderDialect dialect, std::string_view body,
                                   std::string_view defines, std::string_view shared) {
  std::string out = Header(dialect);
  // Appended as it stands, so defines that do not end in a newline would run into the text that
  // follows.
  out.append(defines);
  out.append(shared);
  out.append(body);
  return out;
}

}  // namespace engine::render
