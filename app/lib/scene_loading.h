#pragma once
#include <ostream>
#include <string>

#include "engine/core/engine.h"

namespace overtake {

// Opens the first scene by build index ("3") or name ("Showcase"); says so on err if unknown.
bool LoadFirstScene(engine::Engine& engine, const std::string& scene, std::ostream& err);

}  // namespace overtake
