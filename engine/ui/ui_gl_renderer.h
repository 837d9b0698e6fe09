#pragma once
// Draws the UI's draw list with OpenGL 3.3 core (GLES 3.0 needs only the other shader header),
// over whatever the 3D pass left in the framebuffer. Pictures are uploaded on first use and
// again when they change. Needs a current GL context for every call except the constructor;
// the toolkit itself never creates one.
#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/ui/draw_list.h"
#include "engine/ui/ui_shader_source.h"

namespace engine::ui {

class UiGlRenderer {
 public:
  explicit UiGlRenderer(ShaderTarget target = ShaderTarget::Gl33Core);
  UiGlRenderer(const UiGlRenderer&) = delete;
  UiGlRenderer& operator=(const UiGlRenderer&) = delete;
  ~UiGlRenderer();

  // Compiles the shaders and makes the buffers. False, with the compiler's message, on failure.
  bool Initialize(std::string* error = nullptr);
  bool initialized() const { return program_ != 0; }
  // Draws the list into the bound framebuffer, whose size in pixels is given. Blending, depth
  // test, culling and scissoring are put back as they were.
  void Render(const DrawList& list, int width, int height);
  // Frees the GL objects; call it while the context is still current (the destructor makes no
  // GL calls).
  void Shutdown();

  int drawCallsLastFrame() const { return drawCalls_; }

 private:
  struct Texture {
    unsigned int name = 0;
    uint64_t version = 0;
    long lastUsed = 0;
  };
  unsigned int TextureFor(const UiImage& image);
  void DropUnusedTextures();

  ShaderTarget target_;
  unsigned int program_ = 0;
  unsigned int vao_ = 0, vbo_ = 0, ebo_ = 0;
  int viewportUniform_ = -1, textureUniform_ = -1;
  std::unordered_map<uint64_t, Texture> textures_;
  long frame_ = 0;
  int drawCalls_ = 0;
};

}  // namespace engine::ui
