/*
 * Creates, resizes and frees the off-screen framebuffers. EnsureScene and EnsureShadow return
 * early when the wanted size is already there; otherwise they release the old objects and build
 * new ones. A name of zero means the object does not exist, which the release methods, the early
 * returns and the choice of scene framebuffer rely on. After drawing into the multisampled
 * framebuffer, Resolve has to run before the resolve texture is read. The GL context must be
 * current for all of it, destruction included.
 */
#include "engine/render/render_targets.h"

#include <algorithm>

#include "engine/core/log.h"

namespace engine::render {

RenderTargets::~RenderTargets() {
  ReleaseScene();
  ReleaseShadow();
}

void RenderTargets::ReleaseScene() {
  const GLuint fbos[] = {msaaFbo_, resolveFbo_};
  const GLuint rbs[] = {msaaColour_, msaaDepth_, resolveDepth_};
  for (GLuint f : fbos)
    if (f) glDeleteFramebuffers(1, &f);
  for (GLuint r : rbs)
    if (r) glDeleteRenderbuffers(1, &r);
  if (resolveColour_) glDeleteTextures(1, &resolveColour_);
  // With the names at zero a second release does nothing, and EnsureScene's test of resolveFbo_
  // fails, so it builds again.
  msaaFbo_ = msaaColour_ = msaaDepth_ = resolveFbo_ = resolveColour_ = resolveDepth_ = 0;
}

void RenderTargets::ReleaseShadow() {
  if (shadowFbo_) glDeleteFramebuffers(1, &shadowFbo_);
  if (shadowDepth_) glDeleteTextures(1, &shadowDepth_);
  shadowFbo_ = shadowDepth_ = 0;
  shadowSize_ = 0;
}

void RenderTargets::EnsureScene(int width, int height, int samples) {
  GLint maxSamples = 0;
  glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
  // A request for 4 with a driver maximum of 2 gives 2; requests for 0 and 1 both give 0.
  samples = samples > 1 ? std::min(samples, static_cast<int>(maxSamples)) : 0;
  // A driver maximum of 1 can still leave 1 here, which is no multisampling either.
  if (samples == 1) samples = 0;
  if (width == width_ && height == height_ && samples == samples_ && resolveFbo_) return;
  ReleaseScene();
  width_ = width;
  height_ = height;
  samples_ = samples;

  glGenTextures(1, &resolveColour_);
  glBindTexture(GL_TEXTURE_2D, resolveColour_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // The resolve target has a depth buffer of its own because the cameras draw straight into it
  // when there is no multisampled one.
  glGenRenderbuffers(1, &resolveDepth_);
  glBindRenderbuffer(GL_RENDERBUFFER, resolveDepth_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
  glGenFramebuffers(1, &resolveFbo_);
  glBindFramebuffer(GL_FRAMEBUFFER, resolveFbo_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, resolveColour_, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, resolveDepth_);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    Log::Error("render: the off-screen target is incomplete");
  }
  if (samples > 0) {
    glGenRenderbuffers(1, &msaaColour_);
    glBindRenderbuffer(GL_RENDERBUFFER, msaaColour_);
    // Same size and colour format as the resolve texture, which GLES demands of a blit that
    // resolves samples.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
    glGenRenderbuffers(1, &msaaDepth_);
    glBindRenderbuffer(GL_RENDERBUFFER, msaaDepth_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, width, height);
    glGenFramebuffers(1, &msaaFbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, msaaFbo_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, msaaColour_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, msaaDepth_);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
      // Fall back to drawing without anti-aliasing rather than to a black screen.
      Log::Warn("render: multisampled target refused, drawing without MSAA");
      glDeleteFramebuffers(1, &msaaFbo_);
      glDeleteRenderbuffers(1, &msaaColour_);
      glDeleteRenderbuffers(1, &msaaDepth_);
      // From here SceneFramebuffer gives the resolve target and Resolve does nothing.
      msaaFbo_ = msaaColour_ = msaaDepth_ = 0;
    }
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void RenderTargets::Resolve() const {
  if (!msaaFbo_) return;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, msaaFbo_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolveFbo_);
  // Colour alone is copied, since the depth is not needed once the cameras are done. A multisample
  // resolve cannot scale, so both rectangles are equal.
  glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void RenderTargets::EnsureShadow(int size) {
  if (size == shadowSize_ && shadowFbo_) return;
  ReleaseShadow();
  shadowSize_ = size;
  glGenTextures(1, &shadowDepth_);
  glBindTexture(GL_TEXTURE_2D, shadowDepth_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT,
               GL_UNSIGNED_INT, nullptr);
  // With comparison on, a linear filter blends the results of neighbouring comparisons, not the
  // depths, which softens shadow edges.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  // A lookup gives 1 (lit) where the point's depth is at most the stored one, else 0.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glGenFramebuffers(1, &shadowFbo_);
  glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowDepth_, 0);
  // GLES 3.0 has no glDrawBuffer(GL_NONE); glDrawBuffers with GL_NONE works in both.
  const GLenum none = GL_NONE;
  glDrawBuffers(1, &none);
  // There is no colour attachment to read, and desktop GL may call the framebuffer incomplete
  // while its read buffer names a missing one.
  glReadBuffer(GL_NONE);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    Log::Error("render: the shadow map target is incomplete");
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace engine::render
