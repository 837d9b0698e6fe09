#pragma once
// Draws the scenes every frame through the renderer, uploading meshes and materials the first
// time they are seen and keeping the GPU copies of materials in step with the game's changes.
#include <functional>
#include <memory>
#include <unordered_map>

#include "engine/core/engine.h"
#include "engine/graphics/frame_builder.h"
#include "engine/render/renderer.h"

namespace engine {

class RenderSystem : public EngineSystem, private GpuResources {
 public:
  // The renderer must outlive this system.
  explicit RenderSystem(render::Renderer& renderer);
  ~RenderSystem() override;

  void SetPoseOverride(FrameBuilder::PoseOverride pose) {
    builder_.SetPoseOverride(std::move(pose));
  }
  // Drawn after the scene, in the same frame (the UI).
  void SetOverlay(std::function<void(int width, int height)> overlay) {
    overlay_ = std::move(overlay);
  }
  void SetViewportSize(int width, int height);

  void Render(float interpolation) override;
  void OnSceneLoaded(Scene&) override { Prune(); }

  const render::RenderStats& stats() const { return renderer_.Stats(); }
  const render::FrameDesc& lastFrame() const { return frame_; }

 private:
  render::MeshHandle Mesh(const MeshAsset& mesh) override;
  render::MaterialHandle Material(const MaterialAsset& material) override;
  render::LookupHandle Lookup(const std::shared_ptr<const render::ColorLookup>& lookup) override;
  // Frees GPU copies whose assets are gone.
  void Prune();
  // Draws one waiting scene picture into the back buffer and reads it back; the frame drawn
  // next covers it.
  void DrawWaitingPicture();

  template <class Asset, class HandleT>
  struct Cached {
    std::weak_ptr<Asset> asset;
    HandleT handle;
  };
  render::Renderer& renderer_;
  FrameBuilder builder_;
  render::FrameDesc frame_;
  std::function<void(int, int)> overlay_;
  int width_ = 1280;
  int height_ = 720;
  int appliedQuality_ = -1;
  std::unordered_map<const void*, Cached<const render::MeshData, render::MeshHandle>> meshes_;
  std::unordered_map<const void*, Cached<render::Material, render::MaterialHandle>> materials_;
  std::unordered_map<const void*, Cached<const render::ColorLookup, render::LookupHandle>> lookups_;
};

}  // namespace engine
