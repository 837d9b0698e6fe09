#pragma once
// An inclusive range of numbers, both as a limit a content field must respect and as the value
// of a range field written "min..max" in a content file.
#include <limits>

namespace engine {

template <class T>
struct ValueRange {
  T min;
  T max;

  // No limit beyond what the type can hold.
  static constexpr ValueRange Any() {
    return {std::numeric_limits<T>::lowest(), std::numeric_limits<T>::max()};
  }
  static constexpr ValueRange AtLeast(T low) { return {low, std::numeric_limits<T>::max()}; }
  static constexpr ValueRange AtMost(T high) { return {std::numeric_limits<T>::lowest(), high}; }

  constexpr bool Contains(T value) const { return value >= min && value <= max; }
  constexpr bool HasLowerLimit() const { return min != std::numeric_limits<T>::lowest(); }
  constexpr bool HasUpperLimit() const { return max != std::numeric_limits<T>::max(); }

  friend constexpr bool operator==(const ValueRange&, const ValueRange&) = default;
};

}  // namespace engine
