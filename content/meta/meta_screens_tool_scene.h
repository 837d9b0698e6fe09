#pragma once
// A tool scene for looking at the rate-us panel outside a run: the lit highway of the showcase
// behind it, and three buttons at the top-left that open the panel, choose four stars, or
// open the feedback form with a sample text. `--scene MetaScreensTool`.
namespace engine {
class Scene;
}

namespace content {

inline constexpr const char* kMetaScreensToolName = "MetaScreensTool";
void BuildMetaScreensToolScene(engine::Scene& scene);

}  // namespace content
