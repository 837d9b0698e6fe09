/*
 * Passes the arguments, minus the program name, to RunGame and returns its exit code.
 */
#include <iostream>
#include <string>
#include <vector>

#include "app/lib/game_app.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  return overtake::RunGame(args, std::cout, std::cerr);
}
