// A font file missing from the device: its role falls back to DejaVu Sans and the log names the
// missing file; with every file of a role gone the log names the role, and text measures as
// nothing rather than crashing.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/ui/font_library.h"

namespace engine::ui {
namespace {

class FontLibraryMissingTest : public testing::Test {
 protected:
  void SetUp() override {
    previous_ = Log::SetSink([this](LogLevel, std::string_view line) { lines.emplace_back(line); });
  }
  void TearDown() override {
    Log::SetSink(previous_);
    for (const char* role : {"display", "fallback"}) FontLibrary::SetPath(role, saved_[role]);
  }
  bool Logged(const std::string& text) const {
    for (const std::string& line : lines)
      if (line.find(text) != std::string::npos) return true;
    return false;
  }
  std::vector<std::string> lines;

 private:
  Log::Sink previous_;
  std::map<std::string, std::string> saved_ = {{"display", FontLibrary::PathFor("display")},
                                               {"fallback", FontLibrary::PathFor("fallback")}};
};

TEST_F(FontLibraryMissingTest, AMissingFaceFallsBackAndIsNamed) {
  FontLibrary::SetPath("display", "/nonexistent/BebasNeue-Regular.otf");
  Font& font = FontLibrary::Get("display");
  ASSERT_FALSE(font.empty());
  EXPECT_EQ(font.faceCount(), 1);
  EXPECT_GT(font.LineHeight(32.0f), 0.0f);
  EXPECT_TRUE(Logged("/nonexistent/BebasNeue-Regular.otf"));
}

TEST_F(FontLibraryMissingTest, NoFaceAtAllLeavesTextBlankAndNamesTheRole) {
  FontLibrary::SetPath("display", "/nonexistent/BebasNeue-Regular.otf");
  FontLibrary::SetPath("fallback", "/nonexistent/DejaVuSans.ttf");
  Font& font = FontLibrary::Get("display");
  EXPECT_TRUE(font.empty());
  EXPECT_TRUE(Logged("/nonexistent/DejaVuSans.ttf"));
  EXPECT_TRUE(Logged("'display'"));
  EXPECT_EQ(font.LineHeight(32.0f), 0.0f);
  (void)font.Find(U'A');
}

}  // namespace
}  // namespace engine::ui
