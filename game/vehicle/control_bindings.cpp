/*
 * Keeps the shipped actions and default bindings in one record and lays the player's stored
 * choices over them. Stored parses a choice from the profile, Inputs falls back from it to the
 * defaults, and Effective builds the full table that Apply hands to the input system. SetInput
 * checks a new choice against the inputs in effect, writes it to the profile and applies it, so
 * the profile is where a choice lives. SetDefaults has to run first: until then the action list is
 * empty, lookups find nothing and rebinding is refused.
 */
#include "game/vehicle/control_bindings.h"

#include <algorithm>
#include <map>

#include "engine/core/engine.h"
#include "engine/input/input_system.h"
#include "engine/input/key_name.h"
#include "game/core/profile_store.h"

namespace game {
namespace {

using engine::input::Binding;
using engine::input::BindingTable;
using engine::input::KeyName;
using Device = ControlBindings::Device;

struct Defaults {
  std::vector<ControlAction> actions;
  BindingTable table;
};

// Built on the first call, so it can be used whatever the order in which static objects are set
// up.
Defaults& defaults() {
  static Defaults d;
  return d;
}

// The strip is asked for every frame and changes only when the shipped actions or one of the
// player's stored choices does: the line is kept with the stored texts it was made from.
struct KeyStripCache {
  // -1 matches no real revision, since those count up from 0, so the first call builds the line.
  long defaultsRevision = -1;
  std::vector<std::string> keys;    // the profile key of each rebindable action
  std::vector<std::string> stored;  // what each held when the line was made
  std::string line;
};

long& DefaultsRevision() {
  static long revision = 0;
  return revision;
}

Binding::Source SourceOf(Device device) {
  return device == Device::Keys ? Binding::Source::Key : Binding::Source::PadButton;
}

bool Presses(const ControlAction& action, const Binding& b) {
  return std::find(action.buttons.begin(), action.buttons.end(), b.button) != action.buttons.end();
}

// Keeps the order of arrival, which matters: the first name is slot 0 and the one the key strip
// shows.
void AddUnique(std::vector<std::string>& list, std::string name) {
  if (!name.empty() && std::find(list.begin(), list.end(), name) == list.end())
    list.push_back(std::move(name));
}

// The player's choice for an action, or nothing: absent, empty and unreadable values all mean
// the defaults.
std::optional<std::vector<std::string>> Stored(std::string_view action, Device device) {
  std::string text = ProfileStore::ReadString(ControlBindings::ProfileKey(action, device));
  std::vector<std::string> out;
  size_t start = 0;
  // The bound is <= so that empty text or a trailing comma gives one last empty piece, which
  // AddUnique drops. "a,,d" is cut at 1, 2 and 4 and yields the names of a and d.
  while (start <= text.size()) {
    size_t comma = text.find(',', start);
    if (comma == std::string::npos) comma = text.size();
    AddUnique(out, KeyName(text.substr(start, comma - start)));
    start = comma + 1;
  }
  if (out.empty()) return std::nullopt;
  return out;
}

std::vector<std::string> DefaultInputs(const ControlAction& action, Device device) {
  std::vector<std::string> out;
  for (const Binding& b : defaults().table.bindings()) {
    if (b.source == SourceOf(device) && Presses(action, b)) AddUnique(out, b.name);
  }
  return out;
}

bool Reserved(std::string_view input, Device device) {
  static const char* const kKeys[] = {"escape", "tab", "return", "keypad enter"};
  static const char* const kPad[] = {"start", "back", "guide"};
  if (device == Device::Keys)
    return std::find(std::begin(kKeys), std::end(kKeys), input) != std::end(kKeys);
  return std::find(std::begin(kPad), std::end(kPad), input) != std::end(kPad);
}

std::string Upper(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace

// Does not touch the running input system: the new table reaches it at the next Apply. The higher
// revision makes KeyStrip rebuild its line.
void ControlBindings::SetDefaults(std::vector<ControlAction> actions, BindingTable table) {
  ++DefaultsRevision();
  defaults().actions = std::move(actions);
  defaults().table = std::move(table);
}

const std::vector<ControlAction>& ControlBindings::actions() { return defaults().actions; }

// The pointer goes into the stored list, so it is good only until the next SetDefaults; null for
// an unknown name.
const ControlAction* ControlBindings::Find(std::string_view action) {
  for (const ControlAction& a : defaults().actions) {
    if (a.name == action) return &a;
  }
  return nullptr;
}

std::string ControlBindings::ProfileKey(std::string_view action, Device device) {
  return std::string(device == Device::Keys ? "KeyBind." : "PadBind.") + std::string(action);
}

std::vector<std::string> ControlBindings::Inputs(std::string_view action, Device device) {
  const ControlAction* a = Find(action);
  if (!a) return {};
  // A fixed action ignores whatever the profile holds under its key.
  if (!a->fixed) {
    if (auto stored = Stored(action, device)) return *stored;
  }
  return DefaultInputs(*a, device);
}

BindingTable ControlBindings::Effective() {
  BindingTable out;
  const auto& acts = defaults().actions;
  // A default binding stays unless the player chose other inputs for its action.
  for (const Binding& b : defaults().table.bindings()) {
    bool replaced = false;
    for (const ControlAction& a : acts) {
      if (a.fixed || !Presses(a, b)) continue;
      // Each device is judged by itself: new keys for an action leave its default pad buttons in
      // place. Bindings from other sources, such as pad axes, are not replaced.
      if ((b.source == Binding::Source::Key && Stored(a.name, Device::Keys)) ||
          (b.source == Binding::Source::PadButton && Stored(a.name, Device::Pad)))
        replaced = true;
    }
    if (!replaced) out.Add(b);
  }
  for (const ControlAction& a : acts) {
    if (a.fixed) continue;
    for (Device device : {Device::Keys, Device::Pad}) {
      auto stored = Stored(a.name, device);
      if (!stored) continue;
      for (const std::string& input : *stored) {
        for (const std::string& button : a.buttons)
          out.Add({SourceOf(device), input, 0.5f, false, button});
      }
    }
  }
  return out;
}

void ControlBindings::Apply() {
  engine::Engine* e = engine::Engine::TryGet();
  if (!e) return;
  if (auto* input = e->FindSystem<engine::input::InputSystem>()) input->SetBindings(Effective());
}

std::optional<std::string> ControlBindings::SetInput(std::string_view action, Device device,
                                                     int slot, std::string_view input) {
  const ControlAction* a = Find(action);
  std::string name = KeyName(input);
  if (!a || a->fixed || name.empty()) return "THIS CANNOT BE CHANGED";
  const std::string shown = Label(name, device);
  if (Reserved(name, device))
    return shown + (device == Device::Keys ? " IS KEPT FOR THE MENUS" : " IS KEPT FOR PAUSE");
  // Fixed actions are checked too, so their inputs cannot be taken either.
  for (const ControlAction& other : defaults().actions) {
    std::vector<std::string> taken = Inputs(other.name, device);
    if (other.name == a->name) {
      // Moving a key between the action's own slots would leave one of them empty.
      auto at = std::find(taken.begin(), taken.end(), name);
      // Slot 0 is the first place, slot 1 all the later ones. With a,b held, choosing a for slot 0
      // passes, while b for slot 0 or a for slot 1 is refused.
      bool sameSlot = at != taken.end() && (slot == 0 ? at == taken.begin() : at != taken.begin());
      if (at != taken.end() && !sameSlot) return shown + " IS ALREADY " + other.label;
      continue;
    }
    if (std::find(taken.begin(), taken.end(), name) != taken.end())
      return shown + " IS ALREADY " + other.label;
  }
  std::vector<std::string> now = Inputs(action, device);
  std::vector<std::string> next;
  // With keys a,b,c held, x in slot 0 stores x,b,c and x in slot 1 stores a,x. For the pad the new
  // button replaces the whole list, whatever the slot.
  if (device == Device::Pad || slot == 0) {
    next.push_back(name);
    // A pad action has one button; a key action keeps its other keys.
    if (device == Device::Keys)
      for (size_t i = 1; i < now.size(); ++i) AddUnique(next, now[i]);
  } else {
    if (!now.empty()) next.push_back(now[0]);
    AddUnique(next, name);
  }
  std::string text;
  for (const std::string& n : next) text += (text.empty() ? "" : ",") + n;
  // The write comes before Apply, which rebuilds the table from the profile; the other order would
  // hand over the old choice.
  ProfileStore::WriteString(ProfileKey(action, device), text);
  Apply();
  return std::nullopt;
}

void ControlBindings::RestoreDefaults() {
  for (const ControlAction& a : defaults().actions) {
    for (Device device : {Device::Keys, Device::Pad}) {
      // Only entries that exist are blanked, so none are created for actions the player never
      // rebound.
      if (ProfileStore::Contains(ProfileKey(a.name, device)))
        ProfileStore::WriteString(ProfileKey(a.name, device), "");
    }
  }
  Apply();
}

std::vector<BindingConflict> ControlBindings::Conflicts() {
  std::vector<BindingConflict> out;
  const auto& acts = defaults().actions;
  for (Device device : {Device::Keys, Device::Pad}) {
    std::map<std::string, std::string> owner;  // input -> first action label
    for (const ControlAction& a : acts) {
      for (const std::string& input : Inputs(a.name, device)) {
        // emplace leaves an existing owner alone, so later actions are reported against the first:
        // A, B and C on one key give A-B and A-C, not B-C. Actions with equal labels are not
        // reported.
        auto [it, fresh] = owner.emplace(input, a.label);
        if (!fresh && it->second != a.label)
          out.push_back({Label(input, device), it->second, a.label});
      }
    }
  }
  return out;
}

std::string ControlBindings::Label(std::string_view input, Device device) {
  static const std::map<std::string, std::string, std::less<>> kKeys = {
      {"escape", "ESC"},       {"left shift", "L-SHIFT"}, {"right shift", "R-SHIFT"},
      {"left ctrl", "L-CTRL"}, {"right ctrl", "R-CTRL"},  {"left alt", "L-ALT"},
      {"right alt", "R-ALT"},  {"return", "ENTER"},       {"keypad enter", "ENTER"},
      {"backspace", "BKSP"},   {"page up", "PG UP"},      {"page down", "PG DN"}};
  static const std::map<std::string, std::string, std::less<>> kPad = {
      {"dpup", "D-PAD UP"},       {"dpdown", "D-PAD DOWN"},  {"dpleft", "D-PAD LEFT"},
      {"dpright", "D-PAD RIGHT"}, {"leftshoulder", "LB"},    {"rightshoulder", "RB"},
      {"leftstick", "L-STICK"},   {"rightstick", "R-STICK"}, {"start", "START"},
      {"back", "BACK"},           {"guide", "GUIDE"}};
  const auto& names = device == Device::Keys ? kKeys : kPad;
  if (auto it = names.find(input); it != names.end()) return it->second;
  return Upper(input);
}

std::string ControlBindings::KeyStrip() {
  static KeyStripCache cache;
  if (cache.defaultsRevision != DefaultsRevision()) {
    cache = KeyStripCache{};
    for (const ControlAction& a : defaults().actions) {
      // Fixed actions need no watching: their inputs change only with the defaults, which the
      // revision covers.
      if (!a.fixed) cache.keys.push_back(ProfileKey(a.name, Device::Keys));
    }
  }
  // Still false after the reset above, since the fresh cache holds -1, so the line is rebuilt even
  // when no stored text differs.
  bool same = cache.defaultsRevision == DefaultsRevision();
  cache.stored.resize(cache.keys.size());
  for (size_t i = 0; i < cache.keys.size(); ++i) {
    std::string now = ProfileStore::ReadString(cache.keys[i]);
    if (now != cache.stored[i]) {
      cache.stored[i] = std::move(now);
      same = false;
    }
  }
  if (!same) {
    cache.line = MakeKeyStrip();
    cache.defaultsRevision = DefaultsRevision();
  }
  return cache.line;
}

std::string ControlBindings::MakeKeyStrip() {
  std::string line;
  const auto& acts = defaults().actions;
  for (size_t i = 0; i < acts.size();) {
    // Neighbours with one hint read as one entry: "LEFT/RIGHT STEER".
    std::string keys;
    size_t j = i;
    // The first pass compares an action with itself, so j always ends past i and the outer loop
    // moves on. Actions without a key are skipped, and a group with no keys at all leaves no
    // entry.
    for (; j < acts.size() && acts[j].hint == acts[i].hint; ++j) {
      std::vector<std::string> inputs = Inputs(acts[j].name, Device::Keys);
      if (inputs.empty()) continue;
      keys += (keys.empty() ? "" : "/") + Label(inputs.front(), Device::Keys);
    }
    if (!keys.empty()) line += (line.empty() ? "" : "   ") + keys + " " + acts[i].hint;
    i = j;
  }
  return line;
}

}  // namespace game
