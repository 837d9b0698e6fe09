#pragma once
// The physics layers of the game's scenes and which of them collide.
namespace content {

struct GameLayers {
  static constexpr int kDefault = 0;
  static constexpr int kTraffic = 8;        // traffic cars: near-miss probes and crashes
  static constexpr int kTrafficVolume = 9;  // "TrafficCarVolume": a traffic car's look-ahead
  static constexpr int kRoad = 10;
  static constexpr int kPlayer = 11;
  static constexpr int kBarrier = 12;
  static constexpr int kPickup = 13;
  static constexpr int kMarker = 14;  // road-pool markers and other pure triggers

  // Names the layers and sets the collision matrix; safe to call more than once.
  static void Register();
};

}  // namespace content
