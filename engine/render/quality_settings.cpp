/*
 * Starts from the struct's defaults and overrides them for the level asked for, so a field that a
 * case leaves out, such as shadows at levels 0 and 1, keeps its default.
 */
#include "engine/render/quality_settings.h"

namespace engine::render {

QualitySettings QualitySettings::ForLevel(int level) {
  QualitySettings q;
  // -1 becomes 0 and 7 becomes 2, so the default case below handles exactly level 2.
  q.level = level < 0 ? 0 : (level > 2 ? 2 : level);
  switch (q.level) {
    case 0:
      q.msaaSamples = 0;
      q.fxaa = false;
      q.maxLights = 4;
      q.perVertexLighting = true;
      q.particleScale = 0.25f;
      break;
    case 1:
      q.msaaSamples = 0;
      q.fxaa = true;
      q.maxLights = 8;
      q.particleScale = 0.5f;
      break;
    default:
      q.msaaSamples = 0;
      q.fxaa = true;
      q.maxLights = 16;
      q.shadows = true;
      q.shadowMapSize = 1024;
      q.shadowDistance = 80.0f;
      q.particleScale = 1.0f;
      break;
  }
  return q;
}

}  // namespace engine::render
