/*
 * Draws frame descriptions with OpenGL: Create checks the context and builds the programs and
 * shared objects, the resource methods keep GPU objects behind handles, and Render draws the
 * cameras by depth into the window or an off-screen picture, which a post pass or a blit then
 * brings to the window. A camera draws its shadow map, opaque meshes, sky, trails, transparent
 * meshes and sprites, in that order. Geometry is placed relative to the camera, so view matrices
 * only rotate. The batcher and the instance buffer are shared by the passes, so each pass must be
 * drawn before the next is built.
 */
#include "engine/render/renderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/log.h"
#include "engine/render/draw_batcher.h"
#include "engine/render/effect_geometry.h"
#include "engine/render/gl_program.h"
#include "engine/render/handle_pool.h"
#include "engine/render/render_targets.h"
#include "engine/render/sky_dome.h"

namespace engine::render {
namespace {

// Length of the light arrays and upper limit for a quality level's light count. Light masks hold
// one bit per light in 32 bits, so it must not grow past 32.
constexpr int kMaxLights = 16;

// Bare GL names without a destructor: copying a GpuMesh copies no buffers and dropping one frees
// nothing. DestroyMesh and ~Impl do the deleting.
struct GpuMesh {
  GLuint vao = 0, vbo = 0, ebo = 0;
  GLsizei indexCount = 0;
  glm::vec4 sphere{0.0f};  // local bounding sphere
  // Coarser levels (their own GPU meshes, owned by this one), nearest first.
  std::vector<std::pair<float, MeshHandle>> levels;
};

struct GpuTexture {
  GLuint id = 0;
};

// `size` is the number of entries along one edge of the cube; the post shader is given it along
// with the texture.
struct GpuLookup {
  GLuint id = 0;
  int size = 0;
};

// Sphere around the centre of the bounds that reaches the farthest vertex. This can be tighter
// than a sphere around the box: six vertices at distance 1 along the axes give a radius of 1,
// while the box's corners lie 1.73 away.
glm::vec4 BoundingSphere(const MeshData& mesh) {
  const Bounds b = mesh.ComputeBounds();
  const glm::vec3 c = b.Centre();
  float r = 0.0f;
  for (const auto& v : mesh.vertices) r = std::max(r, glm::length(v.position - c));
  return {c, r};
}

// World (left-handed, camera at the origin) to GL eye space: rows right, up and -forward.
glm::mat4 ViewRotation(const glm::quat& rotation) {
  // A quaternion that is not of unit length would put a scale into the view, so it is normalised
  // first.
  const glm::mat3 r = glm::mat3_cast(glm::normalize(rotation));
  glm::mat4 view(1.0f);
  // glm indexes columns first, so view[j][0] is row 0, column j, and r[0] is the camera's right
  // axis in the world. Without rotation a point 5 m ahead at (0, 0, 5) comes out at z = -5, which
  // is in front of a GL camera.
  for (int j = 0; j < 3; ++j) {
    view[j][0] = r[0][j];
    view[j][1] = r[1][j];
    view[j][2] = -r[2][j];
  }
  return view;
}

// Points attributes 5 to 12 of the bound vertex array at the instance data from `firstInstance`
// on. GL 3.3 and GLES 3.0 cannot start an instanced draw at a later instance, so each batch moves
// the pointers instead. The vertex array must be bound before the call.
void SetInstanceAttributes(GLuint instanceVbo, size_t firstInstance) {
  glBindBuffer(GL_ARRAY_BUFFER, instanceVbo);
  const size_t base = firstInstance * sizeof(InstanceData);
  for (int i = 0; i < 4; ++i) {
    glVertexAttribPointer(
        5 + i, 4, GL_FLOAT, GL_FALSE, sizeof(InstanceData),
        reinterpret_cast<const void*>(base + sizeof(glm::vec4) * static_cast<size_t>(i)));
  }
  glVertexAttribPointer(9, 4, GL_FLOAT, GL_FALSE, sizeof(InstanceData),
                        reinterpret_cast<const void*>(base + offsetof(InstanceData, paint)));
  // A normal column is read as 3 floats but takes the room of 4, so the columns start 0, 16 and 32
  // bytes after `normal`.
  for (int i = 0; i < 3; ++i) {
    glVertexAttribPointer(
        10 + i, 3, GL_FLOAT, GL_FALSE, sizeof(InstanceData),
        reinterpret_cast<const void*>(base + offsetof(InstanceData, normal) +
                                      sizeof(glm::vec4) * static_cast<size_t>(i)));
  }
}

}  // namespace

// The GL side of the renderer. `lights`, `lit`, `litMode` and the batcher are working state of the
// camera being drawn, and the vectors are members so that their memory is reused from frame to
// frame.
struct Renderer::Impl {
  // Parallel arrays, valid up to `count`, laid out for glUniform4fv. The fourth components carry
  // the range in `pos`, 1 for a spot light and 0 otherwise in `dir`, and the cosine of half the
  // cone angle in `col`.
  struct LightUniforms {
    glm::vec4 pos[kMaxLights], dir[kMaxLights], col[kMaxLights];
    GLsizei count = 0;
  };

  HandlePool<GpuMesh, MeshHandle> meshes;
  HandlePool<Material, MaterialHandle> materials;
  HandlePool<GpuTexture, TextureHandle> textures;
  HandlePool<GpuLookup, LookupHandle> lookups;
  GlProgram litPrograms[3][2][2][2];  // [LitMode][textured][with lights][shiny]
  GlProgram depth, sky, billboard, trail;
  GlProgram postPrograms[2][2];               // [FXAA][colour grade]
  GlProgram* lit = &litPrograms[0][0][1][1];  // the lit program in use
  int litMode = 0;                            // the quality being drawn: its LitMode
  LightUniforms lights;                       // the lights of the camera being drawn
  // Camera-relative position and range of each entry of `lights`, in the same order, so that bit i
  // of a batch's light mask means light i.
  std::vector<glm::vec4> lightSpheres;
  GLuint instanceVbo = 0;
  // For the post pass, which has no vertex attributes; a core profile still refuses to draw
  // without a vertex array bound.
  GLuint emptyVao = 0;
  GLuint spriteVao = 0, spriteVbo = 0;
  GLuint trailVao = 0, trailVbo = 0, trailEbo = 0;
  GLuint skyVao = 0, skyVbo = 0, skyEbo = 0;
  GLsizei skyIndexCount = 0;
  // Stand in on the texture units when there is no texture, shadow map or lookup to bind.
  GLuint whiteTexture = 0, dummyShadow = 0, identityLookup = 0;
  RenderTargets targets;
  DrawBatcher batcher;
  std::vector<TrailVertex> trailVertices;
  std::vector<uint32_t> trailIndices;
  std::vector<Sprite> sprites, glowSprites;
  // Set by Render before anything is drawn; the drawing methods add to it without a null check.
  RenderStats* stats = nullptr;

  // Coarser levels are entries of the pool in their own right, so this flat walk reaches them
  // without following `levels`. GL ignores the name 0 in deletions, so an Impl that Create gave up
  // on before its shared objects existed can be destroyed as well.
  ~Impl() {
    meshes.ForEach([](GpuMesh& m) {
      glDeleteVertexArrays(1, &m.vao);
      glDeleteBuffers(1, &m.vbo);
      glDeleteBuffers(1, &m.ebo);
    });
    textures.ForEach([](GpuTexture& t) { glDeleteTextures(1, &t.id); });
    lookups.ForEach([](GpuLookup& l) { glDeleteTextures(1, &l.id); });
    const GLuint buffers[] = {instanceVbo, spriteVbo, trailVbo, trailEbo, skyVbo, skyEbo};
    glDeleteBuffers(6, buffers);
    const GLuint vaos[] = {emptyVao, spriteVao, trailVao, skyVao};
    glDeleteVertexArrays(4, vaos);
    const GLuint tex[] = {whiteTexture, dummyShadow, identityLookup};
    glDeleteTextures(3, tex);
  }

  // Leaves the buffer bound. An element buffer binding belongs to the bound vertex array, so the
  // caller has to bind the right one first, as DrawRibbons does.
  void Upload(GLuint buffer, GLenum target, const void* data, size_t bytes) {
    glBindBuffer(target, buffer);
    // Orphan the old storage so the driver need not wait for draws still reading it.
    glBufferData(target, static_cast<GLsizeiptr>(bytes), nullptr, GL_STREAM_DRAW);
    glBufferSubData(target, 0, static_cast<GLsizeiptr>(bytes), data);
  }

  // Runs once, at the end of Create. The instance buffer must exist before the first mesh is
  // filled, because FillMesh points that mesh's attributes at it.
  void CreateSharedObjects() {
    glGenBuffers(1, &instanceVbo);
    glGenVertexArrays(1, &emptyVao);
    glGenVertexArrays(1, &spriteVao);
    glGenBuffers(1, &spriteVbo);
    glBindVertexArray(spriteVao);
    glBindBuffer(GL_ARRAY_BUFFER, spriteVbo);
    // A sprite is read as three vec4s that advance per instance, so all four corners of its quad
    // see the same values.
    for (int i = 0; i < 3; ++i) {
      glEnableVertexAttribArray(i);
      glVertexAttribPointer(
          i, 4, GL_FLOAT, GL_FALSE, sizeof(Sprite),
          reinterpret_cast<const void*>(sizeof(glm::vec4) * static_cast<size_t>(i)));
      glVertexAttribDivisor(i, 1);
    }
    glGenVertexArrays(1, &trailVao);
    glGenBuffers(1, &trailVbo);
    glGenBuffers(1, &trailEbo);
    glBindVertexArray(trailVao);
    glBindBuffer(GL_ARRAY_BUFFER, trailVbo);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(TrailVertex), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(TrailVertex),
                          reinterpret_cast<const void*>(offsetof(TrailVertex, colour)));
    // Bound while trailVao is, so the vertex array remembers it; unbinding the array afterwards
    // keeps later element buffer bindings out of it.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, trailEbo);
    glBindVertexArray(0);

    // The dome is uploaded once and its CPU copy is dropped at the end of this method; drawing
    // needs just the index count.
    const SkyDome dome = SkyDome::Build();
    glGenVertexArrays(1, &skyVao);
    glGenBuffers(1, &skyVbo);
    glGenBuffers(1, &skyEbo);
    glBindVertexArray(skyVao);
    glBindBuffer(GL_ARRAY_BUFFER, skyVbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(dome.points.size() * sizeof(glm::vec4)),
                 dome.points.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, sizeof(glm::vec4), nullptr);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, skyEbo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(dome.indices.size() * sizeof(uint32_t)),
                 dome.indices.data(), GL_STATIC_DRAW);
    skyIndexCount = static_cast<GLsizei>(dome.indices.size());
    glBindVertexArray(0);

    // Bound to unit 0 at the start of a camera's opaque pass, so the unit holds a complete texture
    // even before a textured material comes along.
    const unsigned char white[4] = {255, 255, 255, 255};
    glGenTextures(1, &whiteTexture);
    glBindTexture(GL_TEXTURE_2D, whiteTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    // A depth texture with comparison on, so the shadow sampler is always complete.
    const unsigned int one = 0xFFFFFFFFu;
    glGenTextures(1, &dummyShadow);
    glBindTexture(GL_TEXTURE_2D, dummyShadow);
    // All bits set is depth 1.0, the farthest there is, so the default less-or-equal comparison
    // finds every point lit.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, 1, 1, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_INT, &one);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    // Two entries per axis are enough for an identity, as the linear filter fills in everything
    // between the corners of the colour cube.
    const ColorLookup identity = ColorLookup::Identity(2);
    identityLookup = UploadLookup(identity);
  }

  // Makes a 3D texture from the lookup and hands its name to the caller, who owns it.
  GLuint UploadLookup(const ColorLookup& lookup) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_3D, id);
    // Rows are 3n bytes with no padding. With n = 2 a row has 6 bytes, and the default alignment
    // of 4 would make GL step 8 and read the wrong bytes, beyond the end of the data.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const int n = lookup.Size();
    glTexImage3D(GL_TEXTURE_3D, 0, GL_RGB8, n, n, n, 0, GL_RGB, GL_UNSIGNED_BYTE,
                 lookup.Rgb().data());
    // Back to GL's default, which the RGBA uploads elsewhere count on.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexParameteri(GL_TEXTURE_3D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_3D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Clamped on all three axes, or the filter would mix the brightest entries with the darkest at
    // the edges of the cube.
    glTexParameteri(GL_TEXTURE_3D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_3D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_3D, GL_TEXTURE_WRAP_R, GL_CLAMP_TO_EDGE);
    return id;
  }

  // Used for new meshes and for updates. glBufferData replaces the storage, so the new mesh may
  // have another size while the GL names, and with them the handle, stay the same.
  void FillMesh(GpuMesh& gpu, const MeshData& mesh) {
    glBindVertexArray(gpu.vao);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(Vertex)),
                 mesh.vertices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.ebo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(uint32_t)),
                 mesh.indices.data(), GL_STATIC_DRAW);
    auto attrib = [](GLuint index, GLint size, size_t offset) {
      glEnableVertexAttribArray(index);
      glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                            reinterpret_cast<const void*>(offset));
    };
    attrib(0, 3, offsetof(Vertex, position));
    attrib(1, 3, offsetof(Vertex, normal));
    attrib(2, 4, offsetof(Vertex, colour));
    attrib(3, 2, offsetof(Vertex, uv));
    attrib(4, 1, offsetof(Vertex, paint));
    // Attributes 5 to 12 advance once per instance. The divisor is kept in the vertex array, so it
    // is set here once and SetInstanceAttributes need not repeat it.
    for (GLuint i = 5; i <= 12; ++i) {
      glEnableVertexAttribArray(i);
      glVertexAttribDivisor(i, 1);
    }
    // The offset is provisional: DrawBatches points the attributes at its batch before each draw.
    SetInstanceAttributes(instanceVbo, 0);
    glBindVertexArray(0);
    gpu.indexCount = static_cast<GLsizei>(mesh.indices.size());
    // Worked out again on every fill, because culling and light masks use this sphere and an old
    // one could hide a mesh that has grown.
    gpu.sphere = BoundingSphere(mesh);
  }

  // Lighting lights nearest the camera first; glow-only lights never light anything.
  static LightUniforms ChooseLights(const std::vector<Light>& lights, const glm::vec3& origin,
                                    int maxLights) {
    // Pointers into the frame's own list, which stays unchanged while they are in use; sorting
    // them avoids moving whole lights.
    std::vector<const Light*> chosen;
    for (const Light& l : lights) {
      if (!l.glowOnly && l.range > 0.0f && l.intensity > 0.0f) chosen.push_back(&l);
    }
    // Ranks lights by the distance to the edge of their range, not to their centre. A light 100 m
    // away with a range of 60 m (40) comes before one 50 m away with a range of 5 m (45), and the
    // value is negative when the camera is inside the range.
    auto reach = [&](const Light* l) { return glm::length(l->position - origin) - l->range; };
    std::sort(chosen.begin(), chosen.end(),
              [&](const Light* a, const Light* b) { return reach(a) < reach(b); });
    // The second bound keeps the loop below inside the fixed arrays whatever the quality level
    // asks for.
    const size_t limit = static_cast<size_t>(std::clamp(maxLights, 0, kMaxLights));
    if (chosen.size() > limit) chosen.resize(limit);
    LightUniforms u;
    for (size_t i = 0; i < chosen.size(); ++i) {
      const Light& l = *chosen[i];
      u.pos[i] = glm::vec4(l.position - origin, l.range);
      // Normalising a zero vector would give NaN, so a light without a direction points along +z.
      const glm::vec3 d =
          glm::length(l.direction) > 1e-6f ? glm::normalize(l.direction) : glm::vec3(0, 0, 1);
      u.dir[i] = glm::vec4(d, l.type == LightType::Spot ? 1.0f : 0.0f);
      // spotAngle is the full cone: 60 degrees gives cos 30, about 0.87. Other light types carry a
      // value here too, and the 0 in dir.w tells them apart.
      u.col[i] = glm::vec4(l.colour * l.intensity,
                           std::cos(glm::radians(std::clamp(l.spotAngle, 1.0f, 179.0f) * 0.5f)));
    }
    u.count = static_cast<GLsizei>(chosen.size());
    return u;
  }

  // The camera's lights that reach a batch (its DrawBatcher light mask).
  static void SetLights(GlProgram& p, const LightUniforms& all, uint32_t mask) {
    // Packs the chosen lights to the front. With three lights and mask 101 in binary, lights 0 and
    // 2 land in slots 0 and 1 and the count is 2.
    LightUniforms u;
    for (GLsizei i = 0; i < all.count; ++i) {
      if (!(mask & (1u << i))) continue;
      u.pos[u.count] = all.pos[i];
      u.dir[u.count] = all.dir[i];
      u.col[u.count] = all.col[i];
      ++u.count;
    }
    p.Set("u_lightCount", static_cast<int>(u.count));
    if (u.count > 0) {
      glUniform4fv(p.Location("u_lightPosition[0]"), u.count, &u.pos[0][0]);
      glUniform4fv(p.Location("u_lightDirection[0]"), u.count, &u.dir[0][0]);
      glUniform4fv(p.Location("u_lightColour[0]"), u.count, &u.col[0][0]);
    }
  }

  // Switches to the lit program the batch needs (textured or not, reached by lights or not, with
  // highlights or not) and sets its surface and lights.
  void SetMaterial(const Material& m, uint32_t lightMask) {
    // When the pool finds no texture the untextured program is chosen, so a material whose texture
    // is gone still draws.
    const GpuTexture* tex = textures.Get(m.texture);
    const bool shiny =
        !m.unlit && std::max({m.specularColour.r, m.specularColour.g, m.specularColour.b}) > 0.0f;
    GlProgram* wanted = &litPrograms[litMode][tex ? 1 : 0][lightMask ? 1 : 0][shiny ? 1 : 0];
    // Switching programs is costly, so it is done on a change only. `lit` must therefore name the
    // program really in use whenever this method is called.
    if (wanted != lit) {
      lit = wanted;
      lit->Use();
    }
    // Comes after the switch, since glUniform4fv writes to the program in use. A mask of 0 has
    // picked the program without lights, which needs none of this.
    if (lightMask) SetLights(*lit, lights, lightMask);
    lit->Set("u_baseColour", m.baseColour);
    lit->Set("u_emission", glm::vec3(m.emissionColour));
    lit->Set("u_specular", m.specularColour);
    lit->Set("u_shininess", std::max(m.shininess, 1.0f));
    lit->Set("u_unlit", m.unlit ? 1 : 0);
    if (tex) {
      glActiveTexture(GL_TEXTURE0);
      glBindTexture(GL_TEXTURE_2D, tex->id);
    }
  }

  // Draws the opaque or the transparent part of what BuildBatches last built, in the batcher's
  // order. Batches whose mesh or material cannot be found are skipped and not counted.
  void DrawBatches(bool transparent, bool shadowPass) {
    for (const Batch& b : batcher.Batches()) {
      if (b.transparent != transparent) continue;
      const GpuMesh* mesh = meshes.Get(b.mesh);
      const Material* material = materials.Get(b.material);
      if (!mesh || !material) continue;
      // The shadow pass keeps the depth program bound, and choosing a material would replace it.
      if (!shadowPass) SetMaterial(*material, b.lightMask);
      glBindVertexArray(mesh->vao);
      SetInstanceAttributes(instanceVbo, b.firstInstance);
      glDrawElementsInstanced(GL_TRIANGLES, mesh->indexCount, GL_UNSIGNED_INT, nullptr,
                              static_cast<GLsizei>(b.instanceCount));
      ++stats->drawCalls;
      stats->triangles += static_cast<int64_t>(mesh->indexCount / 3) * b.instanceCount;
      stats->instances += static_cast<int>(b.instanceCount);
    }
    glBindVertexArray(0);
  }

  // The mesh drawn for an instance at `distance`: the farthest level it has passed.
  MeshHandle LevelOf(MeshHandle h, float distance) {
    // With levels from 50 m and 120 m, a distance of 30 keeps `h`, 50 gives the first level and
    // 200 the second. Stopping at the first level not reached relies on the ascending order that
    // CreateLevels makes. An unknown handle is returned as it came.
    const GpuMesh* m = meshes.Get(h);
    if (!m) return h;
    MeshHandle chosen = h;
    for (const auto& [from, level] : m->levels) {
      if (distance < from) break;
      chosen = level;
    }
    return chosen;
  }

  // `nearestLevel`: the distance the levels are chosen for at least, for a pass that cannot show
  // detail finer than a picture of things that far away.
  void BuildBatches(const FrameDesc& frame, DrawBatcher::Options options,
                    float nearestLevel = 0.0f) {
    // `options` is the method's own copy, so the callback does not end up in the caller's. It
    // captures `this` and is used while the batches are being built.
    options.levelOf = [this, nearestLevel](MeshHandle h, float distance) {
      return LevelOf(h, std::max(distance, nearestLevel));
    };
    batcher.Build(
        frame.items, options,
        [this](MeshHandle h, glm::vec4& sphere) {
          const GpuMesh* m = meshes.Get(h);
          if (!m) return false;
          sphere = m->sphere;
          return true;
        },
        [this](MaterialHandle h) -> const Material* { return materials.Get(h); });
    // Each build overwrites the shared instance buffer, and batches refer to it by offset, so the
    // previous pass must have been drawn by now.
    const auto& inst = batcher.Instances();
    if (!inst.empty())
      Upload(instanceVbo, GL_ARRAY_BUFFER, inst.data(), inst.size() * sizeof(InstanceData));
  }

  // Renders the sun's depth from above the part of the road in front of the camera and returns
  // the camera-relative world -> shadow texture matrix.
  // `viewHeight` is the camera's picture height in pixels.
  glm::mat4 ShadowPass(const FrameDesc& frame, const Camera& cam, const QualitySettings& q,
                       int viewHeight) {
    targets.EnsureShadow(q.shadowMapSize);
    const float extent = q.shadowDistance;
    // A sun without a direction shines straight down, the same choice as in SetFrameUniforms, so
    // the shadows agree with the shading.
    const glm::vec3 sunDir = glm::length(frame.sun.direction) > 1e-6f
                                 ? glm::normalize(frame.sun.direction)
                                 : glm::vec3(0, -1, 0);
    // lookAt breaks down when the up vector is parallel to the view direction, as it would be with
    // the sun near the zenith.
    const glm::vec3 up = std::fabs(sunDir.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    const glm::mat4 lightRot = glm::lookAt(glm::vec3(0.0f), sunDir, up);
    // The map is centred 0.45 of its half-width ahead of the camera: with a shadow distance of 80
    // m the centre is 36 m ahead and the map reaches 80 m to each side of it.
    const glm::vec3 forward = glm::normalize(cam.rotation * glm::vec3(0, 0, 1));
    // Snap the focus to whole shadow texels in light space, worked out in double on absolute
    // coordinates, so the map does not shimmer as the camera moves.
    const glm::dvec3 focusAbs = glm::dvec3(cam.position) + glm::dvec3(forward * (extent * 0.45f));
    const glm::dmat3 rot(lightRot);
    glm::dvec3 ls = rot * focusAbs;
    // The map is two extents wide: 160 m over 1024 texels is 0.15625 m per texel. A light-space x
    // of 10.1 is 64.64 texels and snaps to 64, which is 10.0. The z axis runs along the light and
    // moves no texels sideways, so it is left alone.
    const double texel = 2.0 * extent / q.shadowMapSize;
    ls.x = std::floor(ls.x / texel) * texel;
    ls.y = std::floor(ls.y / texel) * texel;
    // The transpose of a rotation is its inverse. The camera position is taken off in double,
    // before the rounding to float, so the focus stays exact far from the world's origin.
    const glm::vec3 focus = glm::vec3(glm::transpose(rot) * ls - glm::dvec3(cam.position));
    const glm::mat4 lightView = lightRot * glm::translate(glm::mat4(1.0f), -focus);
    // The depth range reaches two extents towards the sun as well as away from it, so tall or high
    // casters outside the focus area still get into the map.
    const glm::mat4 lightProj =
        glm::ortho(-extent, extent, -extent, extent, -extent * 2.0f, extent * 2.0f);
    const glm::mat4 lightViewProj = lightProj * lightView;

    DrawBatcher::Options options;
    // The same origin as in the camera pass, so that the returned matrix fits the camera-relative
    // positions used there.
    options.origin = cam.position;
    options.layerMask = cam.cullingMask;
    const auto planes = DrawBatcher::FrustumPlanes(lightViewProj);
    options.planes = &planes;
    options.shadowCastersOnly = true;
    // A shadow texel is as wide as a pixel of the picture this far away: no shadow shows detail
    // finer than that, so the casters are drawn with the levels of meshes that far off.
    const float pixelAngle = glm::radians(std::clamp(cam.fieldOfView, 1.0f, 179.0f)) /
                             static_cast<float>(std::max(viewHeight, 1));
    // A 60 degree view 1080 pixels high has about 0.00097 radians per pixel, so a texel of 0.156 m
    // matches a pixel at about 161 m, and casters nearer than that are drawn with the level for
    // 161 m.
    BuildBatches(frame, options, static_cast<float>(texel) / pixelAngle);

    glBindFramebuffer(GL_FRAMEBUFFER, targets.ShadowFramebuffer());
    glViewport(0, 0, q.shadowMapSize, q.shadowMapSize);
    // glClear obeys both the scissor box and the depth mask, so these have to be opened before the
    // map is cleared.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    // Faces turned either way cast shadows, so open or one-sided meshes leave no holes in theirs.
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depth a little away from the sun; without it lit surfaces would shadow
    // themselves in stripes.
    glPolygonOffset(2.0f, 4.0f);
    depth.Use();
    depth.Set("u_lightViewProjection", lightViewProj);
    // Just the opaque batches are drawn, so transparent materials cast no shadow.
    DrawBatches(false, true);
    glDisable(GL_POLYGON_OFFSET_FILL);
    // Maps clip space from -1..1 to the 0..1 of texture coordinates and depth: -1 becomes 0, 0
    // becomes 0.5 and 1 stays 1.
    const glm::mat4 bias = glm::translate(glm::mat4(1.0f), glm::vec3(0.5f)) *
                           glm::scale(glm::mat4(1.0f), glm::vec3(0.5f));
    return bias * lightViewProj;
  }

  // Drawn after the opaque geometry at the far plane, so only the sky that shows is filled.
  void DrawSky(const FrameDesc& frame, const glm::mat4& viewProj) {
    glEnable(GL_DEPTH_TEST);
    // The sky lies at the far plane, the very depth the buffer was cleared to, so a strict
    // less-than test would reject all of it.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    sky.Use();
    sky.Set("u_viewProjection", viewProj);
    sky.Set("u_zenith", frame.sky.zenith);
    sky.Set("u_horizon", frame.sky.horizon);
    sky.Set("u_ground", frame.sky.ground);
    sky.Set("u_sunDirection", -glm::normalize(frame.sun.direction));
    sky.Set("u_sunColour", frame.sun.colour * std::max(frame.sun.intensity, 0.0f));
    sky.Set("u_sunGlow", frame.sky.sunGlow);
    glBindVertexArray(skyVao);
    glDrawElements(GL_TRIANGLES, skyIndexCount, GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
    ++stats->drawCalls;
    stats->triangles += skyIndexCount / 3;
  }

  // The fog uniforms that the lit programs and the ribbon program have in common; the program is
  // already in use at each call.
  void SetFog(GlProgram& p, const Fog& fog) {
    p.Set("u_fogEnabled", fog.enabled ? 1 : 0);
    p.Set("u_fogColour", fog.colour);
    p.Set("u_fogRange", glm::vec2(fog.start, fog.end));
  }

  // Two rounds through the same vectors and buffers, first the trails and then the reflections.
  // The first round must be drawn before the vectors are cleared for the second.
  void DrawTrails(const FrameDesc& frame, const glm::vec3& origin, const glm::mat4& viewProj) {
    trailVertices.clear();
    trailIndices.clear();
    for (const Trail& t : frame.trails)
      EffectGeometry::AppendTrail(t, origin, trailVertices, trailIndices);
    DrawRibbons(frame, viewProj, false);
    // A wet road's reflections of the lights: light added to the road, so drawn additively.
    trailVertices.clear();
    trailIndices.clear();
    EffectGeometry::AppendReflections(frame.lights, origin, frame.fog, frame.wetRoad, trailVertices,
                                      trailIndices);
    DrawRibbons(frame, viewProj, true);
    // Back to ordinary blending for the transparent meshes that follow.
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  }

  void DrawRibbons(const FrameDesc& frame, const glm::mat4& viewProj, bool additive) {
    if (trailIndices.empty()) return;
    trail.Use();
    trail.Set("u_viewProjection", viewProj);
    SetFog(trail, frame.fog);
    glBlendFunc(GL_SRC_ALPHA, additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    // Must be bound before the uploads, because the element buffer upload changes the bound vertex
    // array.
    glBindVertexArray(trailVao);
    Upload(trailVbo, GL_ARRAY_BUFFER, trailVertices.data(),
           trailVertices.size() * sizeof(TrailVertex));
    Upload(trailEbo, GL_ELEMENT_ARRAY_BUFFER, trailIndices.data(),
           trailIndices.size() * sizeof(uint32_t));
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // The opposite sign to the shadow pass: ribbons are pulled towards the camera, so they win the
    // depth test against the surface they lie on and do not flicker.
    glPolygonOffset(-1.0f, -2.0f);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(trailIndices.size()), GL_UNSIGNED_INT,
                   nullptr);
    glDisable(GL_POLYGON_OFFSET_FILL);
    ++stats->drawCalls;
    stats->triangles += static_cast<int64_t>(trailIndices.size() / 3);
    glBindVertexArray(0);
  }

  // Draws the list in its given order, one quad of two triangles per sprite, so a sorted list
  // blends correctly. The billboard program must be in use.
  void DrawSprites(const std::vector<Sprite>& list, bool additive) {
    if (list.empty()) return;
    glBlendFunc(GL_SRC_ALPHA, additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(spriteVao);
    Upload(spriteVbo, GL_ARRAY_BUFFER, list.data(), list.size() * sizeof(Sprite));
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(list.size()));
    ++stats->drawCalls;
    stats->triangles += static_cast<int64_t>(list.size()) * 2;
    glBindVertexArray(0);
  }

  void DrawEffects(const FrameDesc& frame, const glm::vec3& origin, const glm::mat4& view,
                   const glm::mat4& proj) {
    sprites.clear();
    glowSprites.clear();
    for (const ParticleBatch& p : frame.particles) {
      if (!p.emitter) continue;
      // Split by blend mode, as each list goes out in one draw with one blend function.
      auto& list = p.emitter->Settings().additive ? glowSprites : sprites;
      EffectGeometry::AppendParticles(*p.emitter, origin, frame.fog, list);
    }
    // Counted before the halos join the list, so that halos do not count as particles.
    stats->particles += static_cast<int>(sprites.size() + glowSprites.size());
    EffectGeometry::AppendHalos(frame.lights, origin, frame.fog, glowSprites);
    if (sprites.empty() && glowSprites.empty()) return;
    // Ordinary blending depends on the order, so these go farthest first. Sums do not, so the
    // additive list is left unsorted.
    EffectGeometry::SortBackToFront(sprites);
    billboard.Use();
    billboard.Set("u_view", view);
    billboard.Set("u_projection", proj);
    glDisable(GL_CULL_FACE);
    // The glowing sprites come second, so smoke does not dim the light that is added on top.
    DrawSprites(sprites, false);
    DrawSprites(glowSprites, true);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  }

  // Uniforms belong to a program, so this runs for each lit program a camera might switch to. It
  // leaves `p` in use.
  void SetFrameUniforms(GlProgram& p, const FrameDesc& frame, const QualitySettings& q,
                        const glm::mat4& viewProj, const glm::mat4& shadowMatrix) {
    p.Use();
    p.Set("u_viewProjection", viewProj);
    p.Set("u_shadowMatrix", shadowMatrix);
    const glm::vec3 sunDir = glm::length(frame.sun.direction) > 1e-6f
                                 ? glm::normalize(frame.sun.direction)
                                 : glm::vec3(0, -1, 0);
    // sun.direction is the way the light travels; the shader gets the direction towards the sun.
    p.Set("u_sunDirection", -sunDir);
    p.Set("u_sunColour", frame.sun.colour * std::max(frame.sun.intensity, 0.0f));
    p.Set("u_ambientSky", frame.ambient.sky * frame.ambient.intensity);
    p.Set("u_ambientGround", frame.ambient.ground * frame.ambient.intensity);
    SetFog(p, frame.fog);
    // Three quarters of a texel in texture coordinates: 0.75 / 1024 is about 0.00073. Zero without
    // shadows, which also avoids dividing by a map size of 0.
    p.Set("u_shadowTexel", q.shadows ? 0.75f / static_cast<float>(q.shadowMapSize) : 0.0f);
    p.Set("u_texture", 0);
    p.Set("u_shadowMap", 1);
  }

  void DrawCamera(const FrameDesc& frame, const Camera& cam, const QualitySettings& q,
                  GLuint target, int width, int height) {
    // The viewport is given in fractions of the picture. On a picture 1281 wide a right half
    // starts at 640.5, rounded to 641; its width rounds to 641 too and is cut to 640, so the
    // camera never draws past the edge.
    const glm::vec4 vp = glm::clamp(cam.viewport, 0.0f, 1.0f);
    const int x = static_cast<int>(std::lround(vp.x * static_cast<float>(width)));
    const int y = static_cast<int>(std::lround(vp.y * static_cast<float>(height)));
    const int w =
        std::min(static_cast<int>(std::lround(vp.z * static_cast<float>(width))), width - x);
    const int h =
        std::min(static_cast<int>(std::lround(vp.w * static_cast<float>(height))), height - y);
    // Nothing would show, and a height of 0 would break the aspect ratio below.
    if (w <= 0 || h <= 0) return;
    // Comes first because it uses the same batcher and instance buffer as the camera and changes
    // the framebuffer, viewport and scissor state set below.
    const glm::mat4 shadowMatrix = q.shadows ? ShadowPass(frame, cam, q, h) : glm::mat4(1.0f);
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glViewport(x, y, w, h);
    // glClear ignores the viewport, so without the scissor box this camera would wipe the pictures
    // of the others.
    glScissor(x, y, w, h);
    glEnable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    switch (cam.clear) {
      case ClearMode::SolidColour:
        glClearColor(cam.clearColour.r, cam.clearColour.g, cam.clearColour.b, cam.clearColour.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        break;
      case ClearMode::Sky:
        // The dome draws from a little below the horizon up; beneath it the sky is this colour.
        glClearColor(frame.sky.ground.r, frame.sky.ground.g, frame.sky.ground.b, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        break;
      // Keeps the colours of the cameras before it, so this one draws on top of their picture.
      case ClearMode::DepthOnly:
        glClear(GL_DEPTH_BUFFER_BIT);
        break;
      case ClearMode::Nothing:
        break;
    }
    // A near plane of 0 would ruin the projection, and so would a far plane equal to it. A near of
    // 0 becomes 0.001, and the far plane is kept at least 1% beyond the near one.
    const float nearClip = std::max(cam.nearClip, 1e-3f);
    const float farClip = std::max(cam.farClip, nearClip * 1.01f);
    const glm::mat4 view = ViewRotation(cam.rotation);
    const glm::mat4 proj =
        glm::perspective(glm::radians(std::clamp(cam.fieldOfView, 1.0f, 179.0f)),
                         static_cast<float>(w) / static_cast<float>(h), nearClip, farClip);
    const glm::mat4 viewProj = proj * view;

    DrawBatcher::Options options;
    options.origin = cam.position;
    options.layerMask = cam.cullingMask;
    const auto planes = DrawBatcher::FrustumPlanes(viewProj);
    options.planes = &planes;
    // With fog on, the distance at which it ends doubles as the cull distance.
    options.cullDistance = frame.fog.enabled ? std::max(frame.fog.end, 0.0f) : 0.0f;
    // The lights are chosen before the batches are built, since the batcher needs their spheres to
    // work out each batch's light mask.
    lights = ChooseLights(frame.lights, cam.position, q.maxLights);
    lightSpheres.assign(lights.pos, lights.pos + lights.count);
    options.lights = &lightSpheres;
    BuildBatches(frame, options);
    // Only the camera's own culling is counted; items left out of the shadow map are not.
    stats->culled += batcher.Culled();

    // Set afresh for each camera, because the shadow pass, the sky, the effects and the post pass
    // all leave some of this state changed.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    // The z flip of the view makes the world's clockwise-from-outside faces clockwise on screen.
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);
    glDisable(GL_BLEND);
    litMode = static_cast<int>(q.perVertexLighting ? LitMode::PerVertex
                               : q.shadows         ? LitMode::Shadowed
                                                   : LitMode::PerPixel);
    // SetMaterial may switch to any of this mode's eight programs in the middle of a pass, so all
    // of them get the frame's values up front.
    for (auto& textured : litPrograms[litMode])
      for (auto& reached : textured)
        for (GlProgram& p : reached) SetFrameUniforms(p, frame, q, viewProj, shadowMatrix);
    // The loop leaves its last program in use. Naming one and using it brings `lit` back in line
    // with GL, which SetMaterial's comparison depends on.
    lit = &litPrograms[litMode][0][0][0];
    lit->Use();
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, q.shadows ? targets.ShadowTexture() : dummyShadow);
    // Unit 0 stays the active one, as later texture bindings expect.
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, whiteTexture);
    DrawBatches(false, false);
    if (cam.clear == ClearMode::Sky) DrawSky(frame, viewProj);

    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Blended surfaces are still hidden by the opaque ones in front, but no longer write depth, so
    // they do not cut each other out.
    glDepthMask(GL_FALSE);
    DrawTrails(frame, cam.position, viewProj);
    // The ribbons may have put their own program in use, while `lit` still names the last lit one.
    lit->Use();
    // The sky and the ribbons switch culling off.
    glEnable(GL_CULL_FACE);
    DrawBatches(true, false);
    DrawEffects(frame, cam.position, view, proj);
    // A depth clear does nothing while the depth mask is off, so it is restored for the next
    // camera.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
  }

  // The picture to the window as it is, stretched if it was drawn smaller: a framebuffer blit,
  // which costs far less than a shader pass on software rasterisers.
  void Stretch(const ScaledScene& scene, int width, int height) {
    // The blit reads the resolve target, so the samples have to be in it by now.
    targets.Resolve();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, targets.ResolvedFramebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // The scissor box also limits blits, and one left on would copy just part of the picture.
    glDisable(GL_SCISSOR_TEST);
    glBlitFramebuffer(0, 0, scene.width, scene.height, 0, 0, width, height, GL_COLOR_BUFFER_BIT,
                      scene.scaled ? GL_LINEAR : GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    ++stats->drawCalls;
  }

  // Draws the picture to the window through one shader that smooths edges, grades colours or does
  // both. Render uses it when at least one of these is wanted.
  void PostPass(const PostEffect& effect, bool fxaa, const ScaledScene& scene, int width,
                int height) {
    targets.Resolve();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    const GpuLookup* lookup = lookups.Get(effect.lookup);
    // Without a lookup the strength falls to 0, which picks the program without colour grading.
    const float strength = lookup ? std::clamp(effect.strength, 0.0f, 1.0f) : 0.0f;
    GlProgram& post = postPrograms[fxaa ? 1 : 0][strength > 0.0f ? 1 : 0];
    post.Use();
    post.Set("u_scene", 0);
    post.Set("u_lookup", 1);
    post.Set("u_strength", strength);
    post.Set("u_lookupSize", static_cast<float>(lookup ? lookup->size : 2));
    // One pixel of the scene picture, not of the window: the two differ when the scene was drawn
    // smaller.
    post.Set("u_texel", glm::vec2(1.0f / static_cast<float>(scene.width),
                                  1.0f / static_cast<float>(scene.height)));
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_3D, lookup ? lookup->id : identityLookup);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, targets.ResolvedTexture());
    // A smaller picture is stretched smoothly; at full size each pixel is read as it is.
    const GLint filter = scene.scaled ? GL_LINEAR : GL_NEAREST;
    // The filter is kept in the texture and the scale may change between frames, so it is set each
    // time.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glBindVertexArray(emptyVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    ++stats->drawCalls;
    ++stats->triangles;
  }
};

// Starts at the medium level until SetQuality is called.
Renderer::Renderer(std::unique_ptr<Impl> impl)
    : impl_(std::move(impl)), quality_(QualitySettings::ForLevel(1)) {}

Renderer::~Renderer() = default;

// Needs a current GL context. Returns null, with the reason in `error` if that is given, when the
// context is too old or a shader does not build.
std::unique_ptr<Renderer> Renderer::Create(std::string* error) {
  const bool desktop = epoxy_is_desktop_gl();
  const int version = epoxy_gl_version();
  // epoxy reports the version as ten times the major number plus the minor, so 33 means 3.3.
  if ((desktop && version < 33) || (!desktop && version < 30)) {
    if (error)
      *error = "OpenGL 3.3 or GLES 3.0 is needed, the context offers " + std::to_string(version);
    return nullptr;
  }
  auto impl = std::make_unique<Impl>();
  const ShaderDialect dialect = desktop ? ShaderDialect::Glsl330 : ShaderDialect::Gles300;
  std::string why;
  bool built = true;
  // The loop order matches the indices of litPrograms, which SetMaterial uses to pick one. Every
  // loop tests `built`, so building stops at the first failure and `why` keeps its message.
  for (int mode = 0; mode < 3 && built; ++mode) {
    for (int textured = 0; textured < 2 && built; ++textured) {
      for (int lights = 0; lights < 2 && built; ++lights) {
        for (int shiny = 0; shiny < 2 && built; ++shiny) {
          built = impl->litPrograms[mode][textured][lights][shiny].Build(
              ShaderLibrary::Lit(static_cast<LitMode>(mode), textured != 0, lights != 0,
                                 shiny != 0),
              dialect, &why);
        }
      }
    }
  }
  for (int fxaa = 0; fxaa < 2 && built; ++fxaa) {
    for (int grade = 0; grade < 2 && built; ++grade) {
      built = impl->postPrograms[fxaa][grade].Build(ShaderLibrary::Post(fxaa != 0, grade != 0),
                                                    dialect, &why);
    }
  }
  // The short-circuit goes on in the same way: nothing more is built after a failure.
  if (!built || !impl->depth.Build(ShaderLibrary::Depth(), dialect, &why) ||
      !impl->sky.Build(ShaderLibrary::Sky(), dialect, &why) ||
      !impl->billboard.Build(ShaderLibrary::Billboard(), dialect, &why) ||
      !impl->trail.Build(ShaderLibrary::Trail(), dialect, &why)) {
    Log::Error("render: ", why);
    if (error) *error = why;
    return nullptr;
  }
  impl->CreateSharedObjects();
  return std::unique_ptr<Renderer>(new Renderer(std::move(impl)));
}

// Uploads the coarser levels of `mesh` (nearest first; empty ones are left out).
std::vector<std::pair<float, MeshHandle>> Renderer::CreateLevels(const MeshData& mesh) {
  std::vector<std::pair<float, MeshHandle>> levels;
  for (const MeshLevel& level : mesh.levels) {
    if (!level.mesh || level.mesh->Empty()) continue;
    // Goes back into CreateMesh, so a level is a full mesh in the pool with a handle of its own.
    levels.emplace_back(level.distance, CreateMesh(*level.mesh));
  }
  // LevelOf needs ascending distances. Where two are equal they keep the mesh's order, and LevelOf
  // settles on the later one.
  std::stable_sort(levels.begin(), levels.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  return levels;
}

// An empty mesh gets an empty handle and no GL objects.
MeshHandle Renderer::CreateMesh(const MeshData& mesh) {
  if (mesh.Empty()) return {};
  GpuMesh gpu;
  glGenVertexArrays(1, &gpu.vao);
  glGenBuffers(1, &gpu.vbo);
  glGenBuffers(1, &gpu.ebo);
  impl_->FillMesh(gpu, mesh);
  // The levels enter the pool before their parent does. `gpu` is still a local here, so growth of
  // the pool cannot move it.
  gpu.levels = CreateLevels(mesh);
  return impl_->meshes.Add(gpu);
}

// Replaces the shape behind a handle, so everything that refers to the handle shows the new one.
// An unknown handle or an empty mesh gives false and leaves the old shape in place.
bool Renderer::UpdateMesh(MeshHandle handle, const MeshData& mesh) {
  GpuMesh* gpu = impl_->meshes.Get(handle);
  if (!gpu || mesh.Empty()) return false;
  impl_->FillMesh(*gpu, mesh);
  // The list is moved out first, because DestroyMesh changes the pool that `gpu` points into.
  std::vector<std::pair<float, MeshHandle>> old = std::move(gpu->levels);
  gpu->levels.clear();
  for (const auto& level : old) DestroyMesh(level.second);
  auto levels = CreateLevels(mesh);
  // Creating meshes may move the pool's storage: look the handle up again.
  if (GpuMesh* again = impl_->meshes.Get(handle)) again->levels = std::move(levels);
  return true;
}

// Frees the mesh and, through the recursion, its coarser levels. Does nothing when the pool has no
// entry for the handle.
void Renderer::DestroyMesh(MeshHandle handle) {
  if (auto gpu = impl_->meshes.Remove(handle)) {
    glDeleteVertexArrays(1, &gpu->vao);
    glDeleteBuffers(1, &gpu->vbo);
    glDeleteBuffers(1, &gpu->ebo);
    for (const auto& level : gpu->levels) DestroyMesh(level.second);
  }
}

MaterialHandle Renderer::CreateMaterial(const Material& material) {
  return impl_->materials.Add(material);
}
// Materials are read at draw time, so changes made through the pointer show in the next frame. Do
// not keep it while creating materials: the pool's storage may move.
Material* Renderer::GetMaterial(MaterialHandle handle) { return impl_->materials.Get(handle); }
void Renderer::DestroyMaterial(MaterialHandle handle) { impl_->materials.Remove(handle); }

// The pixels are copied, so the caller may free them afterwards. A size of 0 or less, or missing
// pixels, gives an empty handle.
TextureHandle Renderer::CreateTexture(const TextureDesc& desc) {
  if (desc.width <= 0 || desc.height <= 0 || !desc.rgba) return {};
  GpuTexture tex;
  glGenTextures(1, &tex.id);
  glBindTexture(GL_TEXTURE_2D, tex.id);
  // Rows arrive top first; GL wants the bottom first, so upload flipped.
  std::vector<unsigned char> flipped(static_cast<size_t>(desc.width) * desc.height * 4);
  const size_t row = static_cast<size_t>(desc.width) * 4;
  // With a height of 4, row 0 of the copy takes source row 3 and row 3 takes source row 0.
  for (int y = 0; y < desc.height; ++y) {
    std::copy_n(desc.rgba + row * static_cast<size_t>(desc.height - 1 - y), row,
                flipped.data() + row * y);
  }
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, desc.width, desc.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               flipped.data());
  const GLint wrap = desc.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  if (desc.smooth) {
    // The trilinear filter needs the full mipmap chain. The other branch must set its filters too,
    // since GL's default expects mipmaps and would leave the texture incomplete.
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  } else {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  }
  return impl_->textures.Add(tex);
}

void Renderer::DestroyTexture(TextureHandle handle) {
  if (auto tex = impl_->textures.Remove(handle)) glDeleteTextures(1, &tex->id);
}

LookupHandle Renderer::CreateColorLookup(const ColorLookup& lookup) {
  // Fewer than two entries per axis cannot span a range of colours, so there would be nothing to
  // interpolate.
  if (lookup.Size() < 2) return {};
  return impl_->lookups.Add({impl_->UploadLookup(lookup), lookup.Size()});
}

void Renderer::DestroyColorLookup(LookupHandle handle) {
  if (auto l = impl_->lookups.Remove(handle)) glDeleteTextures(1, &l->id);
}

// Takes effect with the next Render, which passes the new sizes to the render targets and picks
// the programs by the new settings.
void Renderer::SetQuality(int level) { quality_ = QualitySettings::ForLevel(level); }

void Renderer::Render(const FrameDesc& frame, int width, int height, float sceneScale) {
  // Cleared before the size check, so a minimised window reports zeros and not the counts of an
  // older frame.
  stats_ = {};
  if (width <= 0 || height <= 0) return;
  Impl& r = *impl_;
  r.stats = &stats_;
  const ScaledScene scene = ScaleScene(width, height, sceneScale);
  // Grading needs both a strength above 0 and a lookup that still exists.
  const bool post = frame.post.strength > 0.0f && r.lookups.Get(frame.post.lookup) != nullptr;
  // When none of these applies the cameras draw straight into the window, framebuffer 0, and the
  // copy at the end is saved.
  const bool offscreen = quality_.msaaSamples > 1 || quality_.fxaa || post || scene.scaled;
  GLuint target = 0;
  if (offscreen) {
    r.targets.EnsureScene(scene.width, scene.height, quality_.msaaSamples);
    target = r.targets.SceneFramebuffer();
  }
  glBindFramebuffer(GL_FRAMEBUFFER, target);
  if (offscreen) {
    // The off-screen target starts undefined; cameras that clear nothing still see black.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  std::vector<const Camera*> cameras;
  for (const Camera& c : frame.cameras) cameras.push_back(&c);
  // Lower depths are drawn first and so lie underneath; cameras of equal depth keep the order of
  // the frame's list.
  std::stable_sort(cameras.begin(), cameras.end(),
                   [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  for (const Camera* cam : cameras)
    r.DrawCamera(frame, *cam, quality_, target, scene.width, scene.height);
  // The shader pass runs when there is an effect to apply. A picture that is merely multisampled
  // or scaled takes the cheaper blit.
  if (offscreen && (quality_.fxaa || post)) {
    r.PostPass(frame.post, quality_.fxaa, scene, width, height);
  } else if (offscreen) {
    r.Stretch(scene, width, height);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace engine::render
