/*
 * Poses the object from one clip at a time, chosen by its index in the list, with -1 for none.
 * Play poses the start, and each Update adds the frame's time and samples again until the clip
 * ends or is stopped.
 */
#include "engine/animation/animation.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace engine {

int Animation::Index(std::string_view name) const {
  for (size_t i = 0; i < clips_.size(); ++i) {
    if (clips_[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

void Animation::AddClip(AnimationClip clip) {
  int i = Index(clip.name);
  if (i >= 0) {
    // Replacing in place keeps the other indices valid; if this clip is playing, the new one
    // carries on from the current time.
    clips_[static_cast<size_t>(i)] = std::move(clip);
  } else {
    clips_.push_back(std::move(clip));
  }
}

// The pointer looks into the clip list, so a later AddClip can leave it dangling.
const AnimationClip* Animation::GetClip(std::string_view name) const {
  int i = Index(name);
  return i >= 0 ? &clips_[static_cast<size_t>(i)] : nullptr;
}

bool Animation::Play(std::string_view name) {
  int i = Index(name);
  if (i < 0) return false;
  playing_ = i;
  time_ = 0.0f;
  clips_[static_cast<size_t>(i)].Sample(0.0f, transform());
  return true;
}

void Animation::Stop() { playing_ = -1; }

bool Animation::IsPlaying(std::string_view name) const {
  return playing_ >= 0 && clips_[static_cast<size_t>(playing_)].name == name;
}

void Animation::Update() {
  if (playing_ < 0) return;
  const AnimationClip& clip = clips_[static_cast<size_t>(playing_)];
  float length = clip.length();
  time_ += Time::deltaTime;
  if (clip.wrapMode == WrapMode::Loop) {
    // A loop without length has nothing to wrap; it keeps its single pose.
    if (length > 0.0f) time_ = std::fmod(time_, length);
    clip.Sample(time_, transform());
    return;
  }
  // Sampling at the length itself lands exactly on the last keys, however far the frame overshot.
  if (time_ >= length) {
    clip.Sample(length, transform());
    playing_ = -1;
    return;
  }
  clip.Sample(time_, transform());
}

}  // namespace engine
