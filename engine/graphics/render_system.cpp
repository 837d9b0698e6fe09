/*
 * Turns scenes into frames. Each Render applies a changed quality level, serves at most one
 * waiting scene picture, has the builder fill a frame from the persistent and active scenes, and
 * gives that frame to the renderer before the overlay draws. Meshes, materials and colour lookups
 * get a GPU copy on first use and are found again by asset address. The caches hold the assets
 * weakly, so they keep none alive; Prune frees the copies whose assets have gone.
 */
#include "engine/graphics/render_system.h"

#include <algorithm>

#include "engine/core/scene.h"
#include "engine/core/screen.h"
#include "engine/graphics/scene_pictures.h"
#include "engine/render/back_buffer.h"

namespace engine {

RenderSystem::RenderSystem(render::Renderer& renderer) : renderer_(renderer), builder_(*this) {
  ScenePictures::SetAvailable(true);
}

RenderSystem::~RenderSystem() {
  // This also empties the queue, so requests still waiting there get no done call.
  ScenePictures::SetAvailable(false);
  for (auto& [key, c] : meshes_) renderer_.DestroyMesh(c.handle);
  for (auto& [key, c] : materials_) renderer_.DestroyMaterial(c.handle);
  for (auto& [key, c] : lookups_) renderer_.DestroyColorLookup(c.handle);
}

void RenderSystem::SetViewportSize(int width, int height) {
  width_ = width;
  height_ = height;
}

render::MeshHandle RenderSystem::Mesh(const MeshAsset& mesh) {
  auto it = meshes_.find(mesh.get());
  // A new asset at a freed address is a different mesh.
  if (it != meshes_.end() && it->second.asset.lock() == mesh) return it->second.handle;
  // The entry belongs to an asset that has died. Its GPU mesh is freed here because the assignment
  // below overwrites the handle to it.
  if (it != meshes_.end()) renderer_.DestroyMesh(it->second.handle);
  render::MeshHandle h = renderer_.CreateMesh(*mesh);
  meshes_[mesh.get()] = {mesh, h};
  return h;
}

// Finds or creates the copy as Mesh does, then writes the asset's current values over it on every
// call, cached or new.
render::MaterialHandle RenderSystem::Material(const MaterialAsset& material) {
  auto it = materials_.find(material.get());
  render::MaterialHandle h;
  if (it != materials_.end() && it->second.asset.lock() == material) {
    h = it->second.handle;
  } else {
    if (it != materials_.end()) renderer_.DestroyMaterial(it->second.handle);
    h = renderer_.CreateMaterial(*material);
    materials_[material.get()] = {material, h};
  }
  // The game changes materials at run time (paint, glowing brake lights).
  if (render::Material* gpu = renderer_.GetMaterial(h)) *gpu = *material;
  return h;
}

render::LookupHandle RenderSystem::Lookup(
    const std::shared_ptr<const render::ColorLookup>& lookup) {
  auto it = lookups_.find(lookup.get());
  if (it != lookups_.end() && it->second.asset.lock() == lookup) return it->second.handle;
  if (it != lookups_.end()) renderer_.DestroyColorLookup(it->second.handle);
  render::LookupHandle h = renderer_.CreateColorLookup(*lookup);
  lookups_[lookup.get()] = {lookup, h};
  return h;
}

void RenderSystem::Prune() {
  std::erase_if(meshes_, [&](auto& kv) {
    if (!kv.second.asset.expired()) return false;
    renderer_.DestroyMesh(kv.second.handle);
    return true;
  });
  std::erase_if(materials_, [&](auto& kv) {
    if (!kv.second.asset.expired()) return false;
    renderer_.DestroyMaterial(kv.second.handle);
    return true;
  });
  std::erase_if(lookups_, [&](auto& kv) {
    if (!kv.second.asset.expired()) return false;
    renderer_.DestroyColorLookup(kv.second.handle);
    return true;
  });
}

void RenderSystem::Render(float interpolation) {
  // appliedQuality_ starts at -1, so a level of 0 or more is applied on the first frame.
  if (appliedQuality_ != QualitySettings::GetQualityLevel()) {
    appliedQuality_ = QualitySettings::GetQualityLevel();
    renderer_.SetQuality(appliedQuality_);
  }
  DrawWaitingPicture();
  Engine& engine = Engine::Get();
  Scene* scenes[2] = {&engine.scenes().persistent(), engine.scenes().active()};
  builder_.Build(scenes, 2, interpolation, frame_);
  renderer_.Render(frame_, width_, height_, Screen::renderScale);
  if (overlay_) overlay_(width_, height_);
}

void RenderSystem::DrawWaitingPicture() {
  std::optional<ScenePictureRequest> r = ScenePictures::Next();
  if (!r) return;
  std::unique_ptr<Scene> scene = Engine::Get().scenes().BuildUnwoken(r->buildIndex);
  // The picture must fit the window it is drawn in.
  int w = std::min(r->width, width_), h = std::min(r->height, height_);
  // Each side is limited on its own: a 640 by 360 request in a 1280 by 300 window gives 640 by
  // 300. An unknown scene or an empty size is still answered, so the caller does not wait for
  // nothing.
  if (!scene || w <= 0 || h <= 0) {
    if (r->done) r->done(0, 0, {});
    return;
  }
  if (r->stage) r->stage(*scene);
  // Nothing of a scene that never ran lives in the physics world: draw transforms as they are.
  FrameBuilder still(*this);
  Scene* scenes[1] = {scene.get()};
  // A frame of its own, so that lastFrame() does not return the picture's.
  render::FrameDesc frame;
  still.Build(scenes, 1, 1.0f, frame);
  renderer_.Render(frame, w, h);
  std::vector<uint8_t> pixels = render::ReadBackBuffer(w, h);
  // The scene must go before Prune: assets that only it owned expire with it, and their GPU copies
  // can then be freed at once.
  scene.reset();
  Prune();
  if (r->done) r->done(w, h, std::move(pixels));
}

}  // namespace engine
