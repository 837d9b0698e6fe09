#pragma once
// Every shader of the renderer as a body without a version line. The desktop build prefixes
// "#version 330 core"; the GLES 3.0 build prefixes "#version 300 es" and default precisions.
#include <string>
#include <string_view>
#include <vector>

namespace engine::render {

enum class ShaderDialect { Glsl330, Gles300 };

// Where the lit shader works out its light (see ShaderLibrary::Lit); the values index arrays.
enum class LitMode { PerPixel = 0, PerVertex = 1, Shadowed = 2 };

struct ShaderSource {
  std::string_view name;
  std::string_view vertex;
  std::string_view fragment;
  std::string_view defines = {};  // lines put after the version line, for a variant of a body
  std::string_view shared = {};   // text both stages begin with (after the defines)
};

class ShaderLibrary {
 public:
  // The lit shader: the sky's ambient, the sun's diffuse light and up to 16 lamps worked out per
  // vertex and the highlights and fog per pixel (PerPixel; Shadowed adds the sun's shadow map),
  // or everything per vertex for the lowest quality (up to 4 lights; the fragment stage only
  // passes the colour on, which a software renderer draws at nearly the cost of an unlit
  // surface). The game's surfaces are flat faces, so ambient and diffuse light are the same at
  // every pixel of a face and cost nothing to take from the vertices. The textured variants
  // sample the material's texture; the others never pay for a texture lookup. Without `lights`
  // the variant has no light loop, for surfaces no light reaches; without `shiny` it has no
  // highlights, for materials with no specular colour.
  static const ShaderSource& Lit(LitMode mode = LitMode::PerPixel, bool textured = false,
                                 bool lights = true, bool shiny = true);
  static const ShaderSource& Depth();
  static const ShaderSource& Sky();
  static const ShaderSource& Billboard();
  static const ShaderSource& Trail();
  // The full-screen pass: the picture with FXAA or as it is, colour-graded through a lookup or
  // not.
  static const ShaderSource& Post(bool fxaa = true, bool grade = true);
  static std::vector<ShaderSource> All();

  static std::string Header(ShaderDialect dialect);
  static std::string Compose(ShaderDialect dialect, std::string_view body,
                             std::string_view defines = {}, std::string_view shared = {});
};

}  // namespace engine::render
