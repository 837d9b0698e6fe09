/*
 * Draws a fixed highway picture with plain GL calls, as a cost to compare other frames with. The
 * constructor compiles one shader and uploads the road, one car mesh and a buffer of car
 * positions; Draw then needs just two draw calls. Both meshes share a vertex layout, and a fourth
 * attribute carries each car's offset and paint number. A GL context must be current for
 * construction, drawing and destruction. If the shader fails to build, nothing is uploaded and
 * ok() is false, so check it before calling Draw.
 */
#include "bench/bound_scene.h"

#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <string>
#include <vector>

#include "engine/render/gl_program.h"

namespace bench {
namespace {

// Sizes the instance buffer and is also the instance count in Draw, so the two cannot drift apart.
constexpr int kCars = 60;

// Position, normal and colour of one vertex.
struct Vertex {
  // The fields' order and types must match the pointers in VertexLayout and the shader's locations
  // 0 to 2.
  glm::vec3 position;
  glm::vec3 normal;
  glm::vec3 colour;
};

const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec3 a_colour;
layout(location = 3) in vec4 a_instance;  // xyz offset, w paint
uniform mat4 u_viewProjection;
out vec3 v_normal;
out vec3 v_colour;
out float v_depth;
void main() {
  vec3 world = a_position + a_instance.xyz;
  v_normal = a_normal;
  v_colour = a_instance.w > 0.0 ? a_colour * vec3(fract(a_instance.w * 0.37), 0.5,
                                                  fract(a_instance.w * 0.71)) * 1.6
                                : a_colour;
  gl_Position = u_viewProjection * vec4(world, 1.0);
  v_depth = gl_Position.w;
}
)";

// Fog starts at depth 120, is half at 320 and complete at 520. Faces turned away from the sun keep
// 0.35 of their colour.
const char* kFragment = R"(#version 330 core
in vec3 v_normal;
in vec3 v_colour;
in float v_depth;
uniform vec3 u_sun;
uniform vec3 u_fog;
out vec4 o_colour;
void main() {
  float light = 0.35 + 0.65 * max(dot(normalize(v_normal), u_sun), 0.0);
  float fog = clamp((v_depth - 120.0) / 400.0, 0.0, 1.0);
  o_colour = vec4(mix(v_colour * light, u_fog, fog), 1.0);
}
)";

// A rounded car-sized blob of 250 triangles: 25 around by 5 along, each quad two triangles.
std::vector<Vertex> CarMesh() {
  std::vector<Vertex> out;
  const int around = 25, along = 5;
  auto point = [&](int i, int j) {
    // Column 25 repeats the angle of column 0, which closes the ring. The bulge factor is about
    // 0.45 at both ends and 1 in the middle, so the body tapers towards open ends at z = -2.2 and
    // 2.2.
    const float a = 2.0f * 3.14159265f * static_cast<float>(i) / around;
    const float t = static_cast<float>(j) / along;
    const float bulge = std::sin(3.14159265f * (0.15f + 0.7f * t));
    glm::vec3 n(std::cos(a), std::sin(a), 0.0f);
    glm::vec3 p(0.9f * n.x * bulge, 0.7f + 0.55f * n.y * bulge, -2.2f + 4.4f * t);
    return Vertex{p, glm::normalize(glm::vec3(n.x, n.y, 0.3f * (t - 0.5f))), {0.8f, 0.8f, 0.8f}};
  };
  for (int j = 0; j < along; ++j) {
    for (int i = 0; i < around; ++i) {
      Vertex a = point(i, j), b = point(i + 1, j), c = point(i, j + 1), d = point(i + 1, j + 1);
      // The two triangles share the edge b-c and wind the same way, which face culling depends on.
      // There is no index buffer: 25 * 5 quads give 750 vertices.
      out.insert(out.end(), {a, b, c, b, d, c});
    }
  }
  return out;
}

std::vector<Vertex> RoadMesh() {
  std::vector<Vertex> out;
  const glm::vec3 up(0, 1, 0);
  const glm::vec3 asphalt(0.22f, 0.23f, 0.25f), grass(0.45f, 0.72f, 0.35f);
  auto quad = [&](float x0, float x1, float z0, float z1, glm::vec3 c) {
    Vertex a{{x0, 0, z0}, up, c}, b{{x1, 0, z0}, up, c}, d{{x1, 0, z1}, up, c},
        e{{x0, 0, z1}, up, c};
    out.insert(out.end(), {a, b, d, a, d, e});
  };
  for (int seg = 0; seg < 8; ++seg) {
    // Eight stretches of 90 m run from z = -10 to 710, past the 600 m far plane in Draw.
    const float z0 = -10.0f + 90.0f * seg, z1 = z0 + 90.0f;
    quad(-14.5f, 14.5f, z0, z1, asphalt);
    quad(-75.0f, -14.5f, z0, z1, grass);
    quad(14.5f, 75.0f, z0, z1, grass);
  }
  return out;
}

// Writes into the vertex array that is bound and takes the buffer bound to GL_ARRAY_BUFFER as its
// source, so bind both first.
void VertexLayout() {
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        reinterpret_cast<void*>(offsetof(Vertex, normal)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        reinterpret_cast<void*>(offsetof(Vertex, colour)));
}

// Leaves the new buffer bound, because the VertexLayout call that follows reads that binding. The
// caller owns the returned name.
GLuint Upload(const std::vector<Vertex>& vertices) {
  GLuint vbo = 0;
  glGenBuffers(1, &vbo);
  glBindBuffer(GL_ARRAY_BUFFER, vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)),
               vertices.data(), GL_STATIC_DRAW);
  return vbo;
}

}  // namespace

BoundScene::BoundScene() {
  std::string error;
  program_ = engine::render::CompileAndLink("bound scene", kVertex, kFragment, &error);
  if (!program_) return;

  const std::vector<Vertex> road = RoadMesh();
  roadVertices_ = static_cast<int>(road.size());
  glGenVertexArrays(1, &roadVao_);
  glBindVertexArray(roadVao_);
  roadVbo_ = Upload(road);
  VertexLayout();
  // The road's vertex array has no array for attribute 3, so the shader reads this constant
  // instead: no offset, and paint 0 for the mesh's own colours.
  glVertexAttrib4f(3, 0, 0, 0, 0);

  const std::vector<Vertex> car = CarMesh();
  carVertices_ = static_cast<int>(car.size());
  glGenVertexArrays(1, &carVao_);
  glBindVertexArray(carVao_);
  carVbo_ = Upload(car);
  VertexLayout();
  // Sixty cars over six lanes, as the highway frame has them.
  std::vector<glm::vec4> instances;
  const float lanes[] = {-10.9f, -7.1f, -3.3f, 3.3f, 7.1f, 10.9f};
  for (int i = 0; i < kCars; ++i) {
    // Car 0 is the player's, at x = 3.3, z = 5. The others cycle through the lanes 9.5 m apart:
    // car 1 is at x = -7.1, z = 27.5 and car 59 at z = 578.5. Paint is i + 1 so that car 0 is
    // tinted too.
    const float x = i == 0 ? 3.3f : lanes[i % 6];
    const float z = i == 0 ? 5.0f : 18.0f + 9.5f * static_cast<float>(i);
    instances.emplace_back(x, 0.0f, z, static_cast<float>(i + 1));
  }
  glGenBuffers(1, &instanceVbo_);
  glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size() * sizeof(glm::vec4)),
               instances.data(), GL_STATIC_DRAW);
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, sizeof(glm::vec4), nullptr);
  // Advances the attribute once per car; without the divisor it would step with each vertex and
  // tear the mesh apart.
  glVertexAttribDivisor(3, 1);
  glBindVertexArray(0);
}

BoundScene::~BoundScene() {
  // GL ignores the name 0 here, so this also works after a constructor that stopped early.
  glDeleteBuffers(1, &roadVbo_);
  glDeleteBuffers(1, &carVbo_);
  glDeleteBuffers(1, &instanceVbo_);
  glDeleteVertexArrays(1, &roadVao_);
  glDeleteVertexArrays(1, &carVao_);
  if (program_) glDeleteProgram(program_);
}

void BoundScene::Draw(int width, int height) {
  // Sets the state it depends on itself, because another renderer may have drawn in the same
  // context just before.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, width, height);
  glDisable(GL_BLEND);
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  glEnable(GL_CULL_FACE);
  // The sky is cleared to the fog colour, so the far road fades into it without an edge.
  const glm::vec3 fog(0.78f, 0.88f, 0.97f);
  glClearColor(fog.r, fog.g, fog.b, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  // Behind the player's car, 3.2 m up, looking down the road (z forward, mirrored into GL's
  // right-handed view by looking along +z).
  const glm::mat4 view =
      glm::lookAt(glm::vec3(1.8f, 3.2f, -7.0f), glm::vec3(1.8f, 1.2f, 6.0f), glm::vec3(0, 1, 0));
  // The height must not be 0, since the aspect ratio divides by it.
  const glm::mat4 projection = glm::perspective(
      glm::radians(60.0f), static_cast<float>(width) / static_cast<float>(height), 0.3f, 600.0f);
  const glm::mat4 viewProjection = projection * view;
  glUseProgram(program_);
  glUniformMatrix4fv(glGetUniformLocation(program_, "u_viewProjection"), 1, GL_FALSE,
                     &viewProjection[0][0]);
  // Points from the ground towards the sun, as the shader's dot product with the normal expects.
  const glm::vec3 sun = glm::normalize(glm::vec3(0.45f, 0.75f, -0.5f));
  glUniform3fv(glGetUniformLocation(program_, "u_sun"), 1, &sun[0]);
  glUniform3fv(glGetUniformLocation(program_, "u_fog"), 1, &fog[0]);
  glFrontFace(GL_CW);  // glm's lookAt mirrors x: the winding turns round
  glBindVertexArray(carVao_);
  glDrawArraysInstanced(GL_TRIANGLES, 0, carVertices_, kCars);
  // The road is a flat sheet seen from above, so it is drawn without culling and its winding does
  // not matter.
  glDisable(GL_CULL_FACE);
  glBindVertexArray(roadVao_);
  glDrawArrays(GL_TRIANGLES, 0, roadVertices_);
  // Puts back GL's default winding for whoever draws next in this context.
  glFrontFace(GL_CCW);
  glBindVertexArray(0);
}

}  // namespace bench
