#pragma once
// The process-wide state of the menus that must outlive a scene change, unlike the run's
// (RunState): the run reset never touches it. Grouped by the component that writes it; all of
// it is false or 0 at process start, and ResetMenu() puts it back so (tests).
namespace game {

struct MenuState {
  // LoadingScript: the build index the loading screen loads next; 0 at process start.
  int leveltoload = 0;

  // GUI_Notify, the menu's notification centre: the last connection test failed (buttons that
  // need the network show the no-internet notice instead); the version notice, the no-internet
  // notice and the returning-player notice have been shown in this process.
  struct Notify {
    bool noInternet = false;
    bool check = false;
    bool checkOnce = false;
    bool onceCheck = false;
  } notify;

  // GUI_TopBar: the 3D camera was hidden for the shop panel and comes back when it closes.
  struct TopBar {
    bool mainCameraCheck = false;
  } topBar;

  // FirstStartScene: the first-run menu guide is to show at the next menu start.
  struct FirstStart {
    bool showTutorial = false;
  } firstStart;

  // GUI_FirstTimePanel: the first-launch continue was pressed in this process (never cleared);
  // the menu's welcome panel has been shown.
  struct FirstTimePanel {
    bool firstTimeCheck = false;
    bool welcomeShown = false;
  } firstTimePanel;
};

MenuState& TheMenu();
void ResetMenu();

}  // namespace game
