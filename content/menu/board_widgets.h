#pragma once
// The pieces every board of the menu is made of: a card (number or icon, title, one-line goal,
// the reward or price with its coin icons, and its state: locked with what unlocks it, a notice,
// completed with a tick, the highlight of the one chosen), the reward of a race or challenge
// with its received stamp, and the two small pop-ups of every purchase (confirm the price, not
// enough coins).
#include <string>

#include "content/widgets/ui_builder.h"

namespace content::boards {

using engine::GameObject;
using engine::Vec2;

struct CardWidgets {
  engine::ui::Button* button = nullptr;
  GameObject* root = nullptr;
  GameObject* highlight = nullptr;  // an amber frame round the card
  engine::ui::Label* title = nullptr;
  engine::ui::Label* goal = nullptr;
  GameObject* number = nullptr;  // the big number or icon in the corner
  GameObject* lock = nullptr;    // a veil with the lock and what lifts it
  engine::ui::Label* lockText = nullptr;
  GameObject* tick = nullptr;    // completed
  GameObject* notice = nullptr;  // something can be done here now
  GameObject* coins = nullptr;   // the price or reward row
  engine::ui::Label* gold = nullptr;
  engine::ui::Label* silver = nullptr;
};

struct CardLook {
  std::string numberText;  // shown in the corner unless icon is set
  engine::ui::Icon icon = engine::ui::Icon::None;
  std::string title;
  std::string goal;
  bool coins = true;
};

CardWidgets Card(ui::UiBuilder& ui, const std::string& name, GameObject& parent, Vec2 at, Vec2 size,
                 const CardLook& look);

// A board's number in two digits, as its object names and progress texts write it ("07").
std::string TwoDigits(int n);

// A coin icon and its amount.
engine::ui::Label& CoinAmount(ui::UiBuilder& ui, const std::string& name, GameObject& parent,
                              Vec2 anchor, Vec2 at, bool gold, float fontSize);

struct ConfirmPopup {
  engine::ui::Widget* panel = nullptr;
  engine::ui::Label* gold = nullptr;
  engine::ui::Label* silver = nullptr;
  engine::ui::Button* confirm = nullptr;
  engine::ui::Button* cancel = nullptr;
};
ConfirmPopup Confirm(ui::UiBuilder& ui, const std::string& name, GameObject& parent,
                     const std::string& question);

struct ResourcesPopup {
  engine::ui::Widget* panel = nullptr;
  engine::ui::Button* ok = nullptr;
  engine::ui::Button* cancel = nullptr;
};
ResourcesPopup NotEnoughCoins(ui::UiBuilder& ui, const std::string& name, GameObject& parent);

struct RewardDetails {
  engine::ui::Label* gold = nullptr;
  engine::ui::Label* silver = nullptr;
  GameObject* stamp = nullptr;
};
// "REWARD" with its two amounts at `y` below the top of `parent`, and the received stamp.
RewardDetails Rewards(ui::UiBuilder& ui, const std::string& name, GameObject& parent, float y);

}  // namespace content::boards
