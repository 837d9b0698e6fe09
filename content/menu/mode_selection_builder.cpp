#include <string>

#include "content/menu/menu_screens.h"
#include "content/widgets/ui_style.h"
#include "engine/core/component.h"
#include "engine/ui/tween_alpha.h"
#include "game/core/profile_store.h"

namespace content {
namespace {

// Until mode selection has its own rules: a won race or a completed challenge goes on to its
// board, and the flag that asked for it is spent.
class NextBoardOpener : public engine::Component {
 public:
  engine::ui::TweenAlpha *modeSelection = nullptr, *racing = nullptr, *challenges = nullptr;
  void Start() override {
    auto open = [this](const char* flag, engine::ui::TweenAlpha* board) {
      if (game::ProfileStore::ReadInt(flag) != 1) return;
      game::ProfileStore::WriteInt(flag, 0);
      if (modeSelection) modeSelection->PlayReverse();
      if (board) board->PlayForward();
    };
    open("ChallengesNext", challenges);
    open("RacingNext", racing);
  }
};

struct ModeCard {
  const char* object;
  const char* caption;
  int gameMode;       // written before the highway is chosen
  const char* board;  // or the board it opens instead
};

}  // namespace

MenuPanel BuildModeSelection(HubContext& hub) {
  MenuPanel screen = ScreenPanel(hub, "ModeSelection");
  ScreenTitle(hub, screen, "SELECT MODE");
  ScreenBackButton(hub, screen);
  static const ModeCard kCards[] = {
      {"EndlessModeButton", "ENDLESS", 1, nullptr},
      {"PoliceChaseButton", "POLICE CHASE", 3, nullptr},
      {"TimeTrialButton", "TIME TRIAL", 5, nullptr},
      {"FreeDriveButton", "FREE DRIVE", 6, nullptr},
      {"RacingButton", "RACES", 4, "RacingMode"},
      {"ChallengesButton", "CHALLENGES", 2, "Challenges"},
  };
  engine::GameObject& panel = screen.panel->gameObject();
  for (int i = 0; i < 6; ++i) {
    const ModeCard& card = kCards[i];
    float x = -300.0f + 300.0f * static_cast<float>(i % 3);
    float y = 70.0f - 150.0f * static_cast<float>(i / 3);
    auto& b = hub.ui.Button(card.object, panel, {0.5f, 0.5f}, {x, y}, {270, 120}, card.caption);
    engine::ui::Button* button = &b;
    hub.AfterBuild([&hub, button, screen, card] {
      engine::ui::TweenAlpha* next = hub.Panel(card.board ? card.board : "EnvSelection").fade;
      button->onClick.Add([screen, next, card] {
        game::ProfileStore::WriteInt("GameMode", card.gameMode);
        screen.fade->PlayReverse();
        if (next) next->PlayForward();
      });
    });
  }
  auto& opener = panel.AddComponent<NextBoardOpener>();
  opener.modeSelection = screen.fade;
  hub.AfterBuild([&hub, &opener] {
    opener.racing = hub.Panel("RacingMode").fade;
    opener.challenges = hub.Panel("Challenges").fade;
  });
  return screen;
}

}  // namespace content
