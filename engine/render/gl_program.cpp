/*
 * Compiles and links GLSL programs and owns the result. Build composes the text of both stages and
 * replaces the held program only after a successful link, so a failed rebuild leaves the previous
 * one usable. Uniform locations are cached by name until the next Build. Set writes to whichever
 * program is current, so Use must come first.
 */
#include "engine/render/gl_program.h"

#include <utility>
#include <vector>

namespace engine::render {
namespace {

GLuint Compile(GLenum stage, const std::string& text, std::string* error, std::string_view what) {
  GLuint shader = glCreateShader(stage);
  const char* src = text.c_str();
  glShaderSource(shader, 1, &src, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    GLint len = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &len);
    // The reported length includes the ending zero. At least one zeroed byte keeps the log a
    // valid, empty string when there is none.
    std::vector<char> log(static_cast<size_t>(len > 1 ? len : 1));
    glGetShaderInfoLog(shader, len, nullptr, log.data());
    if (error) *error = std::string(what) + ": " + log.data();
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

}  // namespace

GlProgram::GlProgram(GlProgram&& other) noexcept
    : program_(std::exchange(other.program_, 0)), locations_(std::move(other.locations_)) {}

GlProgram& GlProgram::operator=(GlProgram&& other) noexcept {
  if (this != &other) {
    if (program_) glDeleteProgram(program_);
    program_ = std::exchange(other.program_, 0);
    locations_ = std::move(other.locations_);
  }
  return *this;
}

GlProgram::~GlProgram() {
  if (program_) glDeleteProgram(program_);
}

GLuint CompileAndLink(std::string_view name, const std::string& vertexText,
                      const std::string& fragmentText, std::string* error) {
  const std::string what(name);
  GLuint vs = Compile(GL_VERTEX_SHADER, vertexText, error, what + " vertex");
  if (!vs) return 0;
  GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentText, error, what + " fragment");
  if (!fs) {
    glDeleteShader(vs);
    return 0;
  }
  GLuint program = glCreateProgram();
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  glLinkProgram(program);
  // Attached shaders are only marked for deletion here and go when the program is deleted, so
  // neither path below has to free them.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (!ok) {
    GLint len = 0;
    glGetProgramiv(program, GL_INFO_LOG_LENGTH, &len);
    std::vector<char> log(static_cast<size_t>(len > 1 ? len : 1));
    glGetProgramInfoLog(program, len, nullptr, log.data());
    if (error) *error = what + " link: " + log.data();
    glDeleteProgram(program);
    return 0;
  }
  return program;
}

bool GlProgram::Build(const ShaderSource& source, ShaderDialect dialect, std::string* error) {
  GLuint program = CompileAndLink(
      source.name, ShaderLibrary::Compose(dialect, source.vertex, source.defines, source.shared),
      ShaderLibrary::Compose(dialect, source.fragment, source.defines, source.shared), error);
  if (!program) return false;
  if (program_) glDeleteProgram(program_);
  program_ = program;
  // Locations belong to one linked program; old ones could address the wrong uniforms in the new
  // one.
  locations_.clear();
  return true;
}

GLint GlProgram::Location(const char* name) {
  auto it = locations_.find(name);
  if (it != locations_.end()) return it->second;
  // A name with no active uniform gives -1, which is cached as well; glUniform calls silently
  // ignore that location.
  const GLint loc = glGetUniformLocation(program_, name);
  locations_.emplace(name, loc);
  return loc;
}

}  // namespace engine::render
