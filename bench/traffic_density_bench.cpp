// How busy the highway feels: endless runs of the autopilot over 20 seeds per difficulty, each
// run to its crash (or ten minutes), printing near misses per minute of driving and how long the
// runs last. The traffic makes these figures, not the driver: the autopilot drives the same way
// whatever the traffic, so a change of copy counts, lane speeds or placement shows up here.
// Goals: at difficulty 1 a median of 30 or more near misses a minute (one every two seconds), and
// at difficulty 0 a median run of more than 60 s.
//
//   build/release/bench/traffic_density_bench [--seeds N] [--jobs N] [--seconds S]
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/lib/game_app.h"

namespace {

using Json = nlohmann::json;

// The fade and the running start before the car is handed over: not driving.
constexpr double kStartSequenceSeconds = 4.25;

struct RunFigures {
  int difficulty = 0;
  int seed = 0;
  double drivenSeconds = 0.0;
  double nearMissesPerMinute = 0.0;
  bool ok = false;
};

std::vector<std::string> RunArgs(int difficulty, int seed, double seconds) {
  return {"--headless", "--scene",
          "3",          "--mode",
          "1",          "--autopilot",
          "--seed",     std::to_string(seed),
          "--seconds",  std::to_string(seconds),
          "--until",    "gameover",
          "--set",      "FUEL=int:10",
          "--set",      "Difficulty=int:" + std::to_string(difficulty),
          "--set",      "GameplayTutorial=int:1",
          "--set",      "ButtonTutorial=int:1"};
}

// Starts one run in a child process that writes its end line to `path`.
pid_t StartRun(const std::vector<std::string>& args, const std::string& path) {
  pid_t pid = fork();
  if (pid != 0) return pid;
  std::ostringstream out, err;
  int code = overtake::RunGame(args, out, err);
  std::ofstream(path) << out.str();
  _exit(code);
}

RunFigures ReadRun(const std::string& path, int difficulty, int seed) {
  RunFigures figures{difficulty, seed};
  std::ifstream in(path);
  std::string line, last;
  while (std::getline(in, line))
    if (!line.empty() && line.front() == '{') last = line;
  Json end = Json::parse(last, nullptr, false);
  if (end.is_discarded() || !end.contains("seconds")) return figures;
  figures.drivenSeconds = std::max(end["seconds"].get<double>() - kStartSequenceSeconds, 1.0);
  figures.nearMissesPerMinute = end.value("nearMisses", 0) * 60.0 / figures.drivenSeconds;
  figures.ok = true;
  return figures;
}

double Quantile(std::vector<double> values, double q) {
  if (values.empty()) return 0.0;
  std::sort(values.begin(), values.end());
  double at = q * static_cast<double>(values.size() - 1);
  size_t low = static_cast<size_t>(at);
  size_t high = std::min(low + 1, values.size() - 1);
  return values[low] + (values[high] - values[low]) * (at - static_cast<double>(low));
}

}  // namespace

int main(int argc, char** argv) {
  int seeds = 20;
  int jobs = 5;
  double seconds = 600.0;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--seeds") == 0) seeds = std::max(1, std::atoi(argv[i + 1]));
    if (std::strcmp(argv[i], "--jobs") == 0) jobs = std::max(1, std::atoi(argv[i + 1]));
    if (std::strcmp(argv[i], "--seconds") == 0) seconds = std::atof(argv[i + 1]);
  }
  char dir[] = "/tmp/overtake-density-XXXXXX";
  if (!mkdtemp(dir)) {
    std::perror("traffic_density_bench: mkdtemp");
    return 1;
  }

  struct Pending {
    int difficulty, seed;
    std::string path;
  };
  std::vector<Pending> queue;
  for (int difficulty = 0; difficulty <= 2; ++difficulty)
    for (int seed = 1; seed <= seeds; ++seed)
      queue.push_back({difficulty, seed,
                       std::string(dir) + "/d" + std::to_string(difficulty) + "s" +
                           std::to_string(seed) + ".json"});

  std::map<pid_t, Pending> running;
  std::vector<RunFigures> runs;
  size_t next = 0;
  while (next < queue.size() || !running.empty()) {
    while (next < queue.size() && static_cast<int>(running.size()) < jobs) {
      const Pending& p = queue[next++];
      pid_t pid = StartRun(RunArgs(p.difficulty, p.seed, seconds), p.path);
      if (pid > 0) running[pid] = p;
    }
    int status = 0;
    pid_t done = wait(&status);
    if (done <= 0) break;
    auto it = running.find(done);
    if (it == running.end()) continue;
    runs.push_back(ReadRun(it->second.path, it->second.difficulty, it->second.seed));
    unlink(it->second.path.c_str());
    running.erase(it);
  }
  rmdir(dir);

  std::printf(
      "Endless runs of the autopilot, %d seeds per difficulty, each to its crash (at most "
      "%.0f s)\n",
      seeds, seconds);
  std::printf("%4s %6s %22s %22s\n", "diff", "runs", "near misses / min", "run length s");
  std::printf("%4s %6s %22s %22s\n", "", "", "(q1 / median / q3)", "(q1 / median / q3)");
  double medianNearMissesD1 = 0.0, medianRunD0 = 0.0;
  for (int difficulty = 0; difficulty <= 2; ++difficulty) {
    std::vector<double> perMinute, lengths;
    for (const RunFigures& r : runs) {
      if (r.difficulty != difficulty || !r.ok) continue;
      perMinute.push_back(r.nearMissesPerMinute);
      lengths.push_back(r.drivenSeconds);
    }
    std::printf("%4d %6zu %6.1f / %5.1f / %5.1f %6.0f / %5.0f / %5.0f\n", difficulty,
                perMinute.size(), Quantile(perMinute, 0.25), Quantile(perMinute, 0.5),
                Quantile(perMinute, 0.75), Quantile(lengths, 0.25), Quantile(lengths, 0.5),
                Quantile(lengths, 0.75));
    if (difficulty == 1) medianNearMissesD1 = Quantile(perMinute, 0.5);
    if (difficulty == 0) medianRunD0 = Quantile(lengths, 0.5);
  }
  std::printf(
      "\nSUMMARY difficulty 1: median %.1f near misses a minute (goal >= 30); difficulty 0: "
      "median run %.0f s (goal > 60)\n",
      medianNearMissesD1, medianRunD0);
  return 0;
}
