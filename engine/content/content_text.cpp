/*
 * Builds the phrases that go into the content reader's error messages and finds the known name
 * nearest to a misspelt one. Limits formats its bounds through the Number overloads, Found does
 * the same for floating-point values, and Closest ranks candidates by EditDistance. No state is
 * kept between calls; results are new strings, except that Closest returns a view into the
 * caller's list, which must outlive it.
 */
#include "engine/content/content_text.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace engine::content_text {
namespace {

constexpr std::size_t kLongestQuoted = 40;

// Edits between two names, a swap of neighbouring letters counting as one edit (the commonest
// slip when typing) and case ignored.
std::size_t EditDistance(std::string_view a, std::string_view b) {
  auto same = [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  };
  const std::size_t width = b.size() + 1;
  // One flat table holds a row per prefix of a: at(i, j) is the number of edits between the first
  // i letters of a and the first j of b, so row 0 and column 0 are pure insertions or deletions.
  std::vector<std::size_t> d((a.size() + 1) * width);
  auto at = [&](std::size_t i, std::size_t j) -> std::size_t& { return d[i * width + j]; };
  for (std::size_t i = 0; i <= a.size(); ++i) at(i, 0) = i;
  for (std::size_t j = 0; j <= b.size(); ++j) at(0, j) = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t cost = same(a[i - 1], b[j - 1]) ? 0 : 1;
      at(i, j) = std::min({at(i - 1, j) + 1, at(i, j - 1) + 1, at(i - 1, j - 1) + cost});
      // Two crossed letters cost one edit on top of the prefixes before them: for "seped" and
      // "speed", at(3, 3) becomes at(1, 1) + 1 = 1 instead of 2. The tests on i and j keep the
      // indices from going below zero.
      if (i > 1 && j > 1 && same(a[i - 1], b[j - 2]) && same(a[i - 2], b[j - 1])) {
        at(i, j) = std::min(at(i, j), at(i - 2, j - 2) + 1);
      }
    }
  }
  return at(a.size(), b.size());
}

}  // namespace

std::string Number(long long value) {
  char buffer[32];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  return std::string(buffer, end);
}

std::string Number(double value) {
  if (std::isinf(value)) return value > 0 ? "infinity" : "-infinity";
  // The shortest form that reads back as the same double needs at most 24 characters, so the
  // buffer can't run out and the error code goes unread.
  char buffer[64];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  return std::string(buffer, end);
}

std::string Found(const nlohmann::ordered_json& value) {
  switch (value.type()) {
    case nlohmann::json::value_t::object:
      return "an object";
    case nlohmann::json::value_t::array:
      return "an array";
    case nlohmann::json::value_t::string: {
      const auto& text = value.get_ref<const std::string&>();
      if (text.size() <= kLongestQuoted) return value.dump();
      // Cut before a character, not inside one: dump() throws on a split UTF-8 sequence.
      std::size_t cut = kLongestQuoted;
      while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
      return nlohmann::ordered_json(text.substr(0, cut)).dump() + "...";
    }
    case nlohmann::json::value_t::number_float:
      return Number(value.get<double>());
    default:
      return value.dump();
  }
}

namespace {

template <class T>
std::string LimitsOf(ValueRange<T> range) {
  // The casts pick an overload of Number; a plain int would be ambiguous between long long and
  // double.
  auto text = [](T v) {
    if constexpr (std::is_integral_v<T>) {
      return Number(static_cast<long long>(v));
    } else {
      return Number(static_cast<double>(v));
    }
  };
  if (range.HasLowerLimit() && range.HasUpperLimit()) {
    return " between " + text(range.min) + " and " + text(range.max);
  }
  if (range.HasLowerLimit()) return " of at least " + text(range.min);
  if (range.HasUpperLimit()) return " of at most " + text(range.max);
  return "";
}

}  // namespace

std::string Limits(ValueRange<int> range) { return LimitsOf(range); }
std::string Limits(ValueRange<float> range) { return LimitsOf(range); }

std::string_view Closest(std::string_view name, const std::vector<std::string>& candidates) {
  // Short names are easy to confuse by chance, so they get less slack.
  const std::size_t slack = name.size() <= 4 ? 1 : 2;
  std::string_view best;
  // Starting one above the slack means only candidates within it can win, and the strict
  // comparison below keeps the earliest of equally close ones. If none wins, best stays empty.
  std::size_t bestDistance = slack + 1;
  for (const auto& candidate : candidates) {
    const std::size_t distance = EditDistance(name, candidate);
    if (distance < bestDistance) {
      best = candidate;
      bestDistance = distance;
    }
  }
  return best;
}

std::string List(const std::vector<std::string>& names, std::size_t limit) {
  std::string out;
  for (std::size_t i = 0; i < names.size() && i < limit; ++i) {
    if (i > 0) out += ", ";
    out += names[i];
  }
  if (names.size() > limit) out += ", ...";
  return out;
}

}  // namespace engine::content_text
