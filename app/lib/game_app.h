#pragma once
// The whole program behind main(): reads the command line, sets the process up, opens the
// first scene and runs the loop.
#include <ostream>
#include <string>
#include <vector>

namespace overtake {

// Returns the process exit code: 0 on a normal end, 2 for a bad command line, 1 when the game
// could not start (an unreadable content file, a profile that cannot be saved).
int RunGame(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace overtake
