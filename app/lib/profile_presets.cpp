/*
 * Moves profile values between three forms: the typed value in ProfileStore, the KEY=type:value
 * text and JSON. ParseProfilePreset turns text into a typed preset without touching the profile,
 * and ApplyProfilePreset then writes it. PresetText goes the other way, so its type words must
 * stay the ones the parser accepts.
 */
#include "app/lib/profile_presets.h"

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

#include "app/lib/message_quote.h"
#include "game/core/profile_store.h"

namespace overtake {

std::optional<ProfilePreset> ParseProfilePreset(std::string_view text, std::string& error) {
  auto eq = text.find('=');
  // The colon is looked for after the equals sign only. "GameMode=int:2" splits at 8 and 12 into
  // GameMode, int and 2; a string value may itself contain either sign, since the first of each
  // decides.
  auto colon = eq == std::string_view::npos ? eq : text.find(':', eq + 1);
  if (eq == std::string_view::npos || eq == 0 || colon == std::string_view::npos) {
    error = "expects KEY=int:N, KEY=float:X or KEY=string:TEXT, got " + Quote(text);
    return std::nullopt;
  }
  ProfilePreset preset;
  preset.key = std::string(text.substr(0, eq));
  std::string_view type = text.substr(eq + 1, colon - eq - 1);
  std::string_view value = text.substr(colon + 1);
  const char* first = value.data();
  const char* last = value.data() + value.size();
  if (type == "int") {
    std::int32_t n = 0;
    auto [ptr, ec] = std::from_chars(first, last, n);
    // from_chars stops at the first character it cannot use, so "7x" is caught by ptr falling
    // short of last, and a number too large for 32 bits by ec.
    if (value.empty() || ec != std::errc() || ptr != last) {
      error = Quote(preset.key) + " expects a 32-bit whole number, got " + Quote(value);
      return std::nullopt;
    }
    preset.value = n;
  } else if (type == "float") {
    float f = 0;
    auto [ptr, ec] = std::from_chars(first, last, f);
    // from_chars also reads "inf" and "nan", hence the separate check for a finite number.
    if (value.empty() || ec != std::errc() || ptr != last || !std::isfinite(f)) {
      error = Quote(preset.key) + " expects a number, got " + Quote(value);
      return std::nullopt;
    }
    preset.value = f;
  } else if (type == "string") {
    preset.value = std::string(value);
  } else {
    error = "'" + preset.key + "' has an unknown type '" + std::string(type) +
            "' (int, float or string)";
    return std::nullopt;
  }
  return preset;
}

void ApplyProfilePreset(const ProfilePreset& preset) {
  using game::ProfileStore;
  // The type held by the preset picks the store call, so an int preset is never written as a
  // float.
  std::visit(
      [&](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::int32_t>) {
          ProfileStore::WriteInt(preset.key, v);
        } else if constexpr (std::is_same_v<T, float>) {
          ProfileStore::WriteFloat(preset.key, v);
        } else {
          ProfileStore::WriteString(preset.key, v);
        }
      },
      preset.value);
}

std::string PresetText(const std::string& key, const engine::StoredValue& value) {
  return std::visit(
      [&](const auto& v) -> std::string {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::int32_t>) {
          return key + "=int:" + std::to_string(v);
        } else if constexpr (std::is_same_v<T, float>) {
          char buf[32];
          auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);  // shortest exact form
          return key + "=float:" + std::string(buf, end);
        } else {
          return key + "=string:" + v;
        }
      },
      value);
}

void WriteProfileJson(std::ostream& out) {
  // The ordered variant keeps keys as they are inserted: the order of Keys() outside, type before
  // value inside.
  nlohmann::ordered_json root = nlohmann::ordered_json::object();
  for (const auto& entry : game::ProfileStore::Keys()) {
    nlohmann::ordered_json item;
    item["type"] = engine::ValueTypeName(engine::TypeOf(entry.value));
    // JSON numbers are held as doubles, so a float 0.1 comes out as 0.10000000149011612.
    std::visit([&](const auto& v) { item["value"] = v; }, entry.value);
    root[entry.key] = std::move(item);
  }
  out << root.dump(2) << "\n";
}

}  // namespace overtake
