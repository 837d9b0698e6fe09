/*
 * Turns one JSON object into checked C++ values and throws at the first problem. Required reads go
 * through Require and optional ones through Find; both record the name in known_, after which the
 * value's type and limits are tested. ReadChecked frames this: it builds the object, runs the
 * caller's reading function, then compares the fields present with known_, so that comparison must
 * come last. Nested objects and array entries pass through ReadChecked again, which gives each its
 * own known_ list and a longer path.
 */
#include "engine/content/content_object.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/content/content_error.h"
#include "engine/content/content_text.h"

namespace engine {
namespace {

std::string Expected(const std::string& what, const ContentJson& found) {
  return "expected " + what + ", found " + content_text::Found(found);
}

// The text starts with a space so that it can follow "an array" directly. A minimum of zero or
// less says nothing about a size and is left out: {2, 2} gives " of exactly 2 entries", {0, 5}
// gives " of at most 5 entries", and AtLeast(0) gives an empty string.
std::string CountWords(ValueRange<int> count) {
  auto entries = [](int n) {
    return content_text::Number(static_cast<long long>(n)) + (n == 1 ? " entry" : " entries");
  };
  if (count.HasUpperLimit()) {
    if (count.min == count.max) return " of exactly " + entries(count.max);
    if (count.min <= 0) return " of at most " + entries(count.max);
    return " of " + content_text::Number(static_cast<long long>(count.min)) + " to " +
           entries(count.max);
  }
  if (count.min > 0) return " of at least " + entries(count.min);
  return "";
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

// Succeeds only if the number fills the whole trimmed text. from_chars stops at the first
// character it can't use, so "4x" fails, as does "2.5" read as an int; a number too large for T
// comes back as an error code.
template <class T>
bool ParseWhole(std::string_view text, T& out) {
  text = Trim(text);
  if (text.empty()) return false;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
  return error == std::errc() && end == text.data() + text.size();
}

template <class T>
std::string NumberWords() {
  if constexpr (std::is_integral_v<T>) {
    return "whole numbers";
  } else {
    return "numbers";
  }
}

}  // namespace

ContentObject::ContentObject(const ContentJson& value, std::shared_ptr<const std::string> file,
                             std::string path)
    : value_(&value), file_(std::move(file)), path_(std::move(path)) {}

// If read throws, the unknown-field check is not reached, so a bad value is reported ahead of a
// misspelt field elsewhere in the object.
void ContentObject::ReadChecked(const ContentJson& value,
                                const std::shared_ptr<const std::string>& file,
                                const std::string& path, const ReadObject& read) {
  if (!value.is_object()) {
    throw ContentError(*file, path,
                       Expected("an object", value) + (path.empty() ? " at the top level" : ""));
  }
  // This object is a local, so a reference to it that read stores somewhere dangles once this
  // function returns.
  ContentObject object(value, file, path);
  read(object);
  object.CheckNoUnknownFields();
}

// Field "gears" inside "engine" becomes "engine.gears"; at the top level the name stands alone,
// without a leading dot.
std::string ContentObject::PathOf(std::string_view name) const {
  if (path_.empty()) return std::string(name);
  return path_ + "." + std::string(name);
}

void ContentObject::FailAt(const std::string& path, const std::string& problem) const {
  throw ContentError(*file_, path, problem);
}

void ContentObject::Fail(std::string_view name, std::string_view problem) const {
  FailAt(PathOf(name), std::string(problem));
}

// The name is recorded even when the field is absent, so CheckNoUnknownFields can offer an
// optional field's name as the correction for a misspelt one. A field written as null yields a
// pointer to a null value, not nullptr.
const ContentJson* ContentObject::Find(std::string_view name) {
  if (std::find(known_.begin(), known_.end(), name) == known_.end()) {
    known_.emplace_back(name);
  }
  const auto it = value_->find(name);
  return it == value_->end() ? nullptr : &*it;
}

// On a missing field, the candidates for a misspelling are the fields present that nobody has
// asked for yet, which may include ones the caller would have read later. With "maxSpede" in the
// file and "maxSpeed" required, the two swapped letters count as one edit and the message suggests
// "maxSpede".
const ContentJson& ContentObject::Require(std::string_view name, const std::string& expected) {
  if (const ContentJson* value = Find(name)) return *value;
  std::vector<std::string> others;
  for (const auto& [key, unused] : value_->items()) {
    if (std::find(known_.begin(), known_.end(), key) == known_.end()) others.push_back(key);
  }
  std::string problem = "missing, expected " + expected;
  const std::string_view guess = content_text::Closest(name, others);
  if (!guess.empty()) problem += " (is \"" + std::string(guess) + "\" a misspelling of it?)";
  FailAt(PathOf(name), problem);
}

// Stops at the first unknown field in file order. A close known name is offered if there is one;
// otherwise the known names are listed, and if the reader asked for nothing the message is just
// "unknown field".
void ContentObject::CheckNoUnknownFields() const {
  if (allowExtraFields_) return;
  for (const auto& [key, unused] : value_->items()) {
    if (std::find(known_.begin(), known_.end(), key) != known_.end()) continue;
    std::string problem = "unknown field";
    const std::string_view guess = content_text::Closest(key, known_);
    if (!guess.empty()) {
      problem += " (did you mean \"" + std::string(guess) + "\"?)";
    } else if (!known_.empty()) {
      problem += " (fields here: " + content_text::List(known_) + ")";
    }
    FailAt(PathOf(key), problem);
  }
}

int ContentObject::IntValue(const ContentJson& value, const std::string& path,
                            ValueRange<int> limits) const {
  const std::string what = "a whole number" + content_text::Limits(limits);
  long long whole = 0;
  // This test comes before is_number_integer, which is also true for unsigned values. Refusing
  // anything above the int maximum before the cast keeps 18446744073709551615 from wrapping to -1
  // and passing the limit check below.
  if (value.is_number_unsigned()) {
    const auto raw = value.get<unsigned long long>();
    if (raw > static_cast<unsigned long long>(std::numeric_limits<int>::max())) {
      FailAt(path, Expected(what, value));
    }
    whole = static_cast<long long>(raw);
  } else if (value.is_number_integer()) {
    whole = value.get<long long>();
  } else if (value.is_number_float()) {
    // 60.0 is a whole number even though JSON writes it with a fraction.
    const double raw = value.get<double>();
    // The bound of 4.0e9 keeps the cast to long long defined for values like 1e300. It is only a
    // first sieve: 3e9 gets through here and is refused by the limits below.
    if (raw != std::floor(raw) || std::fabs(raw) > 4.0e9) FailAt(path, Expected(what, value));
    whole = static_cast<long long>(raw);
  } else {
    FailAt(path, Expected(what, value));
  }
  if (whole < limits.min || whole > limits.max) FailAt(path, Expected(what, value));
  return static_cast<int>(whole);
}

// The limits are tested on the double, before narrowing: with Any(), 1e39 is above the largest
// float and is refused. As the limits are floats themselves, rounding an accepted value to float
// can't carry it past them.
float ContentObject::FloatValue(const ContentJson& value, const std::string& path,
                                ValueRange<float> limits) const {
  const std::string what = "a number" + content_text::Limits(limits);
  if (!value.is_number()) FailAt(path, Expected(what, value));
  const double raw = value.get<double>();
  if (raw < static_cast<double>(limits.min) || raw > static_cast<double>(limits.max)) {
    FailAt(path, Expected(what, value));
  }
  return static_cast<float>(raw);
}

// Hands back the reference it was given, so callers index the tree without copying the array.
const ContentJson& ContentObject::ArrayValue(const ContentJson& value, const std::string& path,
                                             ValueRange<int> count, const std::string& what) const {
  const std::string expected = "an array" + CountWords(count) + " of " + what;
  if (!value.is_array()) FailAt(path, Expected(expected, value));
  const auto size = static_cast<long long>(value.size());
  if (size < count.min || size > count.max) {
    FailAt(path, "expected an array" + CountWords(count) + ", found " + content_text::Number(size) +
                     (size == 1 ? " entry" : " entries"));
  }
  return value;
}

int ContentObject::Int(std::string_view name, ValueRange<int> limits) {
  return IntValue(Require(name, "a whole number" + content_text::Limits(limits)), PathOf(name),
                  limits);
}

// The fallback is returned as it is, without being tested against limits. A field that is present
// but null is not absent: IntValue refuses it.
int ContentObject::OptionalInt(std::string_view name, int fallback, ValueRange<int> limits) {
  const ContentJson* value = Find(name);
  return value ? IntValue(*value, PathOf(name), limits) : fallback;
}

float ContentObject::Float(std::string_view name, ValueRange<float> limits) {
  return FloatValue(Require(name, "a number" + content_text::Limits(limits)), PathOf(name), limits);
}

float ContentObject::OptionalFloat(std::string_view name, float fallback,
                                   ValueRange<float> limits) {
  const ContentJson* value = Find(name);
  return value ? FloatValue(*value, PathOf(name), limits) : fallback;
}

bool ContentObject::Bool(std::string_view name) {
  const ContentJson& value = Require(name, "true or false");
  if (!value.is_boolean()) FailAt(PathOf(name), Expected("true or false", value));
  return value.get<bool>();
}

bool ContentObject::OptionalBool(std::string_view name, bool fallback) {
  const ContentJson* value = Find(name);
  if (!value) return fallback;
  if (!value->is_boolean()) FailAt(PathOf(name), Expected("true or false", *value));
  return value->get<bool>();
}

std::string ContentObject::String(std::string_view name) {
  const ContentJson& value = Require(name, "a string");
  if (!value.is_string()) FailAt(PathOf(name), Expected("a string", value));
  return value.get<std::string>();
}

std::string ContentObject::OptionalString(std::string_view name, std::string fallback) {
  const ContentJson* value = Find(name);
  if (!value) return fallback;
  if (!value->is_string()) FailAt(PathOf(name), Expected("a string", *value));
  return value->get<std::string>();
}

std::string ContentObject::NonEmptyString(std::string_view name) {
  const std::string what = "a non-empty string";
  const ContentJson& value = Require(name, what);
  if (!value.is_string() || value.get_ref<const std::string&>().empty()) {
    FailAt(PathOf(name), Expected(what, value));
  }
  return value.get<std::string>();
}

// Returns the position in choices, so the order of the list matters to the caller: with {"Day",
// "Night"} the text "Night" gives 1. The match is exact, including case, and a repeated choice
// gives its first position.
std::size_t ContentObject::Choice(std::string_view name,
                                  std::initializer_list<std::string_view> choices) {
  std::string what = "one of ";
  bool first = true;
  for (const std::string_view choice : choices) {
    if (!first) what += ", ";
    what.append(1, '"').append(choice).append(1, '"');
    first = false;
  }
  const ContentJson& value = Require(name, what);
  if (value.is_string()) {
    const auto& text = value.get_ref<const std::string&>();
    std::size_t index = 0;
    for (const std::string_view choice : choices) {
      if (text == choice) return index;
      ++index;
    }
  }
  FailAt(PathOf(name), Expected(what, value));
}

// Splits at the first "..": in "-2.5..4" it is found at index 4, which gives "-2.5" and "4", as
// the single dot doesn't match. An end left empty fails in ParseWhole, and equal ends such as
// "5..5" are accepted if within limits.
template <class T>
ValueRange<T> ContentObject::RangeValue(std::string_view name, ValueRange<T> limits) {
  const std::string what =
      "a range \"min..max\" of " + NumberWords<T>() + content_text::Limits(limits);
  const ContentJson& value = Require(name, what);
  if (!value.is_string()) FailAt(PathOf(name), Expected(what, value));
  const std::string_view text = value.get_ref<const std::string&>();
  const std::size_t dots = text.find("..");
  ValueRange<T> range{};
  // The npos test must stay first, since npos + 2 would wrap round to 1. Contains also turns away
  // a NaN that from_chars accepted, because NaN fails both of its comparisons.
  if (dots == std::string_view::npos || !ParseWhole(text.substr(0, dots), range.min) ||
      !ParseWhole(text.substr(dots + 2), range.max) || !limits.Contains(range.min) ||
      !limits.Contains(range.max)) {
    FailAt(PathOf(name), Expected(what, value));
  }
  if (range.min > range.max) {
    FailAt(PathOf(name), Expected("a range whose first end is not above its second", value));
  }
  return range;
}

ValueRange<int> ContentObject::IntRange(std::string_view name, ValueRange<int> limits) {
  return RangeValue(name, limits);
}

ValueRange<float> ContentObject::FloatRange(std::string_view name, ValueRange<float> limits) {
  return RangeValue(name, limits);
}

// An entry is named by its index, so a bad third entry of "gears" is reported at "gears[2]".
std::vector<int> ContentObject::Ints(std::string_view name, ValueRange<int> limits,
                                     ValueRange<int> count) {
  const std::string what = NumberWords<int>() + content_text::Limits(limits);
  const std::string path = PathOf(name);
  const ContentJson& array = ArrayValue(Require(name, "an array of " + what), path, count, what);
  std::vector<int> out;
  out.reserve(array.size());
  for (std::size_t i = 0; i < array.size(); ++i) {
    out.push_back(IntValue(array[i], path + "[" + std::to_string(i) + "]", limits));
  }
  return out;
}

std::vector<float> ContentObject::Floats(std::string_view name, ValueRange<float> limits,
                                         ValueRange<int> count) {
  const std::string what = NumberWords<float>() + content_text::Limits(limits);
  const std::string path = PathOf(name);
  const ContentJson& array = ArrayValue(Require(name, "an array of " + what), path, count, what);
  std::vector<float> out;
  out.reserve(array.size());
  for (std::size_t i = 0; i < array.size(); ++i) {
    out.push_back(FloatValue(array[i], path + "[" + std::to_string(i) + "]", limits));
  }
  return out;
}

std::vector<std::string> ContentObject::Strings(std::string_view name, ValueRange<int> count) {
  const std::string path = PathOf(name);
  const ContentJson& array =
      ArrayValue(Require(name, "an array of strings"), path, count, "strings");
  std::vector<std::string> out;
  out.reserve(array.size());
  for (std::size_t i = 0; i < array.size(); ++i) {
    if (!array[i].is_string()) {
      FailAt(path + "[" + std::to_string(i) + "]", Expected("a string", array[i]));
    }
    out.push_back(array[i].get<std::string>());
  }
  return out;
}

// Each entry is read and checked for unknown fields before the next one starts. If a later entry
// is bad, read has already run for the earlier ones, so whatever it stored for them is still there
// when the error is thrown.
std::size_t ContentObject::Objects(std::string_view name, const ReadElement& read,
                                   ValueRange<int> count) {
  const std::string path = PathOf(name);
  const ContentJson& array =
      ArrayValue(Require(name, "an array of objects"), path, count, "objects");
  for (std::size_t i = 0; i < array.size(); ++i) {
    ReadChecked(array[i], file_, path + "[" + std::to_string(i) + "]",
                [&](ContentObject& element) { read(element, i); });
  }
  return array.size();
}

void ContentObject::Object(std::string_view name, const ReadObject& read) {
  ReadChecked(Require(name, "an object"), file_, PathOf(name), read);
}

// Returns false only for an absent field; null or another value that isn't an object throws in
// ReadChecked.
bool ContentObject::OptionalObject(std::string_view name, const ReadObject& read) {
  const ContentJson* value = Find(name);
  if (!value) return false;
  ReadChecked(*value, file_, PathOf(name), read);
  return true;
}

bool ContentObject::Has(std::string_view name) const { return value_->contains(name); }

// Find is called for its side effect alone, so naming a field that isn't there does no harm.
void ContentObject::Ignore(std::string_view name) { Find(name); }

std::vector<std::string> ContentObject::FieldNames() const {
  std::vector<std::string> names;
  for (const auto& [key, unused] : value_->items()) names.push_back(key);
  return names;
}

}  // namespace engine
