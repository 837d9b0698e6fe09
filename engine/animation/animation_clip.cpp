/*
 * Turns keyed tracks into a pose by finding the keys around a time and blending them. Each track's
 * keys must be in ascending time, because the lookup is a binary search and the length reads only
 * the last key.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>

#include "engine/core/transform.h"

namespace engine {
namespace {

float LastKey(const std::vector<Vec3Key>& keys) { return keys.empty() ? 0.0f : keys.back().time; }

// Index of the first key after `time`, so that keys[i-1]..keys[i] bracket it.
size_t UpperKey(const std::vector<Vec3Key>& keys, float time) {
  // With keys at 0, 1.5 and 3, time 1.5 gives index 2, so a time right on a key starts the next
  // span.
  auto it = std::upper_bound(keys.begin(), keys.end(), time,
                             [](float t, const Vec3Key& k) { return t < k.time; });
  return static_cast<size_t>(it - keys.begin());
}

// Two keys at the same time would divide by zero; 1 picks the later one.
float Fraction(const Vec3Key& a, const Vec3Key& b, float time) {
  float span = b.time - a.time;
  return span > 0.0f ? (time - a.time) / span : 1.0f;
}

// The keys must not be empty, which Sample checks before calling.
Vec3 SampleLinear(const std::vector<Vec3Key>& keys, float time) {
  size_t i = UpperKey(keys, time);
  if (i == 0) return keys.front().value;
  if (i == keys.size()) return keys.back().value;
  const Vec3Key& a = keys[i - 1];
  const Vec3Key& b = keys[i];
  return Vector3::Lerp(a.value, b.value, Fraction(a, b, time));
}

// Keys at 0 and 270 degrees turn 90 degrees backwards; a longer turn needs keys in between.
Quat SampleRotation(const std::vector<Vec3Key>& keys, float time) {
  auto toQuat = [](const Vec3& degrees) { return Quat(glm::radians(degrees)); };
  size_t i = UpperKey(keys, time);
  if (i == 0) return toQuat(keys.front().value);
  if (i == keys.size()) return toQuat(keys.back().value);
  const Vec3Key& a = keys[i - 1];
  const Vec3Key& b = keys[i];
  // Slerp keeps a turn between two keys on the short way round at an even rate.
  return glm::slerp(toQuat(a.value), toQuat(b.value), Fraction(a, b, time));
}

}  // namespace

float AnimationClip::length() const {
  float end = 0.0f;
  for (const AnimationTrack& t : tracks) {
    end = std::max({end, LastKey(t.position), LastKey(t.rotation), LastKey(t.scale)});
  }
  return end;
}

void AnimationClip::Sample(float time, Transform& root) const {
  for (const AnimationTrack& track : tracks) {
    Transform* target = track.path.empty() ? &root : root.Find(track.path);
    if (!target) continue;
    // A channel without keys leaves that part of the transform as it was.
    if (!track.position.empty()) target->SetLocalPosition(SampleLinear(track.position, time));
    if (!track.rotation.empty()) target->SetLocalRotation(SampleRotation(track.rotation, time));
    if (!track.scale.empty()) target->SetLocalScale(SampleLinear(track.scale, time));
  }
}

}  // namespace engine
