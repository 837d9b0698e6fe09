// Draws a small screen through OpenGL and reads the pixels back. Needs a display (run under
// `xvfb-run -a`); without one the test is skipped.
#include "engine/ui/ui_gl_renderer.h"

#include <SDL.h>
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "tests/engine/ui/ui_test_scene.h"
#include "tests/support/gpu_leaks.h"
#include "tests/support/scene_harness.h"

using engine::Vec4;
using engine::ui::Canvas;
using engine::ui::DrawList;
using engine::ui::Label;
using engine::ui::Sprite;
using engine::ui::UiGlRenderer;

namespace {

// The size of the window, the colour buffer and the canvas alike, so one coordinate means the same
// place in all three.
constexpr int kWidth = 320, kHeight = 180;

struct Rgba {
  int r, g, b, a;
};

// A hidden window with a GL 3.3 core context and an offscreen colour buffer to read from.
class GlTarget {
 public:
  // Returns false with the reason in `why`; the comma expressions set the text and then yield
  // false. Each handle is stored as soon as it exists, so the destructor can clean up after a
  // failure at any stage.
  bool Open(std::string* why) {
    // Checked before SDL is started, so a machine without a screen skips the test with a plain
    // reason.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
      return *why = "no display", false;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return *why = SDL_GetError(), false;
    sdl_ = true;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    window_ = SDL_CreateWindow("ui render test", 0, 0, kWidth, kHeight,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!window_) return *why = SDL_GetError(), false;
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) return *why = SDL_GetError(), false;
    // The pixels of a hidden window's own framebuffer are not guaranteed to hold what was drawn,
    // so drawing goes to a separate buffer. It stays bound, and both the renderer's output and
    // Read use it.
    glGenFramebuffers(1, &fbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glGenRenderbuffers(1, &colour_);
    glBindRenderbuffer(GL_RENDERBUFFER, colour_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, kWidth, kHeight);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
    return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE ||
           (*why = "framebuffer incomplete", false);
  }
  // Runs in reverse order of creation: GL objects can only be deleted while their context exists,
  // and the context goes before its window.
  ~GlTarget() {
    if (context_) {
      glDeleteRenderbuffers(1, &colour_);
      glDeleteFramebuffers(1, &fbo_);
      SDL_GL_DeleteContext(context_);
    }
    if (window_) SDL_DestroyWindow(window_);
    if (sdl_) SDL_Quit();
  }
  // Pixel in screen coordinates (top-left origin).
  Rgba At(const std::vector<uint8_t>& pixels, int x, int y) const {
    // OpenGL returns the bottom row first, so y is flipped: screen row 0 is row 179 of the data,
    // and y 10 is row 169.
    const uint8_t* p = &pixels[(static_cast<size_t>(kHeight - 1 - y) * kWidth + x) * 4];
    return {p[0], p[1], p[2], p[3]};
  }
  std::vector<uint8_t> Read() const {
    // Four bytes per pixel keep each row a multiple of four bytes long, so the default pack
    // alignment adds no padding between rows.
    std::vector<uint8_t> pixels(static_cast<size_t>(kWidth) * kHeight * 4);
    glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
  }

 private:
  bool sdl_ = false;
  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
  GLuint fbo_ = 0, colour_ = 0;
};

// Compares red, green and blue only; alpha is not checked. The tolerance takes up rounding and
// blending differences between drivers.
void ExpectColour(Rgba got, Rgba want, int tolerance, const char* what) {
  EXPECT_NEAR(got.r, want.r, tolerance) << what;
  EXPECT_NEAR(got.g, want.g, tolerance) << what;
  EXPECT_NEAR(got.b, want.b, tolerance) << what;
}

TEST(UiGlRender, APanelWithALabelAndAButton) {
  testing_support::IgnoreLeaksOfTheGraphicsDriver();
  // Declared before the renderer, so it is destroyed after it and the context outlives everything
  // that uses it.
  GlTarget gl;
  std::string why;
  if (!gl.Open(&why)) GTEST_SKIP() << "no GL 3.3 context: " << why;

  Canvas::SetScreenSize({kWidth, kHeight});
  testing_support::SceneHarness h;
  h.Load([](engine::Scene& s) {
    auto& canvasObject = ui_test::MakeCanvas(s);
    // With the reference resolution equal to the screen size, one canvas unit is one pixel, and
    // the layout numbers below can be read as pixel positions.
    canvasObject.GetComponent<Canvas>()->referenceResolution = {kWidth, kHeight};
    // A dark rounded plate, 200×120 in the middle: x 60..260, y 30..150.
    auto& panel = ui_test::MakeWidget(s, "panel", canvasObject, {0.5f, 0.5f}, {0, 0}, {200, 120});
    auto& plate = ui_test::AddTo<Sprite>(panel);
    plate.color = {0.1f, 0.2f, 0.3f, 1.0f};
    plate.cornerRadius = 20.0f;
    // Big white text across the top half of the panel.
    auto& title =
        ui_test::MakeWidget(s, "title", panel.gameObject(), {0.5f, 1.0f}, {0, -30}, {180, 50});
    auto& label = ui_test::AddTo<Label>(title);
    label.text = "OVERTAKE";
    label.font = "display";
    label.fontSize = 40.0f;
    // An amber button, 80×30, in the lower half: x 120..200, y 105..135.
    auto& buttonWidget =
        ui_test::MakeWidget(s, "button", panel.gameObject(), {0.5f, 0.0f}, {0, 30}, {80, 30});
    auto& face = ui_test::AddTo<Sprite>(buttonWidget);
    face.color = {1.0f, 0.7f, 0.0f, 1.0f};
    ui_test::AddTo<engine::ui::Button>(buttonWidget);
  });

  UiGlRenderer renderer;
  std::string error;
  ASSERT_TRUE(renderer.Initialize(&error)) << error;
  DrawList list;
  Canvas::BuildAll(list);
  glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  renderer.Render(list, kWidth, kHeight);
  // Plate, text and button face may take one draw call each, but no more.
  EXPECT_LE(renderer.drawCallsLastFrame(), 3);
  std::vector<uint8_t> pixels = gl.Read();
  // Picks up an error left by any of the GL calls so far.
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));

  ExpectColour(gl.At(pixels, 10, 10), {0, 0, 0, 255}, 2, "outside the panel");
  // The colour times 255, rounded: 0.1, 0.2 and 0.3 give 26, 51 and 77. The point lies inside the
  // plate, left of the button and clear of the rounded corner.
  ExpectColour(gl.At(pixels, 80, 140), {26, 51, 77, 255}, 3, "the plate");
  ExpectColour(gl.At(pixels, 160, 125), {255, 179, 0, 255}, 3, "the button");
  // The plate's corner is rounded off: its very corner pixel shows the background.
  ExpectColour(gl.At(pixels, 61, 31), {0, 0, 0, 255}, 8, "the rounded corner");

  // The title: some pixels are white (glyph cores), and it stays inside its box.
  int white = 0;
  // The title's box is x 70..250, y 35..85. The scan goes a little beyond it and ends above the
  // button, which starts at y 105.
  for (int y = 30; y < 90; ++y) {
    for (int x = 60; x < 260; ++x) {
      // Edge pixels of glyphs are blended with the dark plate, so only nearly white ones count.
      Rgba p = gl.At(pixels, x, y);
      if (p.r > 240 && p.g > 240 && p.b > 240) ++white;
    }
  }
  EXPECT_GT(white, 150);
  for (int x = 0; x < kWidth; ++x) {
    Rgba p = gl.At(pixels, x, 5);
    EXPECT_LT(p.r + p.g + p.b, 10) << "nothing drawn above the panel at x " << x;
  }

  // Pressing the button darkens it once its press-in has run.
  h.FindComponent<engine::ui::Button>("button")->PointerDown({0, {160, 120}, {160, 120}});
  // Time has to pass between the press and the redraw, as the colour changes over several frames.
  h.StepSeconds(0.2);
  list.Clear();
  Canvas::BuildAll(list);
  glClear(GL_COLOR_BUFFER_BIT);
  renderer.Render(list, kWidth, kHeight);
  pixels = gl.Read();
  // Red was 255 at this spot before the press.
  EXPECT_LT(gl.At(pixels, 160, 125).r, 230);

  // Releases the renderer's GL objects while the context is still there.
  renderer.Shutdown();
  // The screen size is static, so later tests would otherwise run with the small one.
  Canvas::SetScreenSize({1280, 720});
}

// The Android build uses the same shaders with a GLES 3.0 header; check they compile as such.
TEST(UiShaders, CompileAsGlslEs300) {
  // The shell's `command -v` fails when the tool is not on the path.
  if (std::system("command -v glslangValidator > /dev/null 2>&1") != 0)
    GTEST_SKIP() << "glslangValidator is not installed";
  // The file extension matters: glslangValidator picks the shader stage from `.vert` or `.frag`.
  struct Stage {
    const char* file;
    std::string source;
  } stages[] = {
      {"ui_es.vert", engine::ui::UiVertexShaderSource(engine::ui::ShaderTarget::Gles30)},
      {"ui_es.frag", engine::ui::UiFragmentShaderSource(engine::ui::ShaderTarget::Gles30)},
      {"ui_core.vert", engine::ui::UiVertexShaderSource(engine::ui::ShaderTarget::Gl33Core)},
      {"ui_core.frag", engine::ui::UiFragmentShaderSource(engine::ui::ShaderTarget::Gl33Core)},
  };
  std::string dir = testing::TempDir();
  for (const Stage& s : stages) {
    std::string path = dir + "/" + s.file;
    // The unnamed stream closes at the end of this statement, so the file is complete before the
    // validator reads it.
    std::ofstream(path) << s.source;
    std::string command = "glslangValidator \"" + path + "\" > /dev/null 2>&1";
    // The validator's own output is discarded, so a failure prints the source instead.
    EXPECT_EQ(std::system(command.c_str()), 0) << s.file << ":\n" << s.source;
    std::remove(path.c_str());
  }
}

}  // namespace
