#pragma once
// Off-screen framebuffers: the (optionally multisampled) scene target, the single-sample texture
// the post pass reads, and the sun's shadow map. Recreated only when size or samples change.
#include <epoxy/gl.h>

namespace engine::render {

class RenderTargets {
 public:
  RenderTargets() = default;
  RenderTargets(const RenderTargets&) = delete;
  RenderTargets& operator=(const RenderTargets&) = delete;
  ~RenderTargets();

  // Samples are clamped to what the driver offers (0 or 1 means no multisampling).
  void EnsureScene(int width, int height, int samples);
  void EnsureShadow(int size);

  // Where the cameras draw: the multisampled buffer if there is one, else the resolve target.
  GLuint SceneFramebuffer() const { return msaaFbo_ ? msaaFbo_ : resolveFbo_; }
  // Copies the multisampled picture into the resolve texture (nothing to do without MSAA).
  void Resolve() const;
  GLuint ResolvedTexture() const { return resolveColour_; }
  GLuint ResolvedFramebuffer() const { return resolveFbo_; }
  GLuint ShadowFramebuffer() const { return shadowFbo_; }
  GLuint ShadowTexture() const { return shadowDepth_; }
  int ShadowSize() const { return shadowSize_; }
  int Samples() const { return samples_; }

 private:
  void ReleaseScene();
  void ReleaseShadow();

  int width_ = 0, height_ = 0, samples_ = -1;
  GLuint msaaFbo_ = 0, msaaColour_ = 0, msaaDepth_ = 0;
  GLuint resolveFbo_ = 0, resolveColour_ = 0, resolveDepth_ = 0;
  int shadowSize_ = 0;
  GLuint shadowFbo_ = 0, shadowDepth_ = 0;
};

}  // namespace engine::render
