#include "engine/content/content_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/content/content_error.h"

namespace engine {
namespace {

ContentError ParseError(const std::string& text, const std::string& name = "test.json") {
  try {
    ContentFile::Parse(text, name).Read([](ContentObject& root) { root.AllowExtraFields(); });
  } catch (const ContentError& e) {
    return e;
  }
  ADD_FAILURE() << "no error for: " << text;
  return ContentError(name, "", "none");
}

struct MalformedCase {
  const char* label;
  const char* text;
  int line;
  int column;
};

void PrintTo(const MalformedCase& c, std::ostream* out) { *out << c.label; }

class MalformedJsonTest : public testing::TestWithParam<MalformedCase> {};

TEST_P(MalformedJsonTest, NamesFileLineAndColumn) {
  const MalformedCase& c = GetParam();
  const ContentError error = ParseError(c.text, "data/tuning.json");
  EXPECT_EQ(error.File(), "data/tuning.json");
  EXPECT_EQ(error.Line(), c.line);
  EXPECT_EQ(error.Column(), c.column);
  const std::string prefix = "data/tuning.json:" + std::to_string(c.line) + ":" +
                             std::to_string(c.column) + ": malformed JSON: ";
  EXPECT_EQ(std::string(error.what()).rfind(prefix, 0), 0u) << error.what();
  EXPECT_EQ(std::string(error.what()).find("json.exception"), std::string::npos) << error.what();
}

INSTANTIATE_TEST_SUITE_P(Cases, MalformedJsonTest,
                         testing::Values(MalformedCase{"MissingColon",
                                                       "{\n  \"a\": 1,\n  \"b\" 2\n}", 3, 7},
                                         MalformedCase{"TrailingComma", "{\n  \"a\": 1,\n}", 3, 1},
                                         MalformedCase{"Unclosed", "{\n  \"a\": [1, 2", 2, 13},
                                         MalformedCase{"Empty", "", 1, 1},
                                         MalformedCase{"Comment", "{\n  // speeds\n}", 2, 3},
                                         MalformedCase{"TextAfterEnd", "{}\n}", 2, 1}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(ContentFileTest, DuplicateFieldIsReportedWithItsPath) {
  const char* text = R"({"cars": [{"topSpeed": 1}, {"name": "b", "topSpeed": 2, "topSpeed": 3}]})";
  const ContentError error = ParseError(text);
  EXPECT_EQ(error.Field(), "cars[1].topSpeed");
  EXPECT_NE(error.Problem().find("twice"), std::string::npos);
}

TEST(ContentFileTest, SameNameInSiblingObjectsIsNoDuplicate) {
  const char* text = R"({"a": {"x": 1}, "b": {"x": 2}, "list": [{"x": 1}, {"x": 2}]})";
  EXPECT_NO_THROW(ContentFile::Parse(text, "t.json").Read([](ContentObject& root) {
    root.AllowExtraFields();
  }));
}

TEST(ContentFileTest, TopLevelMustBeAnObject) {
  const ContentError error = ParseError("[1, 2]");
  EXPECT_EQ(error.Field(), "");
  EXPECT_STREQ(error.what(), "test.json: expected an object, found an array at the top level");
}

class ContentFileLoadTest : public testing::Test {
 protected:
  void SetUp() override {
    dir_ =
        std::filesystem::temp_directory_path() /
        ("content_file_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         "_" + testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::filesystem::path Write(const std::string& name, const std::string& text) {
    const auto path = dir_ / name;
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }

  std::filesystem::path dir_;
};

TEST_F(ContentFileLoadTest, ReadsFieldsFromDisk) {
  const auto path = Write("cars.json", "{\"cars\": [{\"topSpeed\": 251.5}]}");
  float topSpeed = 0;
  ContentFile::Load(path).Read([&](ContentObject& root) {
    root.Objects("cars",
                 [&](ContentObject& car, std::size_t) { topSpeed = car.Float("topSpeed"); });
  });
  EXPECT_FLOAT_EQ(topSpeed, 251.5f);
}

TEST_F(ContentFileLoadTest, MissingFileAndFolderAreErrorsNamingThePath) {
  const auto missing = dir_ / "nowhere.json";
  try {
    ContentFile::Load(missing);
    FAIL() << "missing file loaded";
  } catch (const ContentError& e) {
    EXPECT_EQ(e.File(), missing.string());
    EXPECT_NE(std::string(e.what()).find("cannot open"), std::string::npos) << e.what();
  }
  EXPECT_THROW(ContentFile::Load(dir_), ContentError);
}

TEST_F(ContentFileLoadTest, ErrorsFromFieldsNameTheLoadedPath) {
  const auto path = Write("tuning.json", "{\"speed\": \"fast\"}");
  try {
    ContentFile::Load(path).Read([](ContentObject& root) { root.Int("speed", {0, 400}); });
    FAIL() << "bad field accepted";
  } catch (const ContentError& e) {
    EXPECT_EQ(std::string(e.what()),
              path.string() + ": speed: expected a whole number between 0 and 400, found \"fast\"");
  }
}

}  // namespace
}  // namespace engine
