/*
 * Gathers frame timings as a session runs and boils them down to medians, worst cases and a JSON
 * object. The end of each frame supplies the clock readings, and the next frame is measured from
 * them. A scene change spans three calls: unloading stamps its start, loading closes the build
 * time, and the next end of frame closes the wait for the new scene. Summarizing only reads the
 * collected state.
 */
#include "app/lib/frame_stats.h"

#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"

namespace overtake {
namespace {

double Ms(FrameStats::Clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

// The clock adds up all threads, so one frame's share can exceed its wall time.
double ProcessCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

// For example, 2.34567 to 2 places becomes 234.567, then 235, then 2.35.
double Round(double v, int places) {
  double f = std::pow(10.0, places);
  return std::round(v * f) / f;
}

}  // namespace

void FrameStats::EndOfFrame() {
  Clock::time_point now = Clock::now();
  const double cpuMs = ProcessCpuMs();
  // Zero marks the first frame. It stays out of the frame list and the CPU worst, which would
  // otherwise be charged with everything spent since process start.
  if (startupMs_ == 0) {
    startupMs_ = Ms(now - start_);
  } else {
    worstCpuMs_ = std::max(worstCpuMs_, cpuMs - lastCpuMs_);
    if (awaitingFirstFrame_) {
      // The frame that changed scene ended with the build; this one is the new scene's first.
      awaitingFirstFrame_ = false;
      sceneChangeToFrameMs_ = std::max(sceneChangeToFrameMs_, Ms(now - changeAsked_));
    }
    frameMs_.push_back(static_cast<float>(Ms(now - last_)));
  }
  simulated_ += engine::Time::unscaledDeltaTime;
  if (drawCalls_) drawCallCounts_.push_back(drawCalls_());
  last_ = now;
  lastCpuMs_ = cpuMs;
}

void FrameStats::OnSceneUnloading(engine::Scene&) {
  unloading_ = Clock::now();
  changeAsked_ = last_;  // the end of the frame before: this frame's start
  changing_ = true;
}

void FrameStats::OnSceneLoaded(engine::Scene&) {
  if (!changing_) return;  // the first scene of the session belongs to start-up
  changing_ = false;
  awaitingFirstFrame_ = true;
  // Each worst is kept on its own, so the two scene figures may come from different changes.
  sceneChangeMs_ = std::max(sceneChangeMs_, Ms(Clock::now() - unloading_));
}

FrameStats::Summary FrameStats::Summarize() const {
  Summary s;
  s.frames = static_cast<long>(frameMs_.size()) + (startupMs_ > 0 ? 1 : 0);
  std::vector<float> sorted = frameMs_;
  std::sort(sorted.begin(), sorted.end());
  if (!sorted.empty()) {
    s.medianMs = sorted[sorted.size() / 2];
    // With 200 frames the index is 198, the second slowest; with one frame it is 0.
    s.p99Ms = sorted[std::min(sorted.size() - 1, sorted.size() * 99 / 100)];
    s.worstMs = sorted.back();
  }
  s.worstCpuMs = worstCpuMs_;
  if (!drawCallCounts_.empty()) {
    std::vector<int> calls = drawCallCounts_;
    std::sort(calls.begin(), calls.end());
    s.drawCallsMedian = calls[calls.size() / 2];
    s.drawCallsMax = calls.back();
  }
  s.simulatedSeconds = simulated_;
  // Measured to the last finished frame and including start-up, as the simulated time includes the
  // first frame.
  s.wallSeconds = Ms(last_ - start_) / 1000.0;
  s.startupMs = startupMs_;
  s.sceneChangeMs = sceneChangeMs_;
  s.sceneChangeToFrameMs = sceneChangeToFrameMs_;
  rusage usage{};
  if (getrusage(RUSAGE_SELF, &usage) == 0) {
    // Linux reports this in kilobytes.
    s.peakMemoryMB = static_cast<double>(usage.ru_maxrss) / 1024.0;
    s.preempted = usage.ru_nivcsw;
  }
  return s;
}

nlohmann::ordered_json FrameStats::ToJson(const Summary& s) {
  // 60 simulated seconds in 4 of wall time give 15; no finished frame gives 0 instead of a
  // division by zero.
  double speed = s.wallSeconds > 0 ? s.simulatedSeconds / s.wallSeconds : 0.0;
  nlohmann::ordered_json json = {{"frames", s.frames},
                                 {"frameMedianMs", Round(s.medianMs, 4)},
                                 {"frameP99Ms", Round(s.p99Ms, 4)},
                                 {"frameWorstMs", Round(s.worstMs, 4)},
                                 {"frameWorstCpuMs", Round(s.worstCpuMs, 4)},
                                 {"preempted", s.preempted},
                                 {"simulatedSeconds", Round(s.simulatedSeconds, 2)},
                                 {"wallSeconds", Round(s.wallSeconds, 3)},
                                 {"timesRealTime", Round(speed, 1)},
                                 {"startupMs", Round(s.startupMs, 2)},
                                 {"sceneChangeMs", Round(s.sceneChangeMs, 2)},
                                 {"sceneChangeToFrameMs", Round(s.sceneChangeToFrameMs, 2)},
                                 {"peakMemoryMB", Round(s.peakMemoryMB, 1)}};
  // The -1 default leaves both keys out when no counts were collected.
  if (s.drawCallsMedian >= 0) {
    json["drawCallsMedian"] = s.drawCallsMedian;
    json["drawCallsMax"] = s.drawCallsMax;
  }
  return json;
}

}  // namespace overtake
