#pragma once
// A clip of keyed local transforms: for each animated object (a path below the player's object,
// empty for the object itself) position, rotation (Euler degrees) and scale keys, each track
// interpolated linearly between its keys and held at its ends.
#include <string>
#include <vector>

#include "engine/core/mathf.h"

namespace engine {

class Transform;

struct Vec3Key {
  float time = 0.0f;
  Vec3 value{0.0f};
};

struct AnimationTrack {
  std::string path;  // below the animated object, "" for the object itself
  std::vector<Vec3Key> position;
  std::vector<Vec3Key> rotation;  // local Euler angles, degrees
  std::vector<Vec3Key> scale;
};

enum class WrapMode { Once, Loop };

struct AnimationClip {
  std::string name;
  WrapMode wrapMode = WrapMode::Once;
  std::vector<AnimationTrack> tracks;

  // Time of the last key of any track.
  float length() const;
  // Poses the objects below `root` as at `time` (seconds into the clip, already wrapped).
  // Tracks whose path finds no object are skipped.
  void Sample(float time, Transform& root) const;
};

}  // namespace engine
