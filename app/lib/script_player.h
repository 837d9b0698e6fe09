#pragma once
// Plays a session script against the running game, line by line as each comes due, through
// the same paths a player's fingers, keys and app switches take.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/lib/session_recording.h"
#include "app/lib/session_script.h"
#include "engine/core/engine.h"
#include "engine/input/input_system.h"

namespace overtake {

// Where a 'screenshot LABEL' line's picture goes: PATH with "-LABEL" before its extension
// (PATH itself for a line without a label).
std::string LabelledScreenshotPath(const std::string& path, const std::string& label);

class ScriptPlayer : public engine::EngineSystem {
 public:
  ScriptPlayer(Script script, engine::input::InputSystem& input);
  // Hands everything the script does to a recording as well.
  void SetRecorder(RecordingBackend* recorder) { recorder_ = recorder; }
  // What a 'screenshot' line does: the window takes the picture of this frame (the line's
  // label, empty when it has none, names the picture).
  void SetScreenshotTaker(std::function<void(const std::string& label)> take) {
    screenshot_ = std::move(take);
  }
  bool takesScreenshots() const;

  void BeforeUpdate() override;
  // True once every line has been played.
  bool finished() const { return next_ >= script_.lines.size(); }
  // Problems met while playing ("FILE:LINE: ..."); the run stops at the first.
  const std::vector<std::string>& errors() const { return errors_; }

 private:
  void Play(const ScriptLine& line);

  Script script_;
  engine::input::InputSystem& input_;
  size_t next_ = 0;
  RecordingBackend* recorder_ = nullptr;
  std::vector<std::string> errors_;
  std::function<void(const std::string&)> screenshot_;
};

}  // namespace overtake
