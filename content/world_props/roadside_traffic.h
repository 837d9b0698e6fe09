#pragma once
// The life beside each highway: windmills on the verge and a train on its own track for the
// sunny environment, a city bus on the service road for the night one.
#include "engine/core/scene.h"

namespace content {

// Windmills turning on the far verge of a road segment (they recycle with it).
void AddWindmills(engine::Scene& scene, engine::Transform& segment, int segmentIndex);
// A train of a locomotive and three carriages running beside the road.
void AddTrain(engine::Scene& scene);
// A bus on the service road beside the oncoming half.
void AddServiceBus(engine::Scene& scene);

}  // namespace content
