#include "app/lib/driving_planner.h"

#include <algorithm>
#include <cmath>

namespace overtake {
namespace {

// Beyond this many seconds of room a lane is simply clear.
constexpr float kEnoughRoom = 6.0f;
// Seconds it takes to move one lane over, and the margin wanted on top when arriving there.
constexpr float kCrossTime = 0.9f;
constexpr float kArrivalMargin = 0.6f;
// Score given up for every lane moved across.
constexpr float kMoveCost = 4.0f;
// A car this close ahead in the lane beside is one we are about to pass at arm's length.
constexpr float kPassingGap = 45.0f;
// The flash reaches the car ahead this far (the high beams' reach).
constexpr float kFlashReach = 60.0f;
// Closing on the car ahead within this many seconds with nowhere to go: off the gas.
constexpr float kCoastTime = 2.2f;

// Every lane on the way must be free when the car gets there, one crossing after another.
bool Reachable(const RoadView& road, int from, int to) {
  int step = to > from ? 1 : -1;
  float arrive = 0.0f;
  for (int lane = from + step; lane != to + step; lane += step) {
    arrive += kCrossTime;
    const LaneView& l = road.lanes[lane];
    if (!l.passable || l.TimeToContact() < arrive + kArrivalMargin) return false;
  }
  return true;
}

}  // namespace

float DrivingPlanner::LaneScore(const RoadView& road, int lane, const DrivingStyle& style) {
  const LaneView& l = road.lanes[lane];
  float score = std::min(l.TimeToContact(), kEnoughRoom) * 10.0f;
  for (int side : {lane - 1, lane + 1}) {
    if (side < 0 || side >= RoadView::kLanes) continue;
    const LaneView& s = road.lanes[side];
    if (s.gapAhead < kPassingGap && s.closing > 0.0f) score += style.nearMissBonus;
  }
  if (RoadView::Oncoming(lane)) score -= style.oncomingPenalty;
  score -= kMoveCost * static_cast<float>(std::abs(lane - road.ownLane));
  return score;
}

DrivingDecision DrivingPlanner::Decide(const RoadView& road, const DriverState& state,
                                       const DrivingStyle& style) {
  DrivingDecision d;
  const int own = road.ownLane;

  // The best lane within reach; the one already headed for keeps its place unless beaten
  //    clearly, so the car does not dither between two equal lanes.
  int best = own;
  float bestScore = LaneScore(road, own, style);
  if (state.flashFirst && road.ThreatUnderCar() > style.brakeTime + kFlashFirstSpare)
    bestScore += kFlashFirstBonus;
  if (state.targetLane >= 0 && state.targetLane != own && Reachable(road, own, state.targetLane)) {
    best = state.targetLane;
    bestScore = LaneScore(road, best, style) + kStickiness;
  }
  for (int lane = 0; lane < RoadView::kLanes; ++lane) {
    if (lane == best || !Reachable(road, own, lane)) continue;
    float s = LaneScore(road, lane, style);
    if (s > bestScore) {
      best = lane;
      bestScore = s;
    }
  }
  // One lane over at a time, as a driver looks again after each move.
  d.lane = best == own ? own : own + (best > own ? 1 : -1);

  // Speed. The lanes under the car are the ones to fear until the move is made.
  float ahead = road.ThreatUnderCar();
  float there = road.lanes[d.lane].TimeToContact();
  bool escaping = d.lane != own && there > style.brakeTime;
  float brakeTime = state.speed < style.minimumSpeed ? style.brakeTime * 0.6f : style.brakeTime;
  d.brake = !escaping && ahead < brakeTime;
  d.gas = !d.brake && (escaping || ahead > kCoastTime || state.speed < style.minimumSpeed);

  // Boost into clear road, or to get back above the floor.
  bool clear = std::min(ahead, there) > style.boostClearTime;
  bool belowFloor = state.speed < style.minimumSpeed && std::min(ahead, there) > 1.5f;
  d.boost = d.gas && state.boostReserve > 0.0f &&
            ((clear && state.boostReserve >= style.boostReserve) || belowFloor);

  // Flash a slow car ahead on our half out of the way (the oncoming cars cannot give way).
  const LaneView& mine = road.lanes[own];
  d.flash = style.flashClosingSpeed > 0.0f && !RoadView::Oncoming(own) &&
            mine.gapAhead < kFlashReach && mine.closing > style.flashClosingSpeed;
  return d;
}

}  // namespace overtake
