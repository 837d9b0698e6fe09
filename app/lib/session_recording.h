#pragma once
// A recorded drive: the build's version, the seed, the options that shaped the run, the
// profile it started from, the wall clock, every frame's duration and every input and app
// event with the frame it arrived before. Played back, it reaches the same end state.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/input/input_event.h"
#include "engine/platform/platform_backend.h"

namespace engine::input {
class InputSystem;
}

namespace overtake {

struct RecordedEvent {
  // Input: a device event; Focus, Pause: app switches; Press, Release, Tap: an on-screen control
  // pressed by name (a scripted session).
  enum class Kind { Input, Focus, Pause, Press, Release, Tap };
  long frame = 0;  // delivered before this frame runs
  Kind kind = Kind::Input;
  engine::input::InputEvent input;
  bool flag = false;    // focus gained / paused
  std::string control;  // Press, Release, Tap: the control's object name
  // Played during the frame's update (a scripted session) rather than before the frame.
  bool duringFrame = false;
};

struct Recording {
  std::string version;
  uint64_t seed = 0;
  std::vector<std::string> args;     // the command-line options that shape the run
  std::vector<std::string> profile;  // the starting profile as KEY=type:value lines
  int64_t clockSeconds = 0;          // the wall clock at the start (civil seconds)
  std::vector<float> frameDeltas;    // frame n lasted frameDeltas[n - 1]
  std::vector<RecordedEvent> events;

  bool Save(const std::string& path, std::string& error) const;
  static std::optional<Recording> Load(const std::string& path, std::string& error);
  // The same from text already in memory; `name` stands for the file in messages.
  static std::optional<Recording> Parse(const std::string& text, const std::string& name,
                                        std::string& error);
};

// The virtual pointer that presses a control by name.
int ReplaySource(const std::string& control);

// Moves the pinned wall clock on by frame durations, whole seconds at a time.
class PinnedClockStepper {
 public:
  void Step(float seconds);

 private:
  double carry_ = 0.0;
};

// Records a live session: frame durations from the backend it wraps, events from the app.
class RecordingBackend : public engine::PlatformBackend {
 public:
  RecordingBackend(engine::PlatformBackend& inner, Recording& recording);
  void PumpEvents(engine::Engine& engine) override;
  float FrameDelta() override;
  void Present() override { inner_.Present(); }

  void OnInput(const engine::input::InputEvent& e);
  void OnFocus(bool hasFocus);
  void OnPause(bool paused);
  // Something a script did during the current frame.
  void OnScripted(RecordedEvent event);

 private:
  long NextFrame() const;
  engine::PlatformBackend& inner_;
  Recording& recording_;
  PinnedClockStepper clock_;
};

// Plays a recording back: its frame durations and its events at their frames; the game quits
// after the last recorded frame. A window (if given) only shows the frames.
class ReplayBackend : public engine::PlatformBackend, public engine::EngineSystem {
 public:
  ReplayBackend(const Recording& recording, engine::input::InputSystem& input,
                engine::PlatformBackend* display = nullptr);
  void PumpEvents(engine::Engine& engine) override;
  float FrameDelta() override;
  void Present() override;
  // Events that were played during a frame's update are played at the same point again.
  void BeforeUpdate() override;

 private:
  void Deliver(engine::Engine& engine, const RecordedEvent& e);
  const Recording& recording_;
  engine::input::InputSystem& input_;
  engine::PlatformBackend* display_;
  size_t nextEvent_ = 0;
  size_t nextDuring_ = 0;
  PinnedClockStepper clock_;
};

}  // namespace overtake
