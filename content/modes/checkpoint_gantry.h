#pragma once
// The gantries a player drives under: the time trial's checkpoint arch (steel pillars outside
// the barriers, an amber sign beam over every lane, a row of lamps) and the race's chequered
// finish gantry with its chequered stripe across the road. Each carries the trigger across the
// road that the mode's checkpoint rules listen on.
#include <string>

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace content {

enum class GantryKind { Checkpoint, Finish };

// Builds the gantry at the origin; the trigger ("<name>Trigger" box on the marker layer) sits on
// the root object, so the rules' component goes there too.
engine::GameObject& BuildGantry(engine::Scene& scene, GantryKind kind, const std::string& name);

}  // namespace content
