// Every shader must compile as desktop GLSL 3.30 and as GLSL ES 3.00 (the Android build), checked
// with the reference compiler so no GPU is needed.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/render/shader_library.h"

namespace engine::render::testing {
namespace {

// The shell's exit status is 0 only if it finds the command; the redirections keep the probe out
// of the test output.
bool HaveValidator() { return std::system("command -v glslangValidator >/dev/null 2>&1") == 0; }

// Returns the compiler's output; empty on success.
std::string Validate(const std::string& source, const std::string& file) {
  // The process id keeps test processes running side by side from overwriting or removing each
  // other's files.
  const auto dir =
      std::filesystem::temp_directory_path() / ("overtake_shaders_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const auto path = dir / file;
  // The temporary stream is destroyed at the end of this statement, which flushes and closes the
  // file before the compiler reads it.
  std::ofstream(path) << source;
  // popen captures standard output only, so standard error is merged into it. The quotes keep a
  // path with spaces in one argument.
  const std::string cmd = "glslangValidator '" + path.string() + "' 2>&1";
  std::string out;
  FILE* pipe = popen(cmd.c_str(), "r");
  if (!pipe) return "cannot run glslangValidator";
  char buf[512];
  while (fgets(buf, sizeof buf, pipe)) out += buf;
  // pclose waits for the compiler to finish, so the directory is removed only after its last read.
  const int status = pclose(pipe);
  std::filesystem::remove_all(dir);
  // The exit status decides: anything printed by a successful run is dropped, so callers can
  // compare with an empty string.
  return status == 0 ? std::string() : out;
}

TEST(ShaderValidation, EveryShaderCompilesAsGlsl330AndGlslEs300) {
  if (!HaveValidator())
    GTEST_SKIP() << "glslangValidator not installed (Debian package glslang-tools)";
  for (const ShaderSource& s : ShaderLibrary::All()) {
    for (ShaderDialect d : {ShaderDialect::Glsl330, ShaderDialect::Gles300}) {
      // The tag shows shader and dialect in a failure, and the extension added to it tells the
      // compiler which stage it is given.
      const std::string tag = std::string(s.name) + (d == ShaderDialect::Gles300 ? "_es" : "_330");
      EXPECT_EQ(Validate(ShaderLibrary::Compose(d, s.vertex, s.defines, s.shared), tag + ".vert"),
                "")
          << tag << " vertex";
      EXPECT_EQ(Validate(ShaderLibrary::Compose(d, s.fragment, s.defines, s.shared), tag + ".frag"),
                "")
          << tag << " fragment";
    }
  }
}

TEST(ShaderValidation, DialectsDifferOnlyInTheirHeader) {
  const std::string body = "void main() {}\n";
  const std::string es = ShaderLibrary::Compose(ShaderDialect::Gles300, body);
  const std::string desktop = ShaderLibrary::Compose(ShaderDialect::Glsl330, body);
  // With a start position of 0, rfind can match only at the beginning, which makes this a prefix
  // test.
  EXPECT_EQ(desktop.rfind("#version 330 core\n", 0), 0u);
  EXPECT_EQ(es.rfind("#version 300 es\n", 0), 0u);
  EXPECT_NE(es.find("precision highp float;"), std::string::npos);
  // The source must end with the body unchanged, so whatever Compose adds comes before it.
  EXPECT_EQ(es.substr(es.size() - body.size()), body);
  EXPECT_EQ(desktop.substr(desktop.size() - body.size()), body);
}

}  // namespace
}  // namespace engine::render::testing
