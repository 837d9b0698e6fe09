#pragma once
// Typed handles to resources the renderer owns. A default handle is null; a handle whose resource
// was destroyed stops resolving (its generation no longer matches) instead of reaching a reused
// slot.
#include <cstdint>

namespace engine::render {

template <class Tag>
struct Handle {
  uint32_t index = 0;  // slot + 1; 0 is the null handle
  uint32_t generation = 0;
  explicit operator bool() const { return index != 0; }
  friend bool operator==(const Handle&, const Handle&) = default;
};

using MeshHandle = Handle<struct MeshTag>;
using MaterialHandle = Handle<struct MaterialTag>;
using TextureHandle = Handle<struct TextureTag>;
using LookupHandle = Handle<struct LookupTag>;

}  // namespace engine::render
