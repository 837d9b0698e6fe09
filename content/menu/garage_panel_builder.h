#pragma once
// The garage screen's widgets over the showroom: the car's name block, the rating bars, the
// buy/select button with each locked car's price tag, the arrows, the tabs with their sliding
// panels (upgrades, paint, rims, ride height and camber), the purchase confirmation, the
// not-enough-coins panel, the error pop-up and the touch pad that orbits the camera. Wires
// every button to GUI_CarSelection.
#include "content/menu/garage_showroom.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace game {
class GUI_CarSelection;
class WalletCounter;
}  // namespace game

namespace content {

struct GarageWallets {
  game::WalletCounter* gold = nullptr;
  game::WalletCounter* silver = nullptr;
};

// Builds the screen into `root` (a widget filling the screen, which the caller names and
// fades) and puts the GUI_CarSelection on it. `topInset` keeps the name block clear of a bar
// along the screen's top.
game::GUI_CarSelection& BuildGaragePanel(engine::Scene& scene, engine::GameObject& root,
                                         const Showroom& showroom, const GarageWallets& wallets,
                                         float topInset = 0.0f);

}  // namespace content
