#pragma once
// A field the player types into. A click or a tap gives it the keyboard; typed text goes in at
// the end, Backspace takes the last character away, Enter ends a one-line field, Escape or a
// click elsewhere lets the keyboard go. While it is empty and not typed into, its label shows
// the placeholder. The text is capped at `maxLength` characters (code points), so nothing can
// paste a book into it. Only one field has the keyboard at a time.
#include <string>
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/ui/selectable.h"

namespace engine::ui {

class Label;

class TextInput : public Selectable {
 public:
  Ref<Label> label;
  std::string placeholder;
  size_t maxLength = 500;
  bool multiLine = false;
  Vec4 textColor{0.96f, 0.97f, 1.0f, 1.0f};
  Vec4 placeholderColor{0.62f, 0.66f, 0.74f, 1.0f};
  Signal<> onChanged;
  Signal<> onSubmit;

  const std::string& text() const { return text_; }
  // Capped like typed text; shows at once.
  void SetText(std::string_view text);
  // Back to empty, showing the placeholder.
  void Clear() { SetText({}); }

  bool focused() const { return focused_.get() == this; }
  void Focus();
  void Blur();
  static TextInput* focusedInput() { return focused_.get(); }

  // The platform's typed text (UTF-8) and editing keys ("backspace", "return", "escape") go to
  // the field with the keyboard. Return whether a field took them.
  static bool TypeText(std::string_view utf8);
  static bool PressEditKey(std::string_view key);
  // Lets the keyboard go (scene changes).
  static void BlurAll();

  void Awake() override { Refresh(); }
  void Update() override;
  void OnDisable() override;

 protected:
  void OnClicked() override { Focus(); }

 private:
  void Append(std::string_view utf8);
  void Backspace();
  void Refresh();

  std::string text_;
  float blink_ = 0.0f;
  static inline Ref<TextInput> focused_;
};

}  // namespace engine::ui
