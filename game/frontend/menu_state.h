#pragma once
// The process-wide state of the menus that must outlive a scene change, unlike the run's
// (RunState): the run reset never touches it.
namespace game {

struct MenuState {
  // LoadingScript: the build index the loading screen loads next; 0 at process start.
  int leveltoload = 0;
};

MenuState& TheMenu();

}  // namespace game
