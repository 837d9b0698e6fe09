#pragma once
// SIGTERM and SIGINT ask the session to end: the main loop stops after the frame it is in, and
// the session ends as it would when the window closes (the profile saved, a temporary profile
// removed, the end line written). The previous handlers come back when this object goes.
#include <csignal>

namespace overtake {

class StopSignals {
 public:
  StopSignals();
  ~StopSignals();
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;

  // The signal that asked for the stop, or 0.
  static int Received();

 private:
  struct sigaction previousTerm_ {};
  struct sigaction previousInt_ {};
};

}  // namespace overtake
