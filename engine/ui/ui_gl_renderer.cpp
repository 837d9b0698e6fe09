/*
 * Replays a draw list as one vertex and index upload followed by one indexed draw per visible
 * command. Initialize must succeed first, since Render draws nothing without a program; Shutdown
 * brings the object back to that state. Textures are cached by image id: TextureFor creates or
 * refreshes an entry and stamps it with frame_, and DropUnusedTextures, run after the drawing,
 * frees entries whose stamp is too old. Render saves the caller's enable flags and blend factors
 * and puts them back.
 */
#include "engine/ui/ui_gl_renderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/render/gl_program.h"

namespace engine::ui {

namespace {

// Pictures not drawn for this many frames are freed (a closed screen's images).
constexpr long kKeepUnusedFrames = 600;

}  // namespace

UiGlRenderer::UiGlRenderer(ShaderTarget target) : target_(target) {}

// The context may already be gone when the renderer is dropped, so no GL call is made here;
// Shutdown frees the GL objects while the context is still current.
UiGlRenderer::~UiGlRenderer() = default;

bool UiGlRenderer::Initialize(std::string* error) {
  if (program_) return true;
  GLuint program = render::CompileAndLink("UI", UiVertexShaderSource(target_),
                                          UiFragmentShaderSource(target_), error);
  if (!program) return false;
  program_ = program;
  viewportUniform_ = glGetUniformLocation(program_, "uViewport");
  textureUniform_ = glGetUniformLocation(program_, "uTexture");

  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glGenBuffers(1, &ebo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  // The element buffer binding is recorded in the vertex array, so Render gets it back by binding
  // vao_; the array buffer binding is not, so Render binds it again before uploading.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo_);
  // Locations match the layout numbers in the vertex shader; size counts floats and offset counts
  // bytes into a UiVertex.
  struct Attribute {
    GLuint location;
    GLint size;
    size_t offset;
  } attributes[] = {
      {0, 2, offsetof(UiVertex, position)}, {1, 2, offsetof(UiVertex, uv)},
      {2, 4, offsetof(UiVertex, color)},    {3, 2, offsetof(UiVertex, local)},
      {4, 4, offsetof(UiVertex, shape)},    {5, 1, offsetof(UiVertex, mode)},
  };
  for (const Attribute& a : attributes) {
    glEnableVertexAttribArray(a.location);
    glVertexAttribPointer(a.location, a.size, GL_FLOAT, GL_FALSE, sizeof(UiVertex),
                          reinterpret_cast<const void*>(a.offset));
  }
  glBindVertexArray(0);
  return true;
}

unsigned int UiGlRenderer::TextureFor(const UiImage& image) {
  Texture& t = textures_[image.id()];
  t.lastUsed = frame_;
  // A new entry has name 0 and falls through to creation. A hit returns without binding, which is
  // why Render binds the result itself.
  if (t.name && t.version == image.version()) return t.name;
  if (!t.name) {
    glGenTextures(1, &t.name);
    glBindTexture(GL_TEXTURE_2D, t.name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  } else {
    glBindTexture(GL_TEXTURE_2D, t.name);
  }
  // Rows are tightly packed; with the default alignment of 4, a one-channel image 3 wide would be
  // read as 4 bytes per row.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  bool coverage = image.channels() == 1;
  glTexImage2D(GL_TEXTURE_2D, 0, coverage ? GL_R8 : GL_RGBA8, image.width(), image.height(), 0,
               coverage ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, image.pixels().data());
  t.version = image.version();
  return t.name;
}

void UiGlRenderer::DropUnusedTextures() {
  for (auto it = textures_.begin(); it != textures_.end();) {
    // An image last drawn in frame 100 survives frame 700 and is freed in 701.
    if (frame_ - it->second.lastUsed > kKeepUnusedFrames) {
      glDeleteTextures(1, &it->second.name);
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
}

void UiGlRenderer::Render(const DrawList& list, int width, int height) {
  ++frame_;
  drawCalls_ = 0;
  // Frames that stop here still age the textures, but images drawn in the next full frame are
  // stamped before the drop runs.
  if (!program_ || width <= 0 || height <= 0) return;
  if (!list.commands().empty()) {
    GLboolean blend = glIsEnabled(GL_BLEND), depth = glIsEnabled(GL_DEPTH_TEST);
    GLboolean cull = glIsEnabled(GL_CULL_FACE), scissor = glIsEnabled(GL_SCISSOR_TEST);
    GLint blendSrc = 0, blendDst = 0, blendSrcA = 0, blendDstA = 0;
    glGetIntegerv(GL_BLEND_SRC_RGB, &blendSrc);
    glGetIntegerv(GL_BLEND_DST_RGB, &blendDst);
    glGetIntegerv(GL_BLEND_SRC_ALPHA, &blendSrcA);
    glGetIntegerv(GL_BLEND_DST_ALPHA, &blendDstA);

    glViewport(0, 0, width, height);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);  // the shader writes premultiplied colour
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);  // radial fills wind both ways

    glUseProgram(program_);
    glUniform2f(viewportUniform_, static_cast<float>(width), static_cast<float>(height));
    glUniform1i(textureUniform_, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(list.vertices().size() * sizeof(UiVertex)),
                 list.vertices().data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(list.indices().size() * sizeof(uint32_t)),
                 list.indices().data(), GL_STREAM_DRAW);

    // Commands run in list order, since later ones blend over earlier ones with the depth test
    // off.
    for (const DrawCommand& cmd : list.commands()) {
      if (cmd.indexCount == 0 || !cmd.image) continue;
      if (cmd.clipped) {
        if (cmd.clip.width <= 0.0f || cmd.clip.height <= 0.0f) continue;
        // With height 1080 and clip.yMax() 150, the box starts at 930; adding 0.5 rounds its size
        // to the nearest pixel.
        glEnable(GL_SCISSOR_TEST);
        // Scissor boxes count from the bottom-left.
        glScissor(static_cast<GLint>(cmd.clip.x), static_cast<GLint>(height - cmd.clip.yMax()),
                  static_cast<GLsizei>(cmd.clip.width + 0.5f),
                  static_cast<GLsizei>(cmd.clip.height + 0.5f));
      } else {
        glDisable(GL_SCISSOR_TEST);
      }
      glBindTexture(GL_TEXTURE_2D, TextureFor(*cmd.image));
      // The last argument is a byte offset into the bound element buffer: firstIndex 6 becomes 24.
      glDrawElements(
          GL_TRIANGLES, static_cast<GLsizei>(cmd.indexCount), GL_UNSIGNED_INT,
          reinterpret_cast<const void*>(static_cast<size_t>(cmd.firstIndex) * sizeof(uint32_t)));
      ++drawCalls_;
    }

    // These bindings go to 0 rather than back to the caller's.
    glBindVertexArray(0);
    glUseProgram(0);
    glBindTexture(GL_TEXTURE_2D, 0);
    blend ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
    depth ? glEnable(GL_DEPTH_TEST) : glDisable(GL_DEPTH_TEST);
    cull ? glEnable(GL_CULL_FACE) : glDisable(GL_CULL_FACE);
    scissor ? glEnable(GL_SCISSOR_TEST) : glDisable(GL_SCISSOR_TEST);
    glBlendFuncSeparate(static_cast<GLenum>(blendSrc), static_cast<GLenum>(blendDst),
                        static_cast<GLenum>(blendSrcA), static_cast<GLenum>(blendDstA));
  }
  DropUnusedTextures();
}

void UiGlRenderer::Shutdown() {
  // Textures are created only once a program exists, so this check covers them too. Zeroing the
  // names below makes a second call a no-op and lets Initialize build everything afresh.
  if (!program_) return;
  for (auto& [id, t] : textures_) glDeleteTextures(1, &t.name);
  textures_.clear();
  glDeleteBuffers(1, &vbo_);
  glDeleteBuffers(1, &ebo_);
  glDeleteVertexArrays(1, &vao_);
  glDeleteProgram(program_);
  program_ = vao_ = vbo_ = ebo_ = 0;
}

}  // namespace engine::ui
