#pragma once
// The sparks and the grinding of a car scraping a barrier: follows the barrier protectors of the
// road and, while any of them is being scraped, throws sparks from the contact and plays the
// scrape. The protectors only record the contact; this is what the player sees and hears.
#include <vector>

#include "engine/core/component.h"

namespace engine {
class AudioSource;
class ParticleSystem;
}  // namespace engine

namespace game {

class BarrierCollisionProtector;

class BarrierScrapeEffect : public engine::Component {
 public:
  std::vector<BarrierCollisionProtector*> protectors;
  engine::ParticleSystem* sparks = nullptr;
  engine::AudioSource* scrapeSound = nullptr;

  void LateUpdate() override;
  bool scraping() const { return scraping_; }

 private:
  bool scraping_ = false;
};

}  // namespace game
