/*
 * Checks how a player's key and pad choices replace the default driving controls, get refused,
 * survive a restart and are shown on screen. The fixture gives ControlBindings a list of actions
 * and a default table, then opens a profile in a temporary file. Choices enter through SetInput or
 * are written straight into the profile, and are read back through Effective, Inputs, Conflicts
 * and KeyStrip. Defaults and open profile are shared by static calls, so both must be in place
 * before a test body runs.
 */
#include "game/vehicle/control_bindings.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "game/core/profile_store.h"

using game::ControlBindings;
using game::ProfileStore;
using Device = ControlBindings::Device;

namespace {

// The game's driving actions with bindings like the shipped ones, on a profile in a file of
// its own.
class ControlBindingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto action = [](const char* name, const char* label, const char* hint,
                     std::vector<std::string> buttons, bool fixed = false) {
      return game::ControlAction{name, label, hint, std::move(buttons), fixed};
    };
    // Order matters: an action's first key here fills slot 0 and its second slot 1, so "up" is gas
    // slot 0 and "w" slot 1. "down" and "s" appear twice because brake presses two buttons, yet
    // each counts as one input.
    engine::input::BindingTable table;
    std::string error;
    ASSERT_TRUE(table.LoadJson(R"([
        {"key": "left", "button": "leftButton"}, {"key": "a", "button": "leftButton"},
        {"key": "right", "button": "rightButton"}, {"key": "d", "button": "rightButton"},
        {"key": "up", "button": "gasButton"}, {"key": "w", "button": "gasButton"},
        {"key": "down", "button": "brakeButton"}, {"key": "down", "button": "brakeButton02"},
        {"key": "s", "button": "brakeButton"}, {"key": "s", "button": "brakeButton02"},
        {"key": "left shift", "button": "nosButton"}, {"key": "e", "button": "slowmoButton"},
        {"key": "h", "button": "hornButton"}, {"key": "c", "button": "cameraButton"},
        {"key": "escape", "button": "pauseButton"},
        {"axis": "righttrigger", "above": 0.9, "button": "gasButton"},
        {"pad": "a", "button": "nosButton"}, {"pad": "x", "button": "hornButton"},
        {"pad": "start", "button": "pauseButton"}])",
                               &error))
        << error;
    ControlBindings::SetDefaults(
        {action("steerLeft", "STEER LEFT", "STEER", {"leftButton"}),
         action("steerRight", "STEER RIGHT", "STEER", {"rightButton"}),
         action("gas", "GAS", "GAS", {"gasButton"}),
         action("brake", "BRAKE", "BRAKE", {"brakeButton", "brakeButton02"}),
         action("boost", "BOOST", "NOS", {"nosButton"}),
         action("slowMotion", "SLOW MOTION", "SLOW", {"slowmoButton"}),
         action("horn", "HORN", "HORN", {"hornButton"}),
         action("camera", "CAMERA", "CAMERA", {"cameraButton"}),
         action("pause", "PAUSE", "PAUSE", {"pauseButton"}, true)},
        table);
    // The process id in the name keeps test processes that run at the same time off each other's
    // profile.
    file = std::filesystem::temp_directory_path() /
           ("overtake-bindings-" + std::to_string(getpid()) + ".db");
    // A leftover file of the same name would bring its old bindings into this test.
    std::filesystem::remove(file);
    ASSERT_TRUE(ProfileStore::Open(file));
  }
  void TearDown() override {
    ProfileStore::Close();
    // Removes the profile and whatever sits beside it under a name that begins with the profile's
    // full path. The prefix ends in ".db", so process 12 does not delete the files of process 123.
    for (auto& p : std::filesystem::directory_iterator(file.parent_path())) {
      if (p.path().string().rfind(file.string(), 0) == 0) std::filesystem::remove(p.path());
    }
  }
  // Which controls a key presses in the table in effect.
  static std::vector<std::string> Presses(const std::string& key) {
    std::vector<std::string> out;
    // The table is a copy: it has to outlive the loop over its bindings.
    const engine::input::BindingTable table = ControlBindings::Effective();
    for (const auto& b : table.bindings()) {
      if (b.source == engine::input::Binding::Source::Key && b.name == key) out.push_back(b.button);
    }
    // Sorted, so a test can compare the list whatever the order of bindings in the table.
    std::sort(out.begin(), out.end());
    return out;
  }
  std::filesystem::path file;
};

TEST_F(ControlBindingsTest, ARebindingIsAppliedAndSurvivesARestart) {
  EXPECT_EQ(Presses("up"), std::vector<std::string>{"gasButton"});
  // An empty optional means the input was accepted; a refusal returns the message to show.
  ASSERT_EQ(ControlBindings::SetInput("gas", Device::Keys, 0, "q"), std::nullopt);
  EXPECT_EQ(Presses("q"), std::vector<std::string>{"gasButton"});
  EXPECT_TRUE(Presses("up").empty()) << "the key it replaced is free";
  EXPECT_EQ(Presses("w"), std::vector<std::string>{"gasButton"}) << "the second key stays";
  // Brake presses both brake pedals, from the new key as from the old.
  ASSERT_EQ(ControlBindings::SetInput("brake", Device::Keys, 1, "x"), std::nullopt);
  EXPECT_EQ(Presses("x"), (std::vector<std::string>{"brakeButton", "brakeButton02"}));
  EXPECT_EQ(Presses("down"), (std::vector<std::string>{"brakeButton", "brakeButton02"}));
  ASSERT_EQ(ControlBindings::SetInput("horn", Device::Pad, 0, "leftshoulder"), std::nullopt);

  // Closing and reopening the same file stands for a restart, so what is read below must have
  // reached the file.
  ASSERT_TRUE(ProfileStore::Close());
  ASSERT_TRUE(ProfileStore::Open(file));
  EXPECT_EQ(Presses("q"), std::vector<std::string>{"gasButton"});
  // "x" took slot 1 from "s", while "down" stays first.
  EXPECT_EQ(ControlBindings::Inputs("brake", Device::Keys),
            (std::vector<std::string>{"down", "x"}));
  EXPECT_EQ(ControlBindings::Inputs("horn", Device::Pad), std::vector<std::string>{"leftshoulder"});
  EXPECT_NE(ControlBindings::KeyStrip().find("Q GAS"), std::string::npos)
      << ControlBindings::KeyStrip();

  ControlBindings::RestoreDefaults();
  EXPECT_EQ(Presses("up"), std::vector<std::string>{"gasButton"});
  EXPECT_TRUE(Presses("q").empty());
  EXPECT_EQ(ControlBindings::Inputs("horn", Device::Pad), std::vector<std::string>{"x"});
  // The pad's triggers are not the player's to rebind: they stay.
  bool trigger = false;
  const engine::input::BindingTable table = ControlBindings::Effective();
  for (const auto& b : table.bindings())
    trigger |= b.source == engine::input::Binding::Source::PadAxis && b.name == "righttrigger";
  EXPECT_TRUE(trigger);
}

TEST_F(ControlBindingsTest, ATakenOrReservedInputIsRefusedAndChangesNothing) {
  struct Case {
    const char* action;
    Device device;
    int slot;
    const char* input;
    const char* says;
  };
  // A refusal over a taken input names the owner by its label, not its hint: "L-SHIFT IS ALREADY
  // BOOST", although the key strip calls that action NOS.
  const Case cases[] = {
      {"gas", Device::Keys, 0, "h", "H IS ALREADY HORN"},
      {"gas", Device::Keys, 0, "left shift", "L-SHIFT IS ALREADY BOOST"},
      {"gas", Device::Keys, 1, "up", "UP IS ALREADY GAS"},  // its own other slot
      {"steerLeft", Device::Keys, 0, "escape", "ESC IS KEPT FOR THE MENUS"},
      {"boost", Device::Keys, 0, "return", "ENTER IS KEPT FOR THE MENUS"},
      {"horn", Device::Pad, 0, "start", "START IS KEPT FOR PAUSE"},
      {"horn", Device::Pad, 0, "a", "A IS ALREADY BOOST"},
      {"pause", Device::Keys, 0, "p", "THIS CANNOT BE CHANGED"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    EXPECT_EQ(ControlBindings::SetInput(c.action, c.device, c.slot, c.input), c.says);
  }
  // Stored choices have keys starting with "KeyBind.", so finding none shows that the refusals
  // wrote nothing.
  for (const auto& entry : ProfileStore::Keys())
    EXPECT_EQ(entry.key.rfind("KeyBind.", 0), std::string::npos) << entry.key;
  EXPECT_TRUE(ControlBindings::Conflicts().empty());
}

TEST_F(ControlBindingsTest, AConflictInTheProfileIsShownAndAnUnreadableChoiceIsIgnored) {
  // Written by hand, or by an older game whose defaults were different.
  ProfileStore::WriteString("KeyBind.camera", "h");
  // No usable key is left between the commas, so horn falls back to its default "h", the very key
  // camera was just given.
  ProfileStore::WriteString("KeyBind.horn", ",,");
  auto conflicts = ControlBindings::Conflicts();
  ASSERT_EQ(conflicts.size(), 1u);
  EXPECT_EQ(conflicts[0].input, "H");
  EXPECT_EQ(conflicts[0].first, "HORN");
  EXPECT_EQ(conflicts[0].second, "CAMERA");
  EXPECT_EQ(ControlBindings::Inputs("horn", Device::Keys), std::vector<std::string>{"h"});
}

TEST_F(ControlBindingsTest, TheKeyStripSaysWhatEachKeyDoes) {
  // An action shows its slot 0 key and its hint. The two steering actions share the hint STEER and
  // are joined into one entry.
  const std::string shipped =
      "LEFT/RIGHT STEER   UP GAS   DOWN BRAKE   L-SHIFT NOS   E SLOW   H HORN   C CAMERA"
      "   ESC PAUSE";
  EXPECT_EQ(ControlBindings::KeyStrip(), shipped);
  // The line is kept between frames; any change to what it says shows at once, however made.
  ProfileStore::WriteString("KeyBind.horn", "j");
  EXPECT_NE(ControlBindings::KeyStrip().find("J HORN"), std::string::npos)
      << ControlBindings::KeyStrip();
  ASSERT_EQ(ControlBindings::SetInput("gas", Device::Keys, 0, "q"), std::nullopt);
  EXPECT_NE(ControlBindings::KeyStrip().find("Q GAS"), std::string::npos);
  ControlBindings::RestoreDefaults();
  EXPECT_EQ(ControlBindings::KeyStrip(), shipped);
  // Moving to another profile is a change too: the line kept for the old one must not be shown
  // with the new.
  ProfileStore::Close();
  ProfileStore::OpenInMemory();
  ProfileStore::WriteString("KeyBind.camera", "v");
  EXPECT_NE(ControlBindings::KeyStrip().find("V CAMERA"), std::string::npos);
}

}  // namespace
