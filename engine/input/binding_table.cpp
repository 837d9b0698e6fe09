/*
 * Builds the list of bindings one at a time, from JSON or from a built-in driving set. All three
 * ways end in Add, which passes each name through KeyName, so the stored names share one form.
 * LoadJson fills a separate table and takes over its list only when each entry has passed.
 */
#include "engine/input/binding_table.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/input/key_name.h"

namespace engine::input {

// Nothing is merged or replaced: adding the same key again gives a second binding after the first.
void BindingTable::Add(Binding binding) {
  binding.name = KeyName(binding.name);
  bindings_.push_back(std::move(binding));
}

void BindingTable::Bind(std::string key, std::string button) {
  Binding b;
  b.source = Binding::Source::Key;
  b.name = std::move(key);
  b.button = std::move(button);
  Add(std::move(b));
}

bool BindingTable::LoadJson(std::string_view text, std::string* error) {
  // Returns false so that a check can report and leave in one statement; the caller may pass no
  // error string.
  auto fail = [&](const std::string& message) {
    if (error) *error = message;
    return false;
  };
  // The last argument turns exceptions off: bad text comes back as a discarded value, tested
  // below.
  nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (doc.is_discarded()) return fail("bindings: not valid JSON");
  if (!doc.is_array()) return fail("bindings: expected a list of bindings");
  BindingTable table;
  for (size_t i = 0; i < doc.size(); ++i) {
    const nlohmann::json& e = doc[i];
    std::string where = "bindings[" + std::to_string(i) + "]";
    if (!e.is_object()) return fail(where + ": expected an object");
    if (!e.contains("button") || !e["button"].is_string() || e["button"].get<std::string>().empty())
      return fail(where + ".button: expected the name of a control");
    Binding b;
    b.button = e["button"].get<std::string>();
    // An entry with both "key" and "pad" counts 2 and one with neither nor "axis" counts 0; both
    // are refused.
    int sources = static_cast<int>(e.contains("key")) + static_cast<int>(e.contains("pad")) +
                  static_cast<int>(e.contains("axis"));
    if (sources != 1) return fail(where + ": expected exactly one of \"key\", \"pad\", \"axis\"");
    const char* field = e.contains("key") ? "key" : e.contains("pad") ? "pad" : "axis";
    if (!e[field].is_string() || e[field].get<std::string>().empty())
      return fail(where + "." + field + ": expected a name");
    b.name = e[field].get<std::string>();
    b.source = e.contains("key")   ? Binding::Source::Key
               : e.contains("pad") ? Binding::Source::PadButton
                                   : Binding::Source::PadAxis;
    if (b.source == Binding::Source::PadAxis) {
      bool above = e.contains("above"), below = e.contains("below");
      // Equal means that both limits were given or neither was.
      if (above == below)
        return fail(where + ": an axis needs exactly one of \"above\", \"below\"");
      const nlohmann::json& t = e[above ? "above" : "below"];
      if (!t.is_number())
        return fail(where + (above ? ".above" : ".below") + ": expected a number");
      b.threshold = t.get<float>();
      b.below = below;
    }
    table.Add(std::move(b));
  }
  // Reached only without errors. An empty list is valid and leaves the table empty.
  bindings_ = std::move(table.bindings_);
  return true;
}

BindingTable BindingTable::DrivingDefaults() {
  BindingTable t;
  for (const char* k : {"up", "w"}) t.Bind(k, "gasButton");
  // A binding names one control, so each of these keys needs two entries to press both brake
  // controls.
  for (const char* k : {"down", "s"}) {
    t.Bind(k, "brakeButton");
    t.Bind(k, "brakeButton02");
  }
  for (const char* k : {"left", "a"}) t.Bind(k, "leftButton");
  for (const char* k : {"right", "d"}) t.Bind(k, "rightButton");
  t.Bind("space", "nosButton");
  t.Bind("left shift", "slowmoButton");
  t.Bind("right shift", "slowmoButton");
  t.Bind("h", "hornButton");
  t.Bind("c", "cameraButton");
  t.Bind("escape", "pauseButton");

  auto pad = [&](const char* name, const char* button) {
    // The 0.5 and false only fill the axis fields, which mean nothing for a button.
    t.Add({Binding::Source::PadButton, name, 0.5f, false, button});
  };
  auto axis = [&](const char* name, float threshold, bool below, const char* button) {
    t.Add({Binding::Source::PadAxis, name, threshold, below, button});
  };
  axis("righttrigger", 0.3f, false, "gasButton");
  axis("lefttrigger", 0.3f, false, "brakeButton");
  axis("lefttrigger", 0.3f, false, "brakeButton02");
  // The stick needs a binding for each side: -0.5 is at or below -0.4 and presses left, 0.5 is at
  // or above 0.4 and presses right, and 0.1 presses neither.
  axis("leftx", -0.4f, true, "leftButton");
  axis("leftx", 0.4f, false, "rightButton");
  pad("dpleft", "leftButton");
  pad("dpright", "rightButton");
  pad("dpup", "gasButton");
  pad("dpdown", "brakeButton");
  pad("a", "nosButton");
  pad("b", "slowmoButton");
  pad("x", "hornButton");
  pad("y", "cameraButton");
  pad("start", "pauseButton");
  return t;
}

}  // namespace engine::input
