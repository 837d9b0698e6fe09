#include "app/lib/road_view.h"

#include <algorithm>
#include <cmath>

namespace overtake {
namespace {

constexpr float kCarLength = 4.6f;
// A car counts in every lane its body reaches into: half a lane and half a car from the centre.
constexpr float kLaneReach = content::HighwayLayout::kLaneWidth * 0.5f + 0.8f;
// How much of the lane beside must be free to move across: a car length behind to one ahead,
// and more ahead when it comes towards us.
constexpr float kBesideBehind = kCarLength + 2.0f;
constexpr float kBesideAhead = kCarLength + 3.0f;

}  // namespace

float LaneView::TimeToContact() const {
  if (closing <= 0.1f) return kNever;
  return std::max(gapAhead, 0.0f) / closing;
}

float RoadView::ThreatUnderCar() const {
  float soonest = lanes[ownLane].TimeToContact();
  for (int lane = 0; lane < kLanes; ++lane) {
    if (std::abs(x - LaneCentre(lane)) < kLaneReach)
      soonest = std::min(soonest, lanes[lane].TimeToContact());
  }
  return soonest;
}

int RoadView::LaneAt(float x) {
  int best = 0;
  for (int lane = 1; lane < kLanes; ++lane) {
    if (std::abs(LaneCentre(lane) - x) < std::abs(LaneCentre(best) - x)) best = lane;
  }
  return best;
}

RoadView RoadView::Build(float x, float z, float vz, const std::vector<SensedCar>& cars) {
  RoadView view;
  view.x = x;
  view.vz = vz;
  view.ownLane = LaneAt(x);
  for (const SensedCar& car : cars) {
    float dz = car.z - z;
    for (int lane = 0; lane < kLanes; ++lane) {
      if (std::abs(car.x - LaneCentre(lane)) >= kLaneReach) continue;
      LaneView& l = view.lanes[lane];
      if (dz > -kBesideBehind && dz < kBesideAhead) {
        l.beside = true;
      } else if (dz >= kBesideAhead) {
        float gap = dz - kCarLength;
        if (gap < l.gapAhead) {
          l.gapAhead = gap;
          l.closing = vz - car.vz;
        }
      }
    }
  }
  for (LaneView& l : view.lanes) {
    // Cutting in just in front of a car that is there already, or about to be, is no room.
    l.passable = !l.beside && l.TimeToContact() > 1.5f;
  }
  return view;
}

}  // namespace overtake
