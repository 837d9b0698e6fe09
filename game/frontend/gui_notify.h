#pragma once
// Menu-wide connection state: the connection probe of the menu notices sets noInternet when the
// device is offline, and every button that needs the network shows the no-internet notice
// instead of going on.
namespace game {

class GUI_Notify {
 public:
  static inline bool noInternet = false;
};

}  // namespace game
