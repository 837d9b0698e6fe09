/*
 * Keeps the layer names and the collision matrix in one table, made on first use and shared by all
 * the static functions. Each matrix row is a 32-bit mask, and a pair is stored in both layers'
 * rows, so either row gives the same answer. Matrix changes raise a version that
 * WorldImpl::Rebuild compares with its own copy; renaming a layer does not touch it.
 */
#include "engine/physics/layers.h"

#include <array>

namespace engine {

namespace {

struct LayerTable {
  std::array<std::string, Layers::kCount> names;
  std::array<uint32_t, Layers::kCount> collides;
  uint64_t version = 0;

  LayerTable() { Reset(); }
  void Reset() {
    names = {};
    names[0] = "Default";
    names[1] = "TransparentFX";
    names[2] = "Ignore Raycast";
    names[4] = "Water";
    names[5] = "UI";
    collides.fill(Layers::kAllLayers);
    // Counts on instead of starting again, so a reader that remembers an earlier value sees the
    // reset as a change.
    ++version;
  }
};

LayerTable& Table() {
  static LayerTable table;
  return table;
}

bool Valid(int layer) { return layer >= 0 && layer < Layers::kCount; }

}  // namespace

int Layers::NameToLayer(std::string_view name) {
  // Unnamed layers hold empty strings, so without this check an empty name would match the first
  // of them.
  if (name.empty()) return -1;
  auto& t = Table();
  for (int i = 0; i < kCount; ++i) {
    // When two layers share a name, the lowest number wins.
    if (t.names[i] == name) return i;
  }
  return -1;
}

std::string Layers::LayerToName(int layer) { return Valid(layer) ? Table().names[layer] : ""; }

void Layers::SetName(int layer, std::string name) {
  if (layer < 1 || layer >= kCount) return;
  Table().names[layer] = std::move(name);
}

uint32_t Layers::GetMask(std::initializer_list<std::string_view> names) {
  uint32_t mask = 0;
  for (std::string_view n : names) {
    int layer = NameToLayer(n);
    // With the built-in names, "Water" and "UI" give 1 << 4 | 1 << 5, which is 0x30.
    if (layer >= 0) mask |= 1u << layer;
  }
  return mask;
}

void Layers::IgnoreLayerCollision(int a, int b, bool ignore) {
  if (!Valid(a) || !Valid(b)) return;
  auto& t = Table();
  if (ignore) {
    t.collides[a] &= ~(1u << b);
    t.collides[b] &= ~(1u << a);
  } else {
    t.collides[a] |= 1u << b;
    t.collides[b] |= 1u << a;
  }
  // Raised even when the pair already had this setting, so a redundant call still makes the next
  // Rebuild remake all colliders.
  ++t.version;
}

bool Layers::GetIgnoreLayerCollision(int a, int b) {
  // An invalid layer counts as not ignored here, although CollisionMask gives it an empty mask.
  if (!Valid(a) || !Valid(b)) return false;
  return (Table().collides[a] & (1u << b)) == 0;
}

uint32_t Layers::CollisionMask(int layer) { return Valid(layer) ? Table().collides[layer] : 0; }

uint64_t Layers::matrixVersion() { return Table().version; }

void Layers::Reset() { Table().Reset(); }

}  // namespace engine
