#pragma once
// Build index 1 until the main-menu hub exists: a highway choice that starts an endless run.
namespace engine {
class Scene;
}

namespace content {

void BuildQuickStartScene(engine::Scene& scene);

}  // namespace content
