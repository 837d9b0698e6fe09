/*
 * Builds each shader as a version header plus a shared body, so both targets run the same code.
 */
#include "engine/ui/ui_shader_source.h"

namespace engine::ui {

namespace {

// The #version directive must come first, ahead of the newline that opens each body.
std::string Header(ShaderTarget target) {
  return target == ShaderTarget::Gles30 ? "#version 300 es\nprecision highp float;\n"
                                        : "#version 330 core\n";
}

// Maps pixels to clip space: in an 800 x 600 viewport (0, 0) becomes (-1, 1) and (400, 300)
// becomes (0, 0).
constexpr const char* kVertexBody = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aLocal;
layout(location = 4) in vec4 aShape;
layout(location = 5) in float aMode;

uniform vec2 uViewport;

out vec2 vUv;
out vec4 vColor;
out vec2 vLocal;
out vec4 vShape;
out float vMode;

void main() {
  // Screen pixels, y down, to clip space.
  vec2 ndc = vec2(aPosition.x / uViewport.x * 2.0 - 1.0, 1.0 - aPosition.y / uViewport.y * 2.0);
  gl_Position = vec4(ndc, 0.0, 1.0);
  vUv = aUv;
  vColor = aColor;
  vLocal = aLocal;
  vShape = aShape;
  vMode = aMode;
}
)";

// vShape holds the half size in xy, the corner radius in z and the softness in w; a negative x
// turns the shape mask off. On the edge d is 0 and alpha is halved; with width 1 it is full at d =
// -0.5 and zero at 0.5. The colour leaves premultiplied, which the renderer's GL_ONE source factor
// expects.
constexpr const char* kFragmentBody = R"(
in vec2 vUv;
in vec4 vColor;
in vec2 vLocal;
in vec4 vShape;
in float vMode;

uniform sampler2D uTexture;

out vec4 fragColor;

// Signed distance to a rectangle with rounded corners, negative inside.
float RoundedBox(vec2 p, vec2 halfSize, float radius) {
  vec2 q = abs(p) - halfSize + radius;
  return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
}

void main() {
  vec4 texel = texture(uTexture, vUv);
  vec4 color = vColor;
  if (vMode > 0.5) {
    color.a *= texel.r;  // glyph coverage
  } else {
    color *= texel;
  }
  if (vShape.x >= 0.0) {
    float d = RoundedBox(vLocal, vShape.xy, vShape.z);
    // One pixel of smoothing for sharp edges, the given softness for shadows.
    float width = max(vShape.w, 1.0);
    color.a *= clamp(0.5 - d / width, 0.0, 1.0);
  }
  fragColor = vec4(color.rgb * color.a, color.a);
}
)";

}  // namespace

std::string UiVertexShaderSource(ShaderTarget target) { return Header(target) + kVertexBody; }
std::string UiFragmentShaderSource(ShaderTarget target) { return Header(target) + kFragmentBody; }

}  // namespace engine::ui
