/*
 * Sets up one particle emitter as a child of the car and starts it at once, with strength scaling
 * both the rate and the particle limit.
 */
#include "content/world_props/rain_spray.h"

#include "engine/graphics/particle_system.h"

namespace content {

engine::GameObject& AddRainSpray(engine::Scene& scene, engine::GameObject& car, glm::vec3 at,
                                 float width, float strength, unsigned seed) {
  engine::render::ParticleSettings p;
  p.rate = 110.0f * strength;
  p.lifetime = 0.5f;
  p.lifetimeJitter = 0.35f;
  p.direction = {0.0f, 0.45f, -1.0f};
  p.spread = 40.0f;
  p.speed = 3.5f;
  p.speedJitter = 0.5f;
  p.gravity = {0.0f, -1.5f, 0.0f};
  p.spawnBox = {width, 0.15f, 0.3f};
  p.startSize = 0.6f;
  p.endSize = 2.6f;
  p.startColour = {0.84f, 0.87f, 0.92f, 0.38f};
  p.endColour = {0.8f, 0.83f, 0.88f, 0.0f};
  // At strength 1 this allows 88 particles, while 110 a second living about 0.5 s keep some 55 in
  // the air; the added 8 leaves a very weak spray a few.
  p.maxParticles = static_cast<int>(80.0f * strength) + 8;
  engine::GameObject& o = scene.CreateObject("RainSpray", &car.transform());
  o.transform().SetLocalPosition({at.x, at.y + 0.2f, at.z - 0.4f});
  o.AddComponent<engine::ParticleSystem>(p, seed).Play();
  return o;
}

}  // namespace content
