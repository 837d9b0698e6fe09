#include "content/menu/menu_screens.h"

namespace content {

MenuPanel BuildChallengeBoard(HubContext& hub) {
  return PlaceholderScreen(hub, "Challenges", "CHALLENGES", "Thirty set tasks with stars to earn.");
}

}  // namespace content
