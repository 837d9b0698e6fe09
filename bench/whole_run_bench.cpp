// Whole runs of the real game, headless, driven by the autopilot: every mode at difficulty 0, 1
// and 2, then one ten-minute run for speed and peak memory, and the change from the menu into a
// run. Each run is its own child process (a fresh heap, its own peak memory), started through
// the same entry point as the game's command line, and reports through its --frame-stats end
// line. Prints a table per figure and one summary line. Meant to be pinned to one core
// (`taskset -c 0`), where a background thread would have to share the core with the game; the
// start-up runs set their own cores (one, then two) to compare the two.
//
//   taskset -c 0 build/release/bench/whole_run_bench [--seconds S] [--long-seconds S]
//
// "worst ms" is wall time and so counts the time another program had the core (on a shared
// machine a 4 ms scheduler slice); "worst cpu" is what the game itself spent in that frame,
// every thread of it counted, and "preempt" how often the core was taken from it.
#include <fcntl.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/lib/game_app.h"

namespace {

using Json = nlohmann::json;

// Runs the game in a child process and returns its end line; `cores` > 0 limits the child to
// that many cores, starting with the first this process may use.
std::optional<Json> RunChild(const std::vector<std::string>& args, int cores = 0) {
  int pipeFd[2];
  if (pipe(pipeFd) != 0) return std::nullopt;
  pid_t pid = fork();
  if (pid < 0) return std::nullopt;
  if (pid == 0) {
    close(pipeFd[0]);
    if (cores > 0) {
      cpu_set_t mine, wanted;
      CPU_ZERO(&wanted);
      if (sched_getaffinity(0, sizeof mine, &mine) == 0) {
        int first = 0;
        while (first < CPU_SETSIZE && !CPU_ISSET(first, &mine)) ++first;
        const int online = static_cast<int>(sysconf(_SC_NPROCESSORS_ONLN));
        for (int i = 0; i < cores; ++i) CPU_SET((first + i) % online, &wanted);
        sched_setaffinity(0, sizeof wanted, &wanted);
      }
    }
    // The game's own log lines would break up the table.
    if (int devNull = open("/dev/null", O_WRONLY); devNull >= 0) {
      dup2(devNull, STDERR_FILENO);
      dup2(devNull, STDOUT_FILENO);
    }
    std::ostringstream out, err;
    int code = overtake::RunGame(args, out, err);
    std::string text = out.str();
    if (code != 0) text = "{\"error\":" + Json(err.str()).dump() + "}\n";
    ssize_t ignored = write(pipeFd[1], text.data(), text.size());
    (void)ignored;
    close(pipeFd[1]);
    _exit(code);
  }
  close(pipeFd[1]);
  std::string text;
  char buffer[4096];
  for (ssize_t n; (n = read(pipeFd[0], buffer, sizeof buffer)) > 0;)
    text.append(buffer, static_cast<size_t>(n));
  close(pipeFd[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  Json line = Json::parse(text.substr(0, text.find('\n')), nullptr, false);
  if (line.is_discarded()) return std::nullopt;
  if (line.contains("error")) {
    std::fprintf(stderr, "run failed: %s\n", line["error"].get<std::string>().c_str());
    return std::nullopt;
  }
  return line;
}

// `toResults`: the run ends at its paid results; otherwise the autopilot plays again after
// each run until the seconds are up.
std::vector<std::string> RunArgs(int mode, int difficulty, double seconds, int seed,
                                 bool toResults = true) {
  std::vector<std::string> args = {
      "--headless", "--scene", "3", "--mode", std::to_string(mode), "--autopilot", "--seed",
      std::to_string(seed), "--seconds", std::to_string(seconds), "--frame-stats", "--set",
      "FUEL=int:10", "--set", "Difficulty=int:" + std::to_string(difficulty),
      // A practised player: the first-run lesson is behind them.
      "--set", "GameplayTutorial=int:1", "--set", "ButtonTutorial=int:1"};
  if (toResults) args.insert(args.end(), {"--until", "results"});
  if (mode == 2) args.insert(args.end(), {"--set", "ChallengeNumber=int:1"});
  if (mode == 4) args.insert(args.end(), {"--set", "RaceSelected=int:1"});
  return args;
}

const char* kModeNames[] = {"",       "endless",    "challenges", "police chase",
                            "racing", "time trial", "free"};

// The machine the figures come from: a shared one reads differently under load.
void PrintMachine() {
  cpu_set_t mine;
  CPU_ZERO(&mine);
  int usable = sched_getaffinity(0, sizeof mine, &mine) == 0 ? CPU_COUNT(&mine) : 0;
  double load[3] = {0, 0, 0};
  if (FILE* f = std::fopen("/proc/loadavg", "r")) {
    if (std::fscanf(f, "%lf %lf %lf", &load[0], &load[1], &load[2]) != 3) load[0] = -1;
    std::fclose(f);
  }
  std::printf(
      "Machine: %ld cores online, %d usable by this bench, load average %.2f %.2f %.2f; "
      "headless (no renderer), the game's own threads only\n",
      sysconf(_SC_NPROCESSORS_ONLN), usable, load[0], load[1], load[2]);
}

// Where another game's headless figure would stand beside ours: only a copy already installed
// would be looked at, and none is fetched.
std::string FindOnPath(const char* program) {
  const char* path = std::getenv("PATH");
  std::stringstream dirs(path ? path : "");
  for (std::string dir; std::getline(dirs, dir, ':');) {
    std::string candidate = (dir.empty() ? "." : dir) + "/" + program;
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return {};
}

}  // namespace

int main(int argc, char** argv) {
  double seconds = 300.0;
  double longSeconds = 600.0;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--seconds") == 0) seconds = std::atof(argv[i + 1]);
    if (std::strcmp(argv[i], "--long-seconds") == 0) longSeconds = std::atof(argv[i + 1]);
  }

  PrintMachine();
  std::printf(
      "Per-frame cost of whole runs (autopilot, each run to its own end and paid results, at most "
      "%.0f s)\n",
      seconds);
  std::printf("%-13s %4s %8s %10s %9s %9s %9s %7s %10s %8s  %s\n", "mode", "diff", "run s",
              "median ms", "p99 ms", "worst ms", "worst cpu", "preempt", "x realtime", "peak MB",
              "outcome");
  double worstMedianD2 = 0, worstFrameD2 = 0, worstFrame = 0, worstCpu = 0, slowestSpeed = 1e9;
  for (int mode = 1; mode <= 6; ++mode) {
    for (int difficulty = 0; difficulty <= 2; ++difficulty) {
      auto line = RunChild(RunArgs(mode, difficulty, seconds, 100 + mode));
      if (!line) {
        std::printf("%-13s %4d  (failed)\n", kModeNames[mode], difficulty);
        continue;
      }
      const Json& s = (*line)["frameStats"];
      std::printf("%-13s %4d %8.1f %10.3f %9.3f %9.3f %9.3f %7ld %10.0f %8.1f  %s\n",
                  kModeNames[mode], difficulty, (*line)["seconds"].get<double>(),
                  s["frameMedianMs"].get<double>(), s["frameP99Ms"].get<double>(),
                  s["frameWorstMs"].get<double>(), s["frameWorstCpuMs"].get<double>(),
                  s["preempted"].get<long>(), s["timesRealTime"].get<double>(),
                  s["peakMemoryMB"].get<double>(),
                  line->value("outcome", std::string("-")).c_str());
      worstFrame = std::max(worstFrame, s["frameWorstMs"].get<double>());
      worstCpu = std::max(worstCpu, s["frameWorstCpuMs"].get<double>());
      if (difficulty == 2) {
        worstMedianD2 = std::max(worstMedianD2, s["frameMedianMs"].get<double>());
        worstFrameD2 = std::max(worstFrameD2, s["frameWorstMs"].get<double>());
      }
      slowestSpeed = std::min(slowestSpeed, s["timesRealTime"].get<double>());
    }
  }

  std::printf(
      "\nLong run: endless, difficulty 1, %.0f simulated seconds, playing again after each crash\n",
      longSeconds);
  double longSpeed = 0, longPeak = 0;
  if (auto line = RunChild(RunArgs(1, 1, longSeconds, 7, /*toResults=*/false))) {
    const Json& s = (*line)["frameStats"];
    longSpeed = s["timesRealTime"].get<double>();
    longPeak = s["peakMemoryMB"].get<double>();
    std::printf(
        "  wall %.2f s, %.0f x real time, median frame %.4f ms, worst %.3f ms (cpu %.3f ms, "
        "preempted %ld times), peak memory %.1f MB, start-up to first frame %.1f ms\n",
        s["wallSeconds"].get<double>(), longSpeed, s["frameMedianMs"].get<double>(),
        s["frameWorstMs"].get<double>(), s["frameWorstCpuMs"].get<double>(),
        s["preempted"].get<long>(), longPeak, s["startupMs"].get<double>());
    worstFrame = std::max(worstFrame, s["frameWorstMs"].get<double>());
    worstCpu = std::max(worstCpu, s["frameWorstCpuMs"].get<double>());
  }

  if (std::string other = FindOnPath("supertuxkart"); other.empty()) {
    std::printf(
        "  SuperTuxKart: not installed, so no headless figure of it stands beside this one\n");
  } else {
    std::printf(
        "  SuperTuxKart: installed at %s; this bench does not run it (its figure is not "
        "measured here)\n",
        other.c_str());
  }

  // Start-up must not lean on a second core: the background pool has no thread on one core,
  // and a job is done by whoever first waits for it.
  std::printf("\nStart-up to the first frame on one core and on two (median of 7 runs)\n");
  double startup[2][2] = {};
  for (int scene : {1, 3}) {
    for (int cores : {1, 2}) {
      std::vector<double> times;
      for (int run = 0; run < 7; ++run) {
        auto line = RunChild({"--headless", "--scene", std::to_string(scene), "--frames", "2",
                              "--frame-stats", "--set", "GameplayTutorial=int:1"},
                             cores);
        if (line) times.push_back((*line)["frameStats"]["startupMs"].get<double>());
      }
      if (times.empty()) continue;
      std::sort(times.begin(), times.end());
      startup[scene == 3][cores - 1] = times[times.size() / 2];
    }
    std::printf("  %-9s one core %.1f ms, two cores %.1f ms\n",
                scene == 3 ? "highway" : "main menu", startup[scene == 3][0],
                startup[scene == 3][1]);
  }

  std::printf("\nMenu to run: main menu, PLAY, endless, day highway, loading screen\n");
  double sceneChange = 0;
  {
    char scriptPath[] = "/tmp/overtake-bench-XXXXXX";
    int fd = mkstemp(scriptPath);
    const char script[] =
        "at 0.5 tap PlayButton\nat 1 tap SelectEndless\nat 1.5 tap SelectEnv01\nat 1.6 tap "
        "ContinueButtonEnv\n";
    ssize_t ignored = write(fd, script, sizeof script - 1);
    (void)ignored;
    close(fd);
    auto line =
        RunChild({"--headless", "--scene", "1", "--script", scriptPath, "--until", "scene:3",
                  "--seconds", "30", "--frame-stats", "--set", "GameplayTutorial=int:1"});
    unlink(scriptPath);
    if (line) {
      const Json& s = (*line)["frameStats"];
      sceneChange = s["sceneChangeMs"].get<double>();
      std::printf(
          "  start-up to first frame %.1f ms, slowest scene change %.1f ms (the loading screen's "
          "own wait is not counted)\n",
          s["startupMs"].get<double>(), sceneChange);
    }
  }

  std::printf(
      "\nSUMMARY difficulty-2 median %.3f ms (goal < 0.5), worst frame %.2f ms at difficulty 2, "
      "%.2f ms in all (goal < 2; its own cpu at most %.2f ms), slowest run %.0f x real time, long "
      "run %.0f x real time (goal >= 600 on one core), peak %.1f MB (goal < 150), menu-to-run "
      "scene change %.1f ms, start-up one core / two cores: highway %.1f / %.1f ms, menu %.1f / "
      "%.1f ms\n",
      worstMedianD2, worstFrameD2, worstFrame, worstCpu, slowestSpeed, longSpeed, longPeak,
      sceneChange, startup[1][0], startup[1][1], startup[0][0], startup[0][1]);
  return 0;
}
