#pragma once
// A short notice near the bottom of the screen that fades out by itself ("Copied to the
// clipboard", "Reward ads not Completed!!"). It lives across scene loads.
#include <string>

#include "engine/core/component.h"

namespace engine::ui {
class Label;
class Widget;
}  // namespace engine::ui

namespace content::ui {

class ToastOverlay : public engine::Component {
 public:
  static constexpr float kSeconds = 2.0f;
  // Shows the text, making the overlay on first use.
  static void Show(const std::string& text);
  static ToastOverlay* Instance();

  engine::ui::Widget* plate = nullptr;
  engine::ui::Label* label = nullptr;
  float remaining = 0.0f;  // real seconds the notice stays

  void Update() override;
};

}  // namespace content::ui
