/*
 * Checks analytics events as text and as records. ToJsonLine turns an event and a time string into
 * one line of JSON, while CustomEvent writes to the opened file and keeps the event in a static
 * list that Last searches. The list stays readable after Close, and the file is read back only
 * after it.
 */
#include "game/core/analytics.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>

namespace {

TEST(AnalyticsTest, AnEventIsOneJsonObjectWithNameTimeAndTypedParameters) {
  game::Analytics::Event event{
      "Gameover_Stats",
      {{"DistanceCovered", 2.5f}, {"Race", 3}, {"Car", std::string("Mustang \"GT\"")}}};
  std::string line = game::Analytics::ToJsonLine(event, "2026-12-23 16:05:09");
  // The file is split into events by line breaks, so none may occur inside an event.
  EXPECT_EQ(line.find('\n'), std::string::npos);
  auto json = nlohmann::json::parse(line);
  EXPECT_EQ(json["event"], "Gameover_Stats");
  EXPECT_EQ(json["time"], "2026-12-23 16:05:09");
  EXPECT_TRUE(json["params"]["DistanceCovered"].is_number_float());
  EXPECT_FLOAT_EQ(json["params"]["DistanceCovered"].get<float>(), 2.5f);
  EXPECT_TRUE(json["params"]["Race"].is_number_integer());
  EXPECT_EQ(json["params"]["Car"], "Mustang \"GT\"");
}

// JSON has no NaN, so the number becomes null. The two bytes are not valid UTF-8, on which
// nlohmann's dump throws by default, yet the event must still give a parseable line.
TEST(AnalyticsTest, NonFiniteNumbersAndBrokenTextStillMakeAValidLine) {
  game::Analytics::Event event{
      "RaceFailed",
      {{"Time", std::numeric_limits<float>::quiet_NaN()}, {"Name", std::string("\xff\xfe")}}};
  auto json = nlohmann::json::parse(game::Analytics::ToJsonLine(event, "t"));
  EXPECT_TRUE(json["params"]["Time"].is_null());
  EXPECT_TRUE(json["params"]["Name"].is_string());
}

TEST(AnalyticsTest, EventsGoToTheOpenFileAndTheRecentList) {
  auto file = std::filesystem::temp_directory_path() / "overtake_analytics_test.jsonl";
  // A file left by an interrupted run could otherwise supply the first line read below.
  std::filesystem::remove(file);
  game::Analytics::ClearRecent();
  game::Analytics::Open(file);
  game::Analytics::CustomEvent("RaceStart", {{"Race", 1}});
  game::Analytics::CustomEvent("RaceComplete", {{"Race", 1}});
  game::Analytics::Close();

  std::ifstream in(file);
  std::string first, second;
  std::getline(in, first);
  std::getline(in, second);
  EXPECT_EQ(nlohmann::json::parse(first)["event"], "RaceStart");
  EXPECT_EQ(nlohmann::json::parse(second)["event"], "RaceComplete");
  ASSERT_NE(game::Analytics::Last("RaceStart"), nullptr);
  EXPECT_EQ(std::get<int>(game::Analytics::Last("RaceStart")->params[0].second), 1);
  EXPECT_EQ(game::Analytics::Last("ChallengeFailed"), nullptr);
  std::filesystem::remove(file);
}

}  // namespace
