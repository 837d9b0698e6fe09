#pragma once
// The network library (and the TLS library under it) is set up once for the process. Whoever
// keeps requests running until exit calls it first, so the library's own exit clean-up runs
// after theirs.
namespace engine::net {

void InitNetLibrary();

}  // namespace engine::net
