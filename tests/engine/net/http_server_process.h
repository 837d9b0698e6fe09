/*
 * Runs a Python web server as a child process and talks to it over two pipes. Start spawns it and
 * blocks until it prints one JSON line, which fills port and caFile; Address builds its result
 * from that port. The parent holds the write end of the child's input open for as long as the
 * object lives, and the destructor closes it before waiting for the child to end.
 */
#pragma once
// Starts the loopback web server of http_test_server.py for a test and stops it afterwards.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace net_test {

class HttpServerProcess {
 public:
  // Starts the server with its certificates in `folder` and the script's options (--status N,
  // --tls, --untrusted); false (with `error` set) when it did not come up.
  bool Start(const std::filesystem::path& folder, const std::vector<std::string>& options,
             std::string& error) {
    const std::string script =
        std::string(OVERTAKE_DATA_DIR) + "/../tests/engine/net/http_test_server.py";
    int toChild[2], fromChild[2];
    if (pipe(toChild) != 0 || pipe(fromChild) != 0) return error = "pipe", false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toChild[0], 0);
    posix_spawn_file_actions_adddup2(&actions, fromChild[1], 1);
    // The child must not keep its own copy of the write end, or its input would not reach end of
    // file when the parent closes stdin_.
    posix_spawn_file_actions_addclose(&actions, toChild[1]);
    posix_spawn_file_actions_addclose(&actions, fromChild[0]);
    std::vector<std::string> args = {"/usr/bin/python3", script, folder.string()};
    args.insert(args.end(), options.begin(), options.end());
    std::vector<char*> argv;
    // These pointers lead into the strings of args, so args must not change until the spawn is
    // done.
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    int rc = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(toChild[0]);
    // With this copy left open, fgets would see no end of file if the child died without printing
    // a line.
    close(fromChild[1]);
    stdin_ = toChild[1];
    if (rc != 0) {
      close(fromChild[0]);
      return error = "cannot start /usr/bin/python3", false;
    }
    FILE* out = fdopen(fromChild[0], "r");
    char line[4096];
    bool got = fgets(line, sizeof line, out) != nullptr;
    fclose(out);
    if (!got) return error = "the test web server did not start", false;
    // With exceptions off, text that is not JSON gives a discarded value, which the is_object
    // check turns into an error.
    auto ready = nlohmann::json::parse(line, nullptr, false);
    if (!ready.is_object()) return error = std::string("unexpected: ") + line, false;
    port = ready["port"].get<int>();
    caFile = ready["ca"].get<std::string>();
    return true;
  }

  ~HttpServerProcess() {
    if (stdin_ >= 0) close(stdin_);
    if (pid_ > 0) {
      int status = 0;
      // Polls for at most 100 × 50 ms = 5 s. Once the loop has reaped the child, the next waitpid
      // gives -1 and not 0, so the kill is skipped.
      for (int i = 0; i < 100 && waitpid(pid_, &status, WNOHANG) == 0; ++i) usleep(50000);
      if (waitpid(pid_, &status, WNOHANG) == 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, &status, 0);
      }
    }
  }

  std::string Address(const char* scheme = "http") const {
    return std::string(scheme) + "://127.0.0.1:" + std::to_string(port) + "/";
  }

  int port = 0;
  std::string caFile;

 private:
  pid_t pid_ = -1;
  int stdin_ = -1;
};

}  // namespace net_test
