#pragma once
// A linked GLSL program with cached uniform locations. Needs a current GL context.
#include <epoxy/gl.h>

#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/render/shader_library.h"

namespace engine::render {

// Compiles both stages and links them; 0 on failure with the driver's log in `error`, which
// names the program and the stage. The caller owns the program.
GLuint CompileAndLink(std::string_view name, const std::string& vertexText,
                      const std::string& fragmentText, std::string* error);

class GlProgram {
 public:
  GlProgram() = default;
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;
  GlProgram(GlProgram&& other) noexcept;
  GlProgram& operator=(GlProgram&& other) noexcept;
  ~GlProgram();

  // Compiles and links; on failure returns false and puts the driver's log in `error`.
  bool Build(const ShaderSource& source, ShaderDialect dialect, std::string* error);
  void Use() const { glUseProgram(program_); }
  GLuint Id() const { return program_; }

  GLint Location(const char* name);
  void Set(const char* name, int v) { glUniform1i(Location(name), v); }
  void Set(const char* name, float v) { glUniform1f(Location(name), v); }
  void Set(const char* name, const glm::vec2& v) { glUniform2fv(Location(name), 1, &v[0]); }
  void Set(const char* name, const glm::vec3& v) { glUniform3fv(Location(name), 1, &v[0]); }
  void Set(const char* name, const glm::vec4& v) { glUniform4fv(Location(name), 1, &v[0]); }
  void Set(const char* name, const glm::mat4& m) {
    glUniformMatrix4fv(Location(name), 1, GL_FALSE, &m[0][0]);
  }

 private:
  GLuint program_ = 0;
  std::unordered_map<std::string, GLint> locations_;
};

}  // namespace engine::render
