#pragma once
// The 32 physics layers: their names and the matrix of which layer pairs collide. A layer mask
// is a bit set with bit `1 << layer` for each layer it holds.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class Layers {
 public:
  static constexpr int kCount = 32;
  static constexpr uint32_t kAllLayers = 0xffffffffu;

  // The layer with this name, or -1 when no layer has it.
  static int NameToLayer(std::string_view name);
  // The name of a layer; empty for unnamed layers and numbers outside 0..31.
  static std::string LayerToName(int layer);
  // Names a layer (the content does this at start-up); ignored outside 1..31 so that
  // "Default" keeps its name.
  static void SetName(int layer, std::string name);
  // The mask of the named layers; unknown names add nothing.
  static uint32_t GetMask(std::initializer_list<std::string_view> names);

  // Whether colliders on these two layers touch each other. Every pair does by default.
  static void IgnoreLayerCollision(int a, int b, bool ignore = true);
  static bool GetIgnoreLayerCollision(int a, int b);
  // The mask of every layer that `layer` collides with.
  static uint32_t CollisionMask(int layer);
  // Bumped on every change of the matrix, so the physics world knows to re-filter its pairs.
  static uint64_t matrixVersion();

  // Back to the built-in names and a matrix where every pair collides.
  static void Reset();
};

}  // namespace engine
