#pragma once
// The three kinds of value a key-value store holds, and the value itself.
#include <cstdint>
#include <string>
#include <variant>

namespace engine {

// The numbers are what the store writes to disk; never renumber them.
enum class ValueType : int { Int = 1, Float = 2, String = 3 };

// The alternatives are in ValueType order, so index() + 1 is the type number.
using StoredValue = std::variant<std::int32_t, float, std::string>;

inline ValueType TypeOf(const StoredValue& value) {
  return static_cast<ValueType>(static_cast<int>(value.index()) + 1);
}

inline const char* ValueTypeName(ValueType type) {
  switch (type) {
    case ValueType::Int:
      return "int";
    case ValueType::Float:
      return "float";
    case ValueType::String:
      return "string";
  }
  return "unknown";
}

}  // namespace engine
