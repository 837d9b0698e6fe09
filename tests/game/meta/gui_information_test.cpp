// The awards explanations after the first won challenge and race, and the way from their OK to
// the awards screen.
#include "game/meta/gui_information.h"

#include "engine/ui/tween_alpha.h"
#include "game/core/profile_store.h"
#include "tests/game/meta/menu_screen_test.h"

using game::ProfileStore;

namespace {

// Stores wins and the keys that mark an explanation as read, opens the menu and waits for the
// panels to come up. The keys have to be written before Open. The two panels are decided apart
// from each other: Challenge1 with Info-Awards for the one, Race1Win with Info-AwardsRacing for
// the other.
class InformationTest : public meta_test::MenuScreenTest {};

TEST_F(InformationTest, EachExplanationShowsOnceAfterItsFirstWin) {
  // Wins of 2 and 3 show the racing panel just as 1 does. The fourth row shows both panels in one
  // visit, and the last only the racing one, because the other is already read.
  struct Case {
    int challenge1, race1Win, infoAwards, infoRacing;
    bool challengeShown, racingShown;
  } cases[] = {
      {0, 0, 0, 0, false, false}, {1, 0, 0, 0, true, false},  {0, 2, 0, 0, false, true},
      {1, 1, 0, 0, true, true},   {1, 1, 1, 1, false, false}, {1, 3, 1, 0, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.challenge1 << c.race1Win << c.infoAwards << c.infoRacing);
    ProfileStore::OpenInMemory();
    ProfileStore::WriteInt("Challenge1", c.challenge1);
    ProfileStore::WriteInt("Race1Win", c.race1Win);
    ProfileStore::WriteInt("Info-Awards", c.infoAwards);
    ProfileStore::WriteInt("Info-AwardsRacing", c.infoRacing);
    Open();
    // 0.2 seconds is still within the delay; the 0.5 that follow make 0.7, enough for the delay
    // and the panel's appearance.
    h.StepSeconds(0.2);
    EXPECT_TRUE(Hidden("InformationPanel")) << "a quarter second first";
    h.StepSeconds(0.5);
    EXPECT_EQ(Shown("InformationPanel"), c.challengeShown);
    EXPECT_EQ(Shown("InformationPanelRacing"), c.racingShown);
  }
}

TEST_F(InformationTest, OkStoresTheKeyAndOpensTheAwardsScreen) {
  ProfileStore::WriteInt("Challenge1", 1);
  Open();
  h.StepSeconds(0.7);
  TapAndSettle("InformationPanelOK");
  EXPECT_EQ(ProfileStore::ReadInt("Info-Awards"), 1);
  EXPECT_TRUE(Hidden("InformationPanel"));
  // The awards screen follows after the panel has closed, so it gets its own time to appear.
  h.StepSeconds(0.5);
  EXPECT_TRUE(Shown("AwardsPanel"));
}

TEST_F(InformationTest, ClosingTheRacingOneOverTheRaceBoardGoesBackTwiceFirst) {
  ProfileStore::WriteInt("Race1Win", 1);
  Open();
  auto* info = h.FindComponent<game::GUI_Information>("InformationPanel");
  int racesTab = 0;
  // Stands in the hook's place to count how often the races tab is asked for.
  info->awardsRacesButton = [&] { ++racesTab; };
  // The race board open over mode selection, as after a won race.
  h.FindComponent<engine::ui::TweenAlpha>("ModeSelection")->PlayForward();
  h.FindComponent<engine::ui::TweenAlpha>("RacingMode")->PlayForward();
  h.StepSeconds(0.7);
  ASSERT_TRUE(Shown("RacingMode"));
  ASSERT_TRUE(Shown("InformationPanelRacing"));
  Tap("InformationPanelRacingOK");
  EXPECT_EQ(ProfileStore::ReadInt("Info-AwardsRacing"), 1);
  EXPECT_TRUE(info->racing);
  // Long enough for the first step back but not for the whole way: the race board is gone and the
  // races tab not yet called. It must be called once, at the end.
  h.StepSeconds(0.3);
  EXPECT_FALSE(Shown("RacingMode")) << "the first back closed the race board";
  EXPECT_EQ(racesTab, 0);
  h.StepSeconds(0.6);
  EXPECT_TRUE(Shown("AwardsPanel"));
  EXPECT_EQ(racesTab, 1);
}

}  // namespace
