#pragma once
// Forward renderer on OpenGL 3.3 core (shaders also valid as GLSL ES 3.00). Create it once a GL
// context is current and destroy it before the context goes. Each Render call draws one plain
// FrameDesc: cameras by depth, sky, lit instanced meshes with fog and up to 16 lights, trails,
// particles and halos, then the colour-lookup post effect.
//
// Quality levels (SetQuality, any time between frames): see quality_settings.h.
// Every camera-relative detail (no large coordinates on the GPU) is handled here; callers pass
// world positions.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/color_lookup.h"
#include "engine/render/frame_desc.h"
#include "engine/render/material.h"
#include "engine/render/mesh_data.h"
#include "engine/render/quality_settings.h"
#include "engine/render/render_stats.h"
#include "engine/render/scene_scale.h"

namespace engine::render {

struct TextureDesc {
  int width = 0;
  int height = 0;
  const unsigned char* rgba = nullptr;  // width * height * 4 bytes, first row on top
  bool repeat = true;
  bool smooth = true;  // linear filtering with mipmaps; false for crisp pixel patterns
};

class Renderer {
 public:
  // Null (with the reason in `error`) if shaders do not build or the context is too old.
  static std::unique_ptr<Renderer> Create(std::string* error = nullptr);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Meshes are uploaded once, their coarser levels (MeshData::levels) with them; empty meshes are
  // refused (null handle).
  MeshHandle CreateMesh(const MeshData& mesh);
  bool UpdateMesh(MeshHandle handle, const MeshData& mesh);
  void DestroyMesh(MeshHandle handle);

  MaterialHandle CreateMaterial(const Material& material);
  // Null for a stale handle. The pointer stays valid until the material is destroyed or another
  // material is created.
  Material* GetMaterial(MaterialHandle handle);
  void DestroyMaterial(MaterialHandle handle);

  TextureHandle CreateTexture(const TextureDesc& desc);
  void DestroyTexture(TextureHandle handle);

  LookupHandle CreateColorLookup(const ColorLookup& lookup);
  void DestroyColorLookup(LookupHandle handle);

  void SetQuality(int level);
  int Quality() const { return quality_.level; }
  const QualitySettings& QualityInfo() const { return quality_; }

  // Draws into the current default framebuffer of the given size (in pixels). A `sceneScale`
  // below 1 draws the world into a smaller off-screen picture that the post pass stretches to
  // the full size (slow GPUs, batteries); what is drawn over it afterwards (the UI) stays sharp.
  void Render(const FrameDesc& frame, int width, int height, float sceneScale = 1.0f);
  const RenderStats& Stats() const { return stats_; }

 private:
  struct Impl;
  explicit Renderer(std::unique_ptr<Impl> impl);
  std::vector<std::pair<float, MeshHandle>> CreateLevels(const MeshData& mesh);
  std::unique_ptr<Impl> impl_;
  QualitySettings quality_;
  RenderStats stats_;
};

}  // namespace engine::render
