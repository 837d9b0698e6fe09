// The back-button router: the first fully shown panel closes, one per press, by its name.
#include "game/meta/gui_back_button.h"

#include <gtest/gtest.h>

#include "content/widgets/ui_builder.h"
#include "engine/ui/tween_alpha.h"
#include "game/frontend/gui_top_bar.h"
#include "tests/support/game_scene_test.h"

namespace {

using engine::ui::TweenAlpha;
using engine::ui::Widget;

// Builds a small scene of bare fading panels and wires them to a router by hand, so that each
// panel's alpha at the start is exact.
class BackButtonTest : public testing_support::GameSceneTest {
 protected:
  void SetUp() override {
    GameSceneTest::SetUp();
    h.Load([this](engine::Scene& s) {
      content::ui::UiBuilder ui(s);
      engine::GameObject& canvas = ui.Canvas("Canvas");
      auto panel = [&](const char* name, float alpha) -> TweenAlpha& {
        Widget& w = ui.Fill(name, canvas);
        w.alpha = alpha;
        TweenAlpha& t = ui.Fade(w.gameObject(), 0.25f);
        // Puts the tween of an open panel at its shown end, in step with the widget's alpha, so
        // that closing it plays back from there.
        if (alpha == 1.0f) t.Sample(1.0f);
        return t;
      };
      TweenAlpha& awards = panel("AwardsPanel", 1.0f);
      TweenAlpha& daily = panel("DailyBonus", 1.0f);
      // Just short of fully shown: first in the router's list, yet it must be passed over.
      TweenAlpha& quit = panel("QuitGamePanel", 0.99f);
      TweenAlpha& hub = panel("MainMenu", 1.0f);
      TweenAlpha& quitHidden = panel("Unused", 0.0f);
      (void)quitHidden;
      auto& router = s.CreateObject("Router").AddComponent<game::GUI_BackButton>();
      bar = &s.CreateObject("Bar").AddComponent<game::GUI_TopBar>();
      router.topBarScript = bar;
      router.awardsPanel = &awards;
      router.dailybonusPanel = &daily;
      router.quitGamePanel = &quit;
      router.mainPanel = &hub;
      // The order is the order of the search. The quit question comes first and the hub last, so
      // the hub is reached only when no panel before it is fully shown.
      for (TweenAlpha* t : {&quit, &awards, &daily, &hub})
        router.panels.push_back(t->GetComponent<Widget>());
      // The local reference hides the member of the same name, hence the explicit this.
      this->router = &router;
    });
    h.Step();
  }
  float Alpha(const char* name) { return h.FindComponent<Widget>(name)->alpha; }
  game::GUI_BackButton* router = nullptr;
  game::GUI_TopBar* bar = nullptr;
};

TEST_F(BackButtonTest, EachPressClosesTheFirstFullyShownPanelAndSkipsOneStillFading) {
  bar->purchaseButtons = true;
  EXPECT_EQ(router->FrontPanel()->gameObject().name(), "AwardsPanel")
      << "the quit question at 0.99 is still fading in";
  router->BackButton();
  // Outlasts the 0.25 s fade, so the closed panel has reached exactly 0.
  h.StepSeconds(0.3);
  EXPECT_EQ(Alpha("AwardsPanel"), 0.0f);
  EXPECT_EQ(Alpha("DailyBonus"), 1.0f) << "one panel per press";
  // Set before the press, so closing the awards over a fully shown hub is what cleared it.
  EXPECT_FALSE(bar->purchaseButtons);
  router->BackButton();
  h.StepSeconds(0.3);
  EXPECT_EQ(Alpha("DailyBonus"), 0.0f);
  EXPECT_EQ(Alpha("MainMenu"), 1.0f);
}

TEST_F(BackButtonTest, TheHubAsksWhetherToQuitAndUnknownNamesDoNothing) {
  // One wait serves both calls: the unknown name must change nothing, and the hub's name must
  // bring the quit question from 0.99 to 1 while the hub itself stays.
  router->ClosePanel("Nothing");
  router->ClosePanel("MainMenu");
  h.StepSeconds(0.3);
  EXPECT_EQ(Alpha("QuitGamePanel"), 1.0f);
  EXPECT_EQ(Alpha("MainMenu"), 1.0f);
}

TEST_F(BackButtonTest, TheShopOverASubScreenKeepsTheBackButton) {
  auto& hub = *h.FindComponent<TweenAlpha>("MainMenu");
  hub.PlayReverse();
  // 0.1 s into a 0.25 s fade leaves the hub partly visible, no longer fully shown as it is in the
  // first test.
  h.StepSeconds(0.1);  // the hub is fading out under a sub-screen
  bar->purchaseButtons = true;
  // Called by name, since the shop is not among the router's panels here. The flag set above must
  // survive, unlike when a panel closes over the open hub.
  router->ClosePanel("PurchasePanel");
  EXPECT_TRUE(bar->purchaseButtons);
}

}  // namespace
