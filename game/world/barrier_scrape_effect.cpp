/*
 * Each late frame picks the scraping protector with the newest lastScrapeTime, then starts or
 * stops sparks and sound to match; either output may be null.
 */
#include "game/world/barrier_scrape_effect.h"

#include "engine/core/game_object.h"
#include "engine/graphics/particle_system.h"
#include "engine/sound/audio_source.h"
#include "game/world/barrier_collision_protector.h"

namespace game {

void BarrierScrapeEffect::LateUpdate() {
  const BarrierCollisionProtector* touched = nullptr;
  for (const BarrierCollisionProtector* p : protectors) {
    // The comparison is strict, so on equal times the earlier list entry wins.
    if (p && p->Scraping() && (!touched || p->lastScrapeTime > touched->lastScrapeTime))
      touched = p;
  }
  scraping_ = touched != nullptr;
  if (sparks) {
    if (touched) {
      sparks->transform().SetPosition(touched->contactPoint);
      // The position follows the contact every frame, but Play is called only when idle.
      if (!sparks->isPlaying()) sparks->Play();
    } else if (sparks->isPlaying()) {
      sparks->Stop();  // the sparks in the air fly on and fade
    }
  }
  if (scrapeSound) {
    if (touched && !scrapeSound->isPlaying()) scrapeSound->Play();
    if (!touched && scrapeSound->isPlaying()) scrapeSound->Stop();
  }
}

}  // namespace game
