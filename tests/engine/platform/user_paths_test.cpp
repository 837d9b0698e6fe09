/*
 * Checks how the data folder is chosen from XDG_DATA_HOME and HOME, that it is created on demand,
 * and that failures arrive as UserPathsError. Each test points the variables into a temporary root
 * that TearDown deletes.
 */
#include "engine/platform/user_paths.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace {

using engine::UserPaths;
using engine::UserPathsError;
namespace fs = std::filesystem;

// Points HOME and XDG_DATA_HOME somewhere for one test and puts them back afterwards.
class UserPathsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Both variables are saved before the assertion below, because TearDown runs even when SetUp
    // fails and would unset whatever had not been saved.
    Save("HOME", &home_);
    Save("XDG_DATA_HOME", &xdg_);
    std::string pattern = (fs::temp_directory_path() / "overtake-paths-XXXXXX").string();
    // mkdtemp replaces the six X characters in place, so it needs a writable buffer, and pattern
    // then holds the real path.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
  }
  void TearDown() override {
    Restore("HOME", home_);
    Restore("XDG_DATA_HOME", xdg_);
    fs::remove_all(root_);
  }

  static void Save(const char* name, std::optional<std::string>* slot) {
    const char* value = std::getenv(name);
    // An unset variable leaves the slot empty, which differs from one set to an empty string.
    // Restore relies on that.
    if (value) *slot = value;
  }
  static void Restore(const char* name, const std::optional<std::string>& value) {
    if (value) {
      setenv(name, value->c_str(), 1);
    } else {
      unsetenv(name);
    }
  }

  fs::path root_;
  std::optional<std::string> home_, xdg_;
};

TEST_F(UserPathsTest, UsesXdgDataHomeAndCreatesTheFolder) {
  setenv("XDG_DATA_HOME", (root_ / "xdg").c_str(), 1);
  setenv("HOME", (root_ / "home").c_str(), 1);
  const fs::path dir = UserPaths::DataDir("overtake");
  EXPECT_EQ(dir, root_ / "xdg" / "overtake");
  EXPECT_TRUE(fs::is_directory(dir));
  EXPECT_FALSE(fs::exists(root_ / "home"));
  EXPECT_EQ(UserPaths::DataDir("overtake"), dir) << "an existing folder is fine";
}

TEST_F(UserPathsTest, FallsBackToLocalShareUnderHome) {
  setenv("HOME", (root_ / "home").c_str(), 1);
  // Unset, empty and relative values all count as not given. The cast lets the list deduce one
  // element type.
  for (const char* xdg : {static_cast<const char*>(nullptr), "", "relative/data"}) {
    SCOPED_TRACE(xdg ? xdg : "(unset)");
    if (xdg) {
      setenv("XDG_DATA_HOME", xdg, 1);
    } else {
      unsetenv("XDG_DATA_HOME");
    }
    const fs::path dir = UserPaths::DataDir("overtake");
    EXPECT_EQ(dir, root_ / "home" / ".local" / "share" / "overtake");
    EXPECT_TRUE(fs::is_directory(dir));
  }
  // A relative value taken literally would have created this folder in the working directory.
  EXPECT_FALSE(fs::exists("relative"));
}

TEST_F(UserPathsTest, AFolderThatCannotBeCreatedIsAnErrorNamingIt) {
  // A regular file where a folder is needed makes creation fail for every user, root included,
  // unlike permission bits.
  std::ofstream(root_ / "file") << "x";
  setenv("XDG_DATA_HOME", (root_ / "file").c_str(), 1);
  try {
    UserPaths::DataDir("overtake");
    FAIL();
  } catch (const UserPathsError& error) {
    EXPECT_NE(std::string(error.what()).find((root_ / "file" / "overtake").string()),
              std::string::npos)
        << error.what();
  }
}

TEST_F(UserPathsTest, RejectsNamesThatAreNotOneFolder) {
  setenv("XDG_DATA_HOME", root_.c_str(), 1);
  // The root exists, so a refusal must come from the name: "." would mean the root itself, ".."
  // its parent, and an absolute path would replace the root when joined.
  for (const char* name : {"", ".", "..", "a/b", "/abs"}) {
    SCOPED_TRACE(name);
    EXPECT_THROW(UserPaths::DataDir(name), UserPathsError);
  }
}

}  // namespace
