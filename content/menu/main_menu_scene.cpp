// The main menu scene: the hub, its top bar, the stage behind, and every menu screen.
//
// How a screen hangs on the hub:
//  - Its widgets and components are built by its own builder, content/menu/<screen>_builder.cpp,
//    declared in menu_screens.h and called once, below, in BuildMainMenuScene. A builder gets
//    the HubContext (the scene, the UI builder, the screens' canvas, the hub GUI_MainMenu, the
//    top bar GUI_TopBar, the router GUI_BackButton, the two wallet counters, the stage and the
//    music) and returns its MenuPanel: the panel's widget and its fade tween. ScreenPanel()
//    makes the usual full screen under the top bar.
//  - A screen is shown by playing its fade tween forward and hidden by playing it in reverse;
//    whoever opens a sub-screen sets the top bar's purchaseButtons, so the settings button
//    gives way to the back button. Small pop-ups inside a screen are shown with alpha 1 and
//    hidden with alpha 0; their builder registers them (hub.Register({widget, nullptr})) and
//    sets the router's field for them (confirmPanel, resourcesCarSelection, ...).
//  - The back-button router finds a screen by its panel object's name: the names are those of
//    its table ("CarSelectionPanel", "ModeSelection", "EnvSelection", "RacingMode",
//    "Challenges", "AwardsPanel", "DailyBonus", "SettingsPanel", "Credits", "PurchasePanel",
//    ...). kBackOrder below is the order in which it looks at them: pop-ups before the screens
//    they sit on, the hub last. A builder that needs another screen (mode selection opening the
//    challenge board) looks it up with hub.Panel(name) in a hub.AfterBuild step.
//  - The hub's own handlers (GarageButton, FreeModeButton, ...) play the tweens wired here from
//    the registered panels; a screen with handlers of its own (settings, the shop) sets the
//    top bar's and the router's hooks for them in its builder.
#include "content/menu/main_menu_scene.h"

#include "content/menu/hub_context.h"
#include "content/menu/hub_panel_builder.h"
#include "content/menu/menu_screens.h"
#include "content/menu/showroom_stage.h"
#include "content/menu/top_bar_builder.h"
#include "content/widgets/ui_builder.h"
#include "engine/core/scene.h"
#include "engine/input/focus_navigator.h"
#include "engine/platform/platform_services.h"
#include "engine/sound/audio_source.h"
#include "engine/ui/tween_alpha.h"
#include "game/frontend/gui_main_menu.h"
#include "game/frontend/gui_top_bar.h"
#include "game/frontend/share_network.h"
#include "game/meta/gui_back_button.h"
#include "game/meta/gui_controls_settings.h"

namespace content {
namespace {

using engine::GameObject;

// The text the share button hands on, with the store page after it.
constexpr const char* kShareText = "Weave through traffic at 300 km/h in Overtake: ";

// The order in which the back button looks at the panels. Credits opens over the settings
// screen, so it closes first.
// A "not enough coins" notice opens over its purchase question, which stays open behind it,
// and the notice's SHOP opens the shop over both: the shop comes before them, the notices
// before their questions, so each press closes what the player sees in front.
const char* const kBackOrder[] = {
    "WelcomePanel",      "TourIntroduction",  "NotificationPanel", "PurchasePanel",
    "ResourcesPanelCar", "ResourcesPanel",    "ConfirmPanelCar",   "ConfirmPanel",
    "QuitGamePanel",     "Credits",           "SettingsPanel",     "InformationPanel",
    "RateUsPanel",       "LeaderboardPanel",  "SelectLeaderBoard", "DailyBonus",
    "AwardsPanel",       "Challenges",        "RacingMode",        "EnvSelection",
    "ModeSelection",     "CarSelectionPanel", "MainMenu"};

// Every button of the menu clicks when pressed.
void AddMenuClicks(engine::Scene& scene, GameObject& sound) {
  auto& click = sound.AddComponent<engine::AudioSource>("menu_click", false, 0.8f);
  click.ignoreListenerPause = true;
  engine::AudioSource* clicks = &click;
  for (auto& object : scene.objects()) {
    for (auto* button : object->GetComponents<engine::ui::Button>())
      button->onPress.Add([clicks] { clicks->PlayOneShot("menu_click"); });
  }
}

void BuildScreens(HubContext& hub) {
  hub.Register(BuildHubPanel(hub));
  BuildCrossPromo(hub);
  hub.Register(BuildCarSelection(hub));
  hub.Register(BuildModeSelection(hub));
  hub.Register(BuildEnvSelection(hub));
  hub.Register(BuildRaceSelection(hub));
  hub.Register(BuildChallengeBoard(hub));
  hub.Register(BuildAwards(hub));
  hub.Register(BuildDailyBonus(hub));
  hub.Register(BuildCredits(hub));
  hub.Register(BuildInformation(hub));
  hub.Register(BuildRateUs(hub));
  hub.Register(BuildLeaderboardChoice(hub));
  hub.Register(BuildSettings(hub));
  hub.Register(BuildShop(hub));
  hub.Register(BuildQuitQuestion(hub));
  hub.Register(BuildNotifications(hub));
}

void WireHub(HubContext& hub) {
  game::GUI_MainMenu& menu = *hub.mainMenu;
  menu.thisPanel = hub.Panel("MainMenu").fade;
  menu.selectionPanel = hub.Panel("CarSelectionPanel").fade;
  menu.modeSelectionPanel = hub.Panel("ModeSelection").fade;
  menu.awardsPanel = hub.Panel("AwardsPanel").fade;
  menu.dailyBonusPanel = hub.Panel("DailyBonus").fade;
  menu.selectLeaderboardPanel = hub.Panel("SelectLeaderBoard").fade;
  menu.quitGamePanel = hub.Panel("QuitGamePanel").fade;

  game::GUI_TopBar& bar = *hub.topBar;
  bar.purchasePanel = hub.Panel("PurchasePanel").fade;
  // Screens still without handlers of their own open and close by their fades.
  if (!bar.settingsScript) {
    engine::ui::TweenAlpha* settings = hub.Panel("SettingsPanel").fade;
    bar.settingsScript = [settings] {
      if (settings) settings->PlayForward();
    };
  }
  game::GUI_BackButton& back = *hub.backButton;
  if (!back.settingsCloseButton) {
    engine::ui::TweenAlpha* settings = hub.Panel("SettingsPanel").fade;
    back.settingsCloseButton = [settings] {
      if (settings) settings->PlayReverse();
    };
  }
  back.dailybonusPanel = hub.Panel("DailyBonus").fade;
  back.modeSelection = hub.Panel("ModeSelection").fade;
  back.envSelection = hub.Panel("EnvSelection").fade;
  back.mainPanel = hub.Panel("MainMenu").fade;
  back.creditsPanel = hub.Panel("Credits").fade;
  back.selectLeaderboard = hub.Panel("SelectLeaderBoard").fade;
  back.racingmodePanel = hub.Panel("RacingMode").fade;
  back.challengesPanel = hub.Panel("Challenges").fade;
  back.quitGamePanel = hub.Panel("QuitGamePanel").fade;
  back.awardsPanel = hub.Panel("AwardsPanel").fade;
  back.carSelectionPanel = hub.Panel("CarSelectionPanel").fade;
  back.purchasePanelTween = hub.Panel("PurchasePanel").fade;
  for (const char* name : kBackOrder) {
    if (engine::ui::Widget* w = hub.Panel(name).panel) back.panels.push_back(w);
  }
}

}  // namespace

void BuildMainMenuScene(engine::Scene& scene) {
  ShowroomStage stage = BuildShowroomStage(scene);

  GameObject& sound = scene.CreateObject("MenuMusic");
  auto& menuMusic = sound.AddComponent<engine::AudioSource>("music_menu", true, 0.55f);
  menuMusic.playOnAwake = true;
  auto& garageMusic = sound.AddComponent<engine::AudioSource>("music_drive", true, 0.4f);

  ui::UiBuilder ui(scene);
  GameObject& canvas = ui.Canvas("MenuCanvas");
  // Over the top bar's canvas (10), under the toasts.
  GameObject& dialogs = ui.Canvas("MenuDialogCanvas", 20);
  HubContext hub(scene, ui, canvas, dialogs);
  hub.stage = &stage;
  hub.mainMenuMusic = &menuMusic;
  hub.garageMusic = &garageMusic;

  GameObject& root = scene.CreateObject("MainMenuHub");
  auto& menu = root.AddComponent<game::GUI_MainMenu>();
  hub.mainMenu = &menu;
  menu.mainMenuMusic = &menuMusic;
  menu.garageMusic = &garageMusic;
  menu.blackCamera = stage.blackCamera;
  menu.mainCamera = stage.mainCamera;
  auto& share = root.AddComponent<game::ShareNetwork>();
  share.link = std::string(kShareText) + engine::PlatformServices::StoreDetailsAddress() +
               engine::PlatformServices::PackageIdentifier();
  menu.shareScript = &share;

  auto& back = root.AddComponent<game::GUI_BackButton>();
  hub.backButton = &back;
  back.mainMenuMusic = &menuMusic;
  back.garageMusic = &garageMusic;
  back.blackCamera = stage.blackCamera;
  back.mainCamera = stage.mainCamera;

  BuildTopBar(hub);
  menu.topBarScript = hub.topBar;
  back.topBarScript = hub.topBar;
  hub.topBar->backButtonScript = &back;
  hub.topBar->mainCamera = stage.mainCamera;

  BuildScreens(hub);
  BuildMenuTutorials(hub);
  WireHub(hub);
  hub.RunAfterBuild();

  auto& keys = root.AddComponent<engine::input::FocusNavigator>();
  // Enter with nothing focused: a notice's OK, the quit question's NO (a slip of the key must
  // not close the game), the gift's close, else PLAY. A purchase is never confirmed by it.
  keys.defaultControls = {"NotificationOkButton", "DailyBonusNoticeOK",  "ResourcesOkButton",
                          "ExitGameNoButton",     "FreeGiftCloseButton", "PlayButton"};
  // The controls page lets the menu's keys go while it waits for the key to bind.
  if (GameObject* page = scene.Find("SettingsControlsPage", true))
    if (auto* controls = page->GetComponent<game::GUI_ControlsSettings>())
      controls->navigator = &keys;
  AddMenuClicks(scene, sound);
}

}  // namespace content
