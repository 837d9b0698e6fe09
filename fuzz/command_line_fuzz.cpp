// The command line: the input is the arguments separated by NUL bytes. Every line is either
// understood or refused with a message; nothing crashes or throws.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/lib/command_line.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> args(1);
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == 0) {
      args.emplace_back();
    } else {
      args.back() += static_cast<char>(data[i]);
    }
  }
  const overtake::CommandLineResult result = overtake::ParseCommandLine(args);
  if (result.error.empty()) {
    const overtake::CommandLine& o = result.options;
    if (o.mode && (*o.mode < 1 || *o.mode > 6)) std::abort();
    if (!(o.frameTime > 0.0f && o.frameTime <= 1.0f)) std::abort();
  }
  return 0;
}
