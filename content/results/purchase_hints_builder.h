#pragma once
// The purchase hints over the results screen: a car now affordable, a mode now affordable and
// the race lost, each a card with its way on (the garage, mode selection) and OK. The results
// screen shows them after the pay; the watched car and mode come from data/notices.json.
#include "engine/core/scene.h"

namespace game {
class GUI_GameOver;
class GUI_Notifications;
}  // namespace game

namespace content {

game::GUI_Notifications& BuildPurchaseHints(engine::Scene& scene, engine::GameObject& canvas,
                                            game::GUI_GameOver& results);

}  // namespace content
