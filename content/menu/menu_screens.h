#pragma once
// The builders of the main menu's screens, one file each. Every builder makes its screen's
// widgets and components under the hub's screens canvas and returns its panel; the object name
// of the panel is the name the back-button router closes it by.
#include "content/menu/hub_context.h"

namespace content {

// Garage: browse, buy and select cars ("CarSelectionPanel").
MenuPanel BuildCarSelection(HubContext& hub);
// Mode selection ("ModeSelection") and the screens it leads to: environment selection
// ("EnvSelection"), race selection ("RacingMode") and the challenge board ("Challenges").
MenuPanel BuildModeSelection(HubContext& hub);
MenuPanel BuildEnvSelection(HubContext& hub);
MenuPanel BuildRaceSelection(HubContext& hub);
MenuPanel BuildChallengeBoard(HubContext& hub);
// Awards ("AwardsPanel") and the daily bonus with the lucky wheel ("DailyBonus").
MenuPanel BuildAwards(HubContext& hub);
MenuPanel BuildDailyBonus(HubContext& hub);
// Settings ("SettingsPanel"), the rate-us panel ("RateUsPanel"), credits ("Credits") and the
// awards explanations ("InformationPanel").
MenuPanel BuildSettings(HubContext& hub);
MenuPanel BuildRateUs(HubContext& hub);
MenuPanel BuildCredits(HubContext& hub);
MenuPanel BuildInformation(HubContext& hub);
// The shop with its coins, fuel and free-coins tabs ("PurchasePanel").
MenuPanel BuildShop(HubContext& hub);
// The hub's cross-promotion mini banner, inside the hub ("MainMenu").
void BuildCrossPromo(HubContext& hub);
// The leaderboard choice ("SelectLeaderBoard"), the quit question ("QuitGamePanel") and the
// shared notification panel ("NotificationPanel").
MenuPanel BuildLeaderboardChoice(HubContext& hub);
MenuPanel BuildQuitQuestion(HubContext& hub);
MenuPanel BuildNotifications(HubContext& hub);
// The guides for a new player over the built screens: the welcome panel ("WelcomePanel"), the
// first-run guide, the tour behind the hub's TOUR button ("TourIntroduction") and the
// showroom's wallpaper.
void BuildMenuTutorials(HubContext& hub);

}  // namespace content
