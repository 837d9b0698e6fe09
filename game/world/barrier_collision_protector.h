#pragma once
// A trigger volume along a barrier: a car scraping it is pushed back onto the road and stops
// drifting, instead of turning into the barrier. A barrier never ends the run: a scrape costs a
// little speed and throws sparks, and the car slides on along the barrier back into its lane.
#include "engine/core/component.h"
#include "engine/core/mathf.h"

namespace engine {
class Rigidbody;
}

namespace game {

class BarrierCollisionProtector : public engine::Component {
 public:
  enum class CollisionSide { Left = 0, Right = 1, Center = 2 };

  // Share of the forward speed a scrape costs per second of contact.
  static constexpr float kScrapeSpeedLoss = 0.06f;
  // Share of the car's angle to the road taken out each physics step while it scrapes: the
  // car is turned along the barrier instead of ploughing its tyres sideways into it.
  static constexpr float kStraighten = 0.2f;
  // Degrees away from the barrier the scraping car is turned to.
  static constexpr float kGlanceDegrees = 2.0f;

  CollisionSide collisionSide = CollisionSide::Left;
  engine::Rigidbody* playerRigid = nullptr;

  // The player's last scrape: when (game time) and where it touched. Read by the sparks and
  // the scrape sound.
  double lastScrapeTime = -1.0;
  engine::Vec3 contactPoint{0.0f};

  void OnTriggerStay(engine::Collider& other) override;
  // Whether the player's car scraped this barrier within the last physics step or so.
  bool Scraping() const;

 private:
  void Scrape(engine::GameObject& car, float awayX);
};

}  // namespace game
