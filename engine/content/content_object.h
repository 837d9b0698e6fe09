#pragma once
// One JSON object of a content file, read field by field. Every read checks the value's type and
// limits and throws a ContentError naming the file and the field's path on the first problem.
// Each read (and each Ignore) marks the name as known; once the reading function given to
// ContentFile::Read, Object or Objects returns, any field left unknown is reported too, since a
// misspelt tuning field would otherwise be silently replaced by its default.
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/value_range.h"

namespace engine {

using ContentJson = nlohmann::ordered_json;

class ContentObject {
 public:
  using ReadObject = std::function<void(ContentObject&)>;
  using ReadElement = std::function<void(ContentObject&, std::size_t index)>;

  // An object only lives while its reading function runs, as it points into the file.
  ContentObject(const ContentObject&) = delete;
  ContentObject& operator=(const ContentObject&) = delete;

  // Whole numbers (a JSON number with a fraction is refused, not rounded).
  int Int(std::string_view name, ValueRange<int> limits = ValueRange<int>::Any());
  int OptionalInt(std::string_view name, int fallback,
                  ValueRange<int> limits = ValueRange<int>::Any());

  // Any JSON number that a float holds.
  float Float(std::string_view name, ValueRange<float> limits = ValueRange<float>::Any());
  float OptionalFloat(std::string_view name, float fallback,
                      ValueRange<float> limits = ValueRange<float>::Any());

  bool Bool(std::string_view name);
  bool OptionalBool(std::string_view name, bool fallback);

  std::string String(std::string_view name);
  std::string OptionalString(std::string_view name, std::string fallback);
  // A string that must say something: names of clips, scenes, keys.
  std::string NonEmptyString(std::string_view name);
  // The index of the value among `choices`, e.g. {"Day", "Night", "Rainy", "Snowy"}.
  std::size_t Choice(std::string_view name, std::initializer_list<std::string_view> choices);

  // A range written as the text "min..max" ("0..10", "-2.5..4"), both ends within `limits`
  // and min not above max.
  ValueRange<int> IntRange(std::string_view name, ValueRange<int> limits = ValueRange<int>::Any());
  ValueRange<float> FloatRange(std::string_view name,
                               ValueRange<float> limits = ValueRange<float>::Any());

  // Arrays; `count` limits how many entries the array may have.
  std::vector<int> Ints(std::string_view name, ValueRange<int> limits = ValueRange<int>::Any(),
                        ValueRange<int> count = ValueRange<int>::AtLeast(0));
  std::vector<float> Floats(std::string_view name,
                            ValueRange<float> limits = ValueRange<float>::Any(),
                            ValueRange<int> count = ValueRange<int>::AtLeast(0));
  std::vector<std::string> Strings(std::string_view name,
                                   ValueRange<int> count = ValueRange<int>::AtLeast(0));
  // Calls `read` for each entry of an array of objects, in file order; returns the count.
  std::size_t Objects(std::string_view name, const ReadElement& read,
                      ValueRange<int> count = ValueRange<int>::AtLeast(0));

  // A nested object, read by `read` and then checked for unknown fields.
  void Object(std::string_view name, const ReadObject& read);
  // Same, when the object may be left out; returns whether it was there.
  bool OptionalObject(std::string_view name, const ReadObject& read);

  // Whether the field is present; does not mark it as known.
  bool Has(std::string_view name) const;
  // Accepts a field without reading it (notes for people, such as a "_units" object).
  void Ignore(std::string_view name);
  // Turns the unknown-field check off for this object only (not for the objects inside it),
  // for objects whose keys are data rather than a fixed set of fields.
  void AllowExtraFields() { allowExtraFields_ = true; }
  // Every field name in file order.
  std::vector<std::string> FieldNames() const;

  // Reports a problem the caller found in a field it has read, such as two fields that
  // contradict each other; `problem` reads like "expected a speed above minimumSpeed".
  [[noreturn]] void Fail(std::string_view name, std::string_view problem) const;

  // The path of this object in the file: "" for the top level, "cars[3]", "engine.gears".
  const std::string& Path() const { return path_; }
  const std::string& File() const { return *file_; }

 private:
  friend class ContentFile;

  ContentObject(const ContentJson& value, std::shared_ptr<const std::string> file,
                std::string path);

  // Reads `value` with `read`, then reports any field nobody asked for.
  static void ReadChecked(const ContentJson& value, const std::shared_ptr<const std::string>& file,
                          const std::string& path, const ReadObject& read);

  std::string PathOf(std::string_view name) const;
  [[noreturn]] void FailAt(const std::string& path, const std::string& problem) const;
  // Marks the name as known and returns the value, or nullptr when the field is absent.
  const ContentJson* Find(std::string_view name);
  // Same, but a missing field is an error; `expected` says what should have been there.
  const ContentJson& Require(std::string_view name, const std::string& expected);
  void CheckNoUnknownFields() const;

  int IntValue(const ContentJson& value, const std::string& path, ValueRange<int> limits) const;
  float FloatValue(const ContentJson& value, const std::string& path,
                   ValueRange<float> limits) const;
  const ContentJson& ArrayValue(const ContentJson& value, const std::string& path,
                                ValueRange<int> count, const std::string& what) const;
  template <class T>
  ValueRange<T> RangeValue(std::string_view name, ValueRange<T> limits);

  const ContentJson* value_;
  std::shared_ptr<const std::string> file_;
  std::string path_;
  std::vector<std::string> known_;
  bool allowExtraFields_ = false;
};

}  // namespace engine
