#pragma once
// Slots addressed by generation-checked handles; destroyed slots are reused with a new generation.
#include <optional>
#include <vector>

#include "engine/render/handles.h"

namespace engine::render {

template <class T, class H>
class HandlePool {
 public:
  H Add(T value) {
    for (size_t i = 0; i < slots_.size(); ++i) {
      if (!slots_[i].value) {
        slots_[i].value.emplace(std::move(value));
        return {static_cast<uint32_t>(i + 1), slots_[i].generation};
      }
    }
    slots_.push_back({std::move(value), 1});
    return {static_cast<uint32_t>(slots_.size()), 1};
  }
  T* Get(H h) {
    if (h.index == 0 || h.index > slots_.size()) return nullptr;
    Slot& s = slots_[h.index - 1];
    return s.value && s.generation == h.generation ? &*s.value : nullptr;
  }
  const T* Get(H h) const { return const_cast<HandlePool*>(this)->Get(h); }
  // Returns the removed value so the caller can release what it holds.
  std::optional<T> Remove(H h) {
    if (!Get(h)) return std::nullopt;
    Slot& s = slots_[h.index - 1];
    std::optional<T> out = std::move(s.value);
    s.value.reset();
    ++s.generation;
    return out;
  }
  template <class F>
  void ForEach(F&& f) {
    for (auto& s : slots_)
      if (s.value) f(*s.value);
  }

 private:
  struct Slot {
    std::optional<T> value;
    uint32_t generation = 1;
  };
  std::vector<Slot> slots_;
};

}  // namespace engine::render
