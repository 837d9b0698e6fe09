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
};

class ShaderLibrary {
 public:
  static const ShaderSource& Lit();
  static const ShaderSource& Depth();
  static const ShaderSource& Sky();
  static const ShaderSource& Billboard();
  static const ShaderSource& Trail();
  static const ShaderSource& Post();
  static std::vector<ShaderSource> All();

  static std::string Header(ShaderDialect dialect);
  static std::string Compose(ShaderDialect dialect, std::string_view body);
};

}  // namespace engine::render
