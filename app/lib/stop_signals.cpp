/*
 * Notes the latest SIGTERM or SIGINT in a flag that the caller polls.
 */
#include "app/lib/stop_signals.h"

namespace overtake {
namespace {

volatile std::sig_atomic_t g_received = 0;

void OnStopSignal(int signal) { g_received = signal; }

}  // namespace

StopSignals::StopSignals() {
  // Cleared before the handlers go in, so a signal arriving right after is not wiped.
  g_received = 0;
  struct sigaction action {};
  action.sa_handler = OnStopSignal;
  sigemptyset(&action.sa_mask);
  sigaction(SIGTERM, &action, &previousTerm_);
  sigaction(SIGINT, &action, &previousInt_);
}

StopSignals::~StopSignals() {
  sigaction(SIGTERM, &previousTerm_, nullptr);
  sigaction(SIGINT, &previousInt_, nullptr);
}

int StopSignals::Received() { return g_received; }

}  // namespace overtake
