// Any text given to the content reader either reads or fails with a ContentError that names the
// file; no other exception, crash or hang. Every field is read with every kind of read, so each
// type check and each message about a wrong value sees the value the file holds.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/content/content_error.h"
#include "engine/content/content_file.h"

namespace {

using engine::ContentError;
using engine::ContentObject;
using engine::ValueRange;

template <class Read>
void Try(Read&& read) {
  try {
    read();
  } catch (const ContentError& e) {
    if (e.File().empty()) std::abort();
  }
}

void ReadEverything(ContentObject& object) {
  for (const std::string& name : object.FieldNames()) {
    Try([&] { (void)object.Int(name); });
    Try([&] { (void)object.Int(name, {0, 100}); });
    Try([&] { (void)object.Float(name, {-1.0f, 1.0f}); });
    Try([&] { (void)object.OptionalFloat(name, 0.0f); });
    Try([&] { (void)object.Bool(name); });
    Try([&] { (void)object.NonEmptyString(name); });
    Try([&] { (void)object.Choice(name, {"Day", "Night"}); });
    Try([&] { (void)object.IntRange(name, {-50, 50}); });
    Try([&] { (void)object.FloatRange(name); });
    Try([&] { (void)object.Ints(name, ValueRange<int>::AtLeast(0), {0, 8}); });
    Try([&] { (void)object.Floats(name); });
    Try([&] { (void)object.Strings(name, {1, 4}); });
    Try([&] {
      object.Objects(name, [](ContentObject& inner, std::size_t) { ReadEverything(inner); });
    });
    Try([&] { object.Object(name, ReadEverything); });
  }
  // Asking for fields that are not there builds the "did you mean" guesses.
  Try([&] { (void)object.Int("minimumSpeed"); });
  Try([&] { (void)object.String("name"); });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  Try([&] {
    const engine::ContentFile file = engine::ContentFile::Parse(text, "fuzz.json");
    Try([&] { file.Read(ReadEverything); });
    // Reading nothing leaves every field unknown.
    Try([&] { file.Read([](ContentObject&) {}); });
  });
  return 0;
}
