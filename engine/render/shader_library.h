#pragma once
// Every shader of the renderer as a body without a version line. The desktop build prefixes
// "#version 330 core"; the GLES 3.0 build prefixes "#version 300 es" and default precisions.
#include <string>
#include <string_view>
#include <vector>

namespace engine::render {

enum class ShaderDialect { Glsl330, Gles300 };

struct ShaderSource {
  std::string_view name;
  std::string_view vertex;
  std::string_view fragment;
  std::string_view defines = {};  // lines put after the version line, for a variant of a body
};

class ShaderLibrary {
 public:
  static const ShaderSource& Lit();
  // The lit shader for the lowest quality: no shadow lookups, at most four lights and no
  // highlights from them. The sun's light and highlight are the same as Lit's.
  static const ShaderSource& LitLean();
  static const ShaderSource& Depth();
  static const ShaderSource& Sky();
  static const ShaderSource& Billboard();
  static const ShaderSource& Trail();
  static const ShaderSource& Post();
  static std::vector<ShaderSource> All();

  static std::string Header(ShaderDialect dialect);
  static std::string Compose(ShaderDialect dialect, std::string_view body,
                             std::string_view defines = {});
};

}  // namespace engine::render
