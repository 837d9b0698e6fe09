/*
 * Edits UTF-8 text at its end for the one field that holds the keyboard. Static entry points pass
 * typed text and keys to the field in focused_; new text is filtered and capped before it joins
 * text_, and changes of text, focus or caret phase end in Refresh, which rewrites the label.
 */
#include "engine/ui/text_input.h"

#include "engine/core/time.h"
#include "engine/ui/label.h"

namespace engine::ui {
namespace {

// Reads the byte count from the lead byte; 0 marks a byte that cannot start a character, such as a
// continuation byte.
size_t SequenceLength(unsigned char lead) {
  return lead < 0x80           ? 1
         : (lead >> 5) == 0x6  ? 2
         : (lead >> 4) == 0xe  ? 3
         : (lead >> 3) == 0x1e ? 4
                               : 0;
}

// The text's complete, valid UTF-8 characters that are not control characters (a line feed
// stays in a multi-line field), at most `room` of them.
std::string CleanTyped(std::string_view in, bool multiLine, size_t room) {
  std::string out;
  size_t count = 0;
  for (size_t i = 0; i < in.size() && count < room;) {
    unsigned char c = static_cast<unsigned char>(in[i]);
    size_t n = SequenceLength(c);
    bool valid = n > 0 && i + n <= in.size();
    for (size_t k = 1; valid && k < n; ++k)
      valid = (static_cast<unsigned char>(in[i + k]) & 0xc0) == 0x80;
    if (!valid) {
      // Skips one byte, not n, so a good character after a broken one survives: in e2 82 61 the
      // first two bytes are dropped and the 61 is kept.
      ++i;
      continue;
    }
    bool control = n == 1 && (c < 0x20 || c == 0x7f);
    if (!control || (multiLine && c == '\n')) {
      out.append(in.substr(i, n));
      ++count;
    }
    i += n;
  }
  return out;
}

size_t CodePoints(std::string_view s) {
  size_t n = 0;
  for (unsigned char c : s) n += (c & 0xc0) != 0x80;
  return n;
}

}  // namespace

void TextInput::SetText(std::string_view text) {
  text_ = CleanTyped(text, multiLine, maxLength);
  Refresh();
  onChanged.Invoke();
}

void TextInput::Append(std::string_view utf8) {
  size_t have = CodePoints(text_);
  if (have >= maxLength) return;
  // With 498 of 500 characters used, two more get in and the rest is dropped.
  std::string add = CleanTyped(utf8, multiLine, maxLength - have);
  if (add.empty()) return;
  text_ += add;
  blink_ = 0.0f;
  Refresh();
  onChanged.Invoke();
}

void TextInput::Backspace() {
  if (text_.empty()) return;
  // Steps back over continuation bytes to the lead byte, so a whole character goes and not just
  // its last byte.
  size_t i = text_.size() - 1;
  while (i > 0 && (static_cast<unsigned char>(text_[i]) & 0xc0) == 0x80) --i;
  text_.erase(i);
  blink_ = 0.0f;
  Refresh();
  onChanged.Invoke();
}

void TextInput::Focus() {
  if (!interactable) return;
  // The old field must blur while focused_ still points to it, because Blur does nothing for a
  // field without the keyboard.
  if (TextInput* other = focused_.get(); other && other != this) other->Blur();
  focused_ = this;
  blink_ = 0.0f;
  Refresh();
}

void TextInput::Blur() {
  if (focused_.get() != this) return;
  // Cleared before Refresh, which asks focused() whether to show the caret or the placeholder.
  focused_ = nullptr;
  Refresh();
}

void TextInput::BlurAll() {
  if (TextInput* f = focused_.get()) f->Blur();
}

bool TextInput::TypeText(std::string_view utf8) {
  TextInput* f = focused_.get();
  if (!f || !f->isActiveAndEnabled()) return false;
  f->Append(utf8);
  return true;
}

bool TextInput::PressEditKey(std::string_view key) {
  TextInput* f = focused_.get();
  if (!f || !f->isActiveAndEnabled()) return false;
  if (key == "backspace") {
    f->Backspace();
  } else if (key == "return" || key == "enter" || key == "keypad enter") {
    if (f->multiLine) {
      f->Append("\n");
    } else {
      // Blurs first, so onSubmit handlers find the keyboard free and can focus another field.
      f->Blur();
      f->onSubmit.Invoke();
    }
  } else if (key == "escape") {
    f->Blur();
  }
  return true;  // every key belongs to the field while it has the keyboard
}

void TextInput::OnDisable() {
  Blur();
  Selectable::OnDisable();
}

void TextInput::Update() {
  if (!focused()) return;
  bool before = blink_ < 0.5f;
  blink_ += Time::unscaledDeltaTime;
  if (blink_ >= 1.0f) blink_ -= 1.0f;
  // The label is rewritten when the caret turns on or off, not on each frame.
  if ((blink_ < 0.5f) != before) Refresh();
}

void TextInput::Refresh() {
  Label* l = label.get();
  if (!l) return;
  if (text_.empty() && !focused()) {
    l->text = placeholder;
    l->color = placeholderColor;
    return;
  }
  l->color = textColor;
  // The caret blinks at the end while the field has the keyboard.
  l->text = text_ + (focused() && blink_ < 0.5f ? "|" : "");
}

}  // namespace engine::ui
