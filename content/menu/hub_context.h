#pragma once
// What a menu screen's builder gets from the hub and hands back to it. Each screen of the main
// menu is built by its own builder (content/menu/<screen>_builder.cpp) into the screens'
// canvas; the hub's scene builder calls them all in one place and wires what they return into
// the hub, the top bar and the back-button router.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "content/widgets/ui_builder.h"

namespace engine {
class AudioSource;
class Scene;
}  // namespace engine
namespace engine::ui {
class TweenAlpha;
class Widget;
}  // namespace engine::ui
namespace game {
class CoinsManager;
class CoinsManagerSilver;
class GUI_BackButton;
class GUI_MainMenu;
class GUI_Notify;
class GUI_TopBar;
}  // namespace game

namespace content {

struct ShowroomStage;

// The menu's layout in reference units (1280x720, scaled by the screen's height).
inline constexpr float kReferenceWidth = 1280.0f, kReferenceHeight = 720.0f;
inline constexpr float kTopBarHeight = 84.0f;
inline constexpr float kScreenMargin = 16.0f;
// Every panel's fade, the same everywhere.
inline constexpr float kFadeSeconds = 0.25f;

// One panel of the menu: its widget (whose object's name is the name the back-button router
// knows it by) and the fade tween that shows (forward) and hides (reverse) it. Small pop-ups
// have no tween: they are shown with alpha 1 and hidden with alpha 0.
struct MenuPanel {
  engine::ui::Widget* panel = nullptr;
  engine::ui::TweenAlpha* fade = nullptr;
};

// Lives while the menu scene is being built: handlers keep what they need from it, never the
// context itself.
class HubContext {
 public:
  HubContext(engine::Scene& scene, ui::UiBuilder& ui, engine::GameObject& canvas,
             engine::GameObject& dialogs)
      : scene(scene), ui(ui), canvas(canvas), dialogs(dialogs) {}

  engine::Scene& scene;
  ui::UiBuilder& ui;
  // Screens are built under this canvas; the top bar's canvas lies over it.
  engine::GameObject& canvas;
  // The dialogs over the hub (questions, notices) are built under this one, over the top bar,
  // so a dialog shown holds all of the screen, the bar included.
  engine::GameObject& dialogs;
  game::GUI_MainMenu* mainMenu = nullptr;
  game::GUI_TopBar* topBar = nullptr;
  game::GUI_BackButton* backButton = nullptr;
  // The notification centre (built with the notification panel).
  game::GUI_Notify* notify = nullptr;
  game::CoinsManager* gold = nullptr;
  game::CoinsManagerSilver* silver = nullptr;
  ShowroomStage* stage = nullptr;
  engine::AudioSource *mainMenuMusic = nullptr, *garageMusic = nullptr;

  // Makes a panel known by its object's name (for the router and the other screens).
  void Register(MenuPanel panel);
  // A panel registered so far, or an empty one.
  MenuPanel Panel(const std::string& name) const;
  // Runs once every screen is built: for links between screens built in any order.
  void AfterBuild(std::function<void()> step) { afterBuild_.push_back(std::move(step)); }
  void RunAfterBuild();

 private:
  std::map<std::string, MenuPanel> panels_;
  std::vector<std::function<void()>> afterBuild_;
};

// A dialog over the hub: its plate on the dialogs' canvas, modal, hidden at first, with its
// fade tween, registered.
MenuPanel DialogPlate(HubContext& hub, const std::string& name, engine::Vec2 size,
                      engine::Vec4 colour, int depth);
// A full screen of the menu below the top bar, hidden at first, with its fade tween.
MenuPanel ScreenPanel(HubContext& hub, const std::string& name);
// A block of a screen whose middle lies where the screen's does at the reference size, held by
// the screen's top: what is placed from its middle hangs under the title at every UI scale
// (a smaller one leaves the room it frees at the screen's foot, not between title and content).
engine::GameObject& ScreenBody(HubContext& hub, const MenuPanel& screen, const std::string& name);
// A screen's heading at its top-left.
void ScreenTitle(HubContext& hub, const MenuPanel& screen, const std::string& title);
// A "BACK" button at the screen's bottom-left that closes it through the back-button router.
void ScreenBackButton(HubContext& hub, const MenuPanel& screen);
// A screen whose content is still to come: its title, a line on what it will hold, a way back.
MenuPanel PlaceholderScreen(HubContext& hub, const std::string& name, const std::string& title,
                            const std::string& line);

}  // namespace content
