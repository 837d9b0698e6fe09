#pragma once
// Tells the player, on screen, what became of their progress: that a damaged save was mended
// (once, with how much of it came back), that saving fails right now (for as long as it does;
// nothing is lost while the game runs, but it would be at a crash or when the game closes),
// and that saving works again.
#include <string>

#include "engine/core/component.h"

namespace engine::ui {
class Label;
class Widget;
}  // namespace engine::ui

namespace game {

class SaveNotice : public engine::Component {
 public:
  static constexpr float kDamageSeconds = 8.0f;
  static constexpr float kRecoveredSeconds = 4.0f;
  static constexpr const char* kFailingText =
      "Saving fails right now; your progress is kept until it can be saved";
  static constexpr const char* kWorksAgainText = "Saving works again; your progress is safe";

  // Scene settings.
  engine::ui::Widget* plate = nullptr;
  engine::ui::Label* label = nullptr;

  // State.
  float remaining = 0.0f;  // real seconds a passing notice stays
  bool failing = false;    // the failing notice is up

  void Update() override;
  // What the notice says now; empty when nothing is shown.
  const std::string& text() const { return text_; }

 private:
  void Show(const std::string& text, float seconds);
  std::string text_;
};

}  // namespace game
