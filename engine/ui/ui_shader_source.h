#pragma once
// The UI's shaders, written once for both targets: desktop GL 3.3 core and GLES 3.0 differ
// only in the first lines, which the caller picks.
#include <string>
#include <string_view>

namespace engine::ui {

enum class ShaderTarget { Gl33Core, Gles30 };

std::string UiVertexShaderSource(ShaderTarget target);
std::string UiFragmentShaderSource(ShaderTarget target);

}  // namespace engine::ui
