#pragma once
// What a session cost on this machine: wall time per frame (median, 99th percentile, worst),
// how much faster than real time it simulated, the slowest scene change, the time to the first
// finished frame and the peak memory. Printed with the end line when --frame-stats is given,
// for the whole-run benchmarks.
#include <chrono>
#include <functional>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/core/engine.h"

namespace overtake {

class FrameStats : public engine::EngineSystem {
 public:
  using Clock = std::chrono::steady_clock;
  explicit FrameStats(Clock::time_point processStart) : start_(processStart), last_(processStart) {}

  // A window session tells where the renderer's draw-call count of the last frame is read.
  void SetDrawCallSource(std::function<int()> source) { drawCalls_ = std::move(source); }

  void EndOfFrame() override;
  void OnSceneUnloading(engine::Scene&) override;
  void OnSceneLoaded(engine::Scene&) override;

  struct Summary {
    long frames = 0;
    double medianMs = 0, p99Ms = 0, worstMs = 0;
    // The most CPU time the process (every thread) spent in one frame: beside the worst wall
    // time it tells a slow frame from one that waited while another program had the core.
    double worstCpuMs = 0;
    long preempted = 0;  // times another program took the core from this one (involuntary)
    double simulatedSeconds = 0, wallSeconds = 0;
    double startupMs = 0;      // process start to the end of the first frame
    double sceneChangeMs = 0;  // the slowest unload-and-build of a scene
    // The slowest change as the player sees it: from the start of the frame that asked for it
    // (a press handled in that frame) to the end of the new scene's first frame.
    double sceneChangeToFrameMs = 0;
    double peakMemoryMB = 0;   // resident set, whole process
    int drawCallsMedian = -1;  // -1: nothing was drawn (headless)
    int drawCallsMax = -1;
  };
  // Frame times leave out the first frame (start-up), which has its own figure.
  Summary Summarize() const;
  static nlohmann::ordered_json ToJson(const Summary& summary);

 private:
  Clock::time_point start_;
  Clock::time_point last_;
  double lastCpuMs_ = 0;
  double worstCpuMs_ = 0;
  Clock::time_point unloading_{};
  Clock::time_point changeAsked_{};
  bool changing_ = false;
  bool awaitingFirstFrame_ = false;
  std::vector<float> frameMs_;
  std::function<int()> drawCalls_;
  std::vector<int> drawCallCounts_;
  double startupMs_ = 0;
  double sceneChangeMs_ = 0;
  double sceneChangeToFrameMs_ = 0;
  double simulated_ = 0;
};

}  // namespace overtake
