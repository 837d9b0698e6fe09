// A run that makes its mode's board says so on the results, and the menu's leaderboard shows it.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/ui/event_system.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "game/core/leaderboard.h"
#include "tests/game/results/results_fixture.h"

namespace {

using engine::ui::EventSystem;

class LeaderboardResultsTest : public results_test::ResultsTest {
 protected:
  std::string Text(const char* name) {
    auto* l = h.FindComponent<engine::ui::Label>(name);
    EXPECT_NE(l, nullptr) << name;
    return l ? l->text : "";
  }
  bool Active(const char* name) {
    engine::GameObject* o = h.Find(name);
    return o && o->activeInHierarchy();
  }
  engine::ui::Rect Place(const char* name) {
    auto* w = h.FindComponent<engine::ui::Widget>(name);
    EXPECT_NE(w, nullptr) << name;
    return w ? w->screenRect() : engine::ui::Rect{};
  }
  float Alpha(const char* name) {
    auto* w = h.FindComponent<engine::ui::Widget>(name);
    return w ? w->alpha : -1.0f;
  }
};

TEST_F(LeaderboardResultsTest, ARunThatMakesTheBoardSaysSoAndTheMenuShowsIt) {
  for (float score : {5000.0f, 3000.0f})
    game::Leaderboard::Submit({1, score, 1, 1, "2026-12-20", "x"});
  StartRun(1);
  EndRun({.score = 4000.4f, .distance = 3.25f, .nearMisses = 17});
  StepToPaid();
  EXPECT_TRUE(Active("LeaderboardBadge"));
  EXPECT_EQ(Text("LeaderboardBadgeText"), "NEW BEST RUN #2");
  // It has a place of its own, off the score it is about and the panels beside the table.
  const engine::ui::Rect badge = Place("LeaderboardBadge");
  for (const char* other : {"StatsScreen", "DoubleScoreButton", "RewardBox", "CollisionImage"}) {
    const engine::ui::Rect b = Place(other);
    EXPECT_TRUE(badge.xMax() <= b.x || b.xMax() <= badge.x || badge.yMax() <= b.y ||
                b.yMax() <= badge.y)
        << "the badge overlaps " << other;
  }

  StartRun(1);  // while the board holds fewer than ten, any run takes a place
  EndRun({.score = 0.0f});
  StepToPaid();
  EXPECT_TRUE(Active("LeaderboardBadge")) << "the fourth of three";
  EXPECT_EQ(Text("LeaderboardBadgeText"), "NEW BEST RUN #4");

  h.engine().LoadSceneNow(1);
  h.StepSeconds(0.5);
  ASSERT_TRUE(EventSystem::Tap("LeaderboardButton"));
  h.StepSeconds(0.4);
  ASSERT_TRUE(EventSystem::Tap("LeaderboardXpButton"));  // the mode played last: endless
  h.StepSeconds(0.4);
  EXPECT_FLOAT_EQ(Alpha("LeaderboardPanel"), 1.0f);
  EXPECT_EQ(Text("LeaderboardRow2Score"), "4,000");
  EXPECT_EQ(Text("LeaderboardRow2Distance"), "3.25 km");
  EXPECT_EQ(Text("LeaderboardRow2NearMisses"), "17");
  EXPECT_EQ(Text("LeaderboardRow2Car"), "Aldermoor Meridian GT");
  EXPECT_EQ(Text("LeaderboardRow1Date"), "12/20/2026");
  EXPECT_TRUE(Active("LeaderboardRow4"));
  EXPECT_FALSE(Active("LeaderboardRow5"));
  EXPECT_FALSE(Active("LeaderboardEmpty"));
  // The table keeps clear of the mode tabs above it and of BACK below, and its last row is on it.
  const engine::ui::Rect table = Place("LeaderboardTable");
  for (const char* other : {"LeaderboardMode1", "LeaderboardMode6", "LeaderboardPanelBack"}) {
    const engine::ui::Rect b = Place(other);
    EXPECT_TRUE(table.xMax() <= b.x || b.xMax() <= table.x || table.yMax() <= b.y ||
                b.yMax() <= table.y)
        << "the table overlaps " << other;
  }
  const engine::ui::Rect last = Place("LeaderboardRow10");
  EXPECT_TRUE(last.y >= table.y && last.yMax() <= table.yMax()) << "the tenth row is off the table";

  ASSERT_TRUE(EventSystem::Tap("LeaderboardMode3"));
  EXPECT_FALSE(Active("LeaderboardRow1"));
  EXPECT_TRUE(Active("LeaderboardEmpty")) << "no police chase yet";
  ASSERT_TRUE(EventSystem::Tap("LeaderboardPanelBack"));
  h.StepSeconds(0.4);
  EXPECT_FLOAT_EQ(Alpha("LeaderboardPanel"), 0.0f);
}

}  // namespace
