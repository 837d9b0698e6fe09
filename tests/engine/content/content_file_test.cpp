/*
 * Checks how content files are turned from text or disk into readable objects, and above all that
 * each failure arrives as a ContentError saying where it happened. Parse takes text plus the name
 * to report, Load takes a path, and both are followed by Read, which hands the top-level object to
 * a callback. Syntax errors are located by line and column, while errors in well-formed JSON are
 * located by field path. Limits on nesting depth and file size are tested at or just past their
 * edge.
 */
#include "engine/content/content_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/content/content_error.h"
#include "engine/content/content_json_reader.h"

namespace engine {
namespace {

// Runs Parse and Read and hands back the error they throw. Extra fields are allowed, so an unread
// field cannot hide the error under test.
ContentError ParseError(const std::string& text, const std::string& name = "test.json") {
  try {
    ContentFile::Parse(text, name).Read([](ContentObject& root) { root.AllowExtraFields(); });
  } catch (const ContentError& e) {
    return e;
  }
  // FAIL cannot be used here because it returns without a value. The failure is recorded and a
  // placeholder error goes back, so the caller's checks still run.
  ADD_FAILURE() << "no error for: " << text;
  return ContentError(name, "", "none");
}

struct MalformedCase {
  const char* label;
  const char* text;
  int line;
  int column;
};

// GoogleTest finds this by its argument type and prints the label instead of the raw bytes of the
// case.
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
  // The JSON library puts its own exception tag at the front of its messages, and that must not
  // reach the reader of the error.
  EXPECT_EQ(std::string(error.what()).find("json.exception"), std::string::npos) << error.what();
}

// Lines and columns count from 1 and point at the first character that cannot be accepted. In
// MissingColon the 2 stands at column 7, after two spaces, the quoted b and one more space. In
// Unclosed the second line has 12 characters, so the error is at 13, just past the end.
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
  // The first car also has a topSpeed, so the index shows that the repeat was found within the
  // second car.
  EXPECT_EQ(error.Field(), "cars[1].topSpeed");
  EXPECT_NE(error.Problem().find("twice"), std::string::npos);
}

// Repeats are judged per object. One set of names shared by the whole file would reject this text.
TEST(ContentFileTest, SameNameInSiblingObjectsIsNoDuplicate) {
  const char* text = R"({"a": {"x": 1}, "b": {"x": 2}, "list": [{"x": 1}, {"x": 2}]})";
  EXPECT_NO_THROW(ContentFile::Parse(text, "t.json").Read([](ContentObject& root) {
    root.AllowExtraFields();
  }));
}

TEST(ContentFileTest, TopLevelMustBeAnObject) {
  const ContentError error = ParseError("[1, 2]");
  EXPECT_EQ(error.Field(), "");
  // With no field to name, the message goes straight from the file name to the problem.
  EXPECT_STREQ(error.what(), "test.json: expected an object, found an array at the top level");
}

std::string Nested(int levels, const std::string& inside = "") {
  return std::string(static_cast<std::size_t>(levels), '[') + inside +
         std::string(static_cast<std::size_t>(levels), ']');
}

TEST(ContentFileTest, NestingUpToTheLimitReads) {
  // The outer object counts as one level, so limit - 1 arrays inside it reach the limit exactly.
  const std::string text = "{\"a\": " + Nested(ContentJsonReader::kDeepestNesting - 1, "1") + "}";
  EXPECT_NO_THROW(ContentFile::Parse(text, "t.json").Read([](ContentObject& root) {
    root.AllowExtraFields();
  }));
}

// A file of nothing but brackets once took memory in the square of its length.
TEST(ContentFileTest, NestingBeyondTheLimitNamesTheBracket) {
  struct Case {
    std::string text;
    int line;
    int column;
  };
  const int limit = ContentJsonReader::kDeepestNesting;
  // The column is that of the first bracket over the limit. In the second case seven characters
  // come before the arrays and the object already uses one level, so array number limit is the one
  // too many, at 7 + limit. In the last case the brackets and the escaped quote inside the string
  // must not count, or the error would come too early.
  const Case cases[] = {
      {Nested(limit + 1), 1, limit + 1},
      {"{\n  \"a\": " + Nested(limit + 5, "0") + "}", 2, 7 + limit},
      {Nested(100000), 1, limit + 1},
      {"{\"s\": \"[[[{{\\\"\",\n\"b\": " + Nested(limit) + "}", 2, 5 + limit},
  };
  for (const Case& c : cases) {
    const ContentError error = ParseError(c.text, "data/platform.json");
    EXPECT_EQ(error.File(), "data/platform.json");
    EXPECT_EQ(error.Line(), c.line) << error.what();
    EXPECT_EQ(error.Column(), c.column) << error.what();
    EXPECT_NE(error.Problem().find("nested too deeply"), std::string::npos) << error.what();
  }
}

// Field order has to follow the file and not the alphabet, where f10 would come before f2.
TEST(ContentFileTest, ManyFieldsInOneObjectReadInFileOrder) {
  std::string text = "{";
  for (int i = 0; i < 50000; ++i) {
    text += (i ? ",\"f" : "\"f") + std::to_string(i) + "\":" + std::to_string(i);
  }
  text += "}";
  std::vector<std::string> names;
  ContentFile::Parse(text, "t.json").Read([&](ContentObject& root) {
    root.AllowExtraFields();
    names = root.FieldNames();
    EXPECT_EQ(root.Int("f49999"), 49999);
  });
  ASSERT_EQ(names.size(), 50000u);
  EXPECT_EQ(names.front(), "f0");
  EXPECT_EQ(names[12345], "f12345");
  // Unknown ones are still reported, by the first of them.
  try {
    // Only f0 is read, which leaves 49999 unknown fields. The error must name f1, the first of
    // them in file order.
    ContentFile::Parse(text, "t.json").Read([](ContentObject& root) { root.Int("f0"); });
    ADD_FAILURE() << "unknown fields accepted";
  } catch (const ContentError& e) {
    EXPECT_EQ(e.Field(), "f1");
  }
}

TEST(ContentFileTest, TextLargerThanAnyContentFileIsRefused) {
  // The wrapping adds 9 characters to a string that is already as long as the limit. Parse must
  // therefore check the size itself, since no file is loaded here.
  const std::string text = "{\"a\": \"" + std::string(ContentFile::kLargestFile, 'x') + "\"}";
  const ContentError error = ParseError(text, "data/cars.json");
  EXPECT_EQ(error.Field(), "");
  EXPECT_NE(error.Problem().find("at most"), std::string::npos) << error.what();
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
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // path is returned.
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
  // Some systems let a folder be opened like a file, so it needs its own check that an error comes
  // out.
  EXPECT_THROW(ContentFile::Load(dir_), ContentError);
}

TEST_F(ContentFileLoadTest, HugeFileIsRefusedBeforeReading) {
  // One byte over the limit, and only spaces. Parsed, they would give a malformed JSON error, so
  // the size message shows that the check comes first.
  const auto path = Write("platform.json", std::string(ContentFile::kLargestFile + 1, ' '));
  try {
    ContentFile::Load(path);
    FAIL() << "huge file loaded";
  } catch (const ContentError& e) {
    EXPECT_EQ(e.File(), path.string());
    EXPECT_NE(e.Problem().find("at most"), std::string::npos) << e.what();
  }
}

TEST_F(ContentFileLoadTest, ErrorsFromFieldsNameTheLoadedPath) {
  const auto path = Write("tuning.json", "{\"speed\": \"fast\"}");
  try {
    // The limits passed here come back in the message as "between 0 and 400".
    ContentFile::Load(path).Read([](ContentObject& root) { root.Int("speed", {0, 400}); });
    FAIL() << "bad field accepted";
  } catch (const ContentError& e) {
    EXPECT_EQ(std::string(e.what()),
              path.string() + ": speed: expected a whole number between 0 and 400, found \"fast\"");
  }
}

}  // namespace
}  // namespace engine
