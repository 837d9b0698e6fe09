/*
 * Checks the label that counts up to its number on the results screen. The component keeps the
 * label's built text as the target; GetNumber or GetNumber02 sets the starting value, and Count
 * then runs the animation until it switches itself off.
 */
#include "game/results/count_animation.h"

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/platform/culture.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "tests/support/scene_harness.h"

namespace {

class CountAnimationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The text "1,234" has a group separator, so the culture is fixed before the number is read.
    engine::Culture::SetCurrent("en-US");
    h.Load([&](engine::Scene& s) {
      auto& o = s.CreateObject("Bonus");
      o.AddComponent<engine::ui::Widget>();
      label = &o.AddComponent<engine::ui::Label>();
      label->text = "1,234";
      count = &o.AddComponent<game::CountAnimation>();
    });
    h.Step();
  }
  // The time scale is global; left at zero it would pause the tests that follow.
  void TearDown() override { engine::Time::timeScale = 1.0f; }
  testing_support::SceneHarness h{0.02f};
  engine::ui::Label* label = nullptr;
  game::CountAnimation* count = nullptr;
};

TEST_F(CountAnimationTest, CountsUpAt1500ASecondOfRealTimeAndEndsOnTheValue) {
  EXPECT_EQ(count->originalText, "1,234");
  count->GetNumber();
  EXPECT_EQ(label->text, "0");
  EXPECT_FLOAT_EQ(count->originalValue, 1234.0f);
  count->Count();
  engine::Time::timeScale = 0.0f;  // the game under the results is paused
  h.Step(10);                      // 0.2 s
  EXPECT_EQ(label->text, "300");
  h.Step(20);
  EXPECT_EQ(label->text, "900");
  EXPECT_FALSE(count->endedAnimation);
  // One second at 1500 would reach 1500, so the count has to stop at 1234. The final text has no
  // separator.
  h.Step(20);
  EXPECT_EQ(label->text, "1234");
  EXPECT_TRUE(count->endedAnimation);
  EXPECT_FALSE(count->enabled());
}

TEST_F(CountAnimationTest, TheSecondFormTakesItsStartOnlyWhenAllowed) {
  count->GetNumber02(400.0f);
  EXPECT_EQ(label->text, "1,234") << "check is not set";
  count->check = true;
  count->GetNumber02(400.0f);
  EXPECT_EQ(label->text, "400");
  EXPECT_FLOAT_EQ(count->originalValue, 1234.0f);
  count->Count();
  // 400 + 0.2 s × 1500 = 700.
  h.Step(10);
  EXPECT_EQ(label->text, "700");
}

}  // namespace
