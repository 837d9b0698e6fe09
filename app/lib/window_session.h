#pragma once
// A session in a real window: the renderer, the screens over it, input from the window, and
// optionally a screenshot, a recording or a replay shown as it plays.
#include <ostream>

#include "app/lib/command_line.h"
#include "app/lib/session_recording.h"
#include "engine/core/engine.h"
#include "engine/input/input_system.h"
#include "engine/platform/main_loop.h"

namespace overtake {

struct WindowSessionResult {
  bool started = false;  // false: no window or GL context could be had (the reason is on err)
  int code = 0;
};

class FrameStats;
class ScriptPlayer;

// `record`, when set, receives the session's inputs (the script's too); `replay`, when set,
// drives the session.
WindowSessionResult RunInWindow(engine::Engine& engine, engine::input::InputSystem& input,
                                const CommandLine& options, engine::LoopLimits limits,
                                const std::string& firstScene, Recording* record,
                                const Recording* replay, ScriptPlayer* script, std::ostream& err,
                                FrameStats* stats = nullptr);

}  // namespace overtake
