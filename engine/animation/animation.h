#pragma once
// Plays transform clips on its object by name, one at a time, in scaled time: a clip that
// plays once holds its last pose and stops; a looping clip wraps until stopped or replaced.
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/core/component.h"

namespace engine {

class Animation : public Component {
 public:
  // Adds a clip, replacing one of the same name.
  void AddClip(AnimationClip clip);
  const AnimationClip* GetClip(std::string_view name) const;
  int clipCount() const { return static_cast<int>(clips_.size()); }

  // Starts the named clip from its beginning and poses its first frame at once; false (and
  // nothing changes) when there is no clip of that name.
  bool Play(std::string_view name);
  // Stops where it is; the pose stays.
  void Stop();
  bool isPlaying() const { return playing_ >= 0; }
  bool IsPlaying(std::string_view name) const;
  // Seconds into the playing clip (wrapped for a loop); 0 when nothing plays.
  float time() const { return isPlaying() ? time_ : 0.0f; }

  void Update() override;

 private:
  int Index(std::string_view name) const;
  std::vector<AnimationClip> clips_;
  int playing_ = -1;
  float time_ = 0.0f;
};

}  // namespace engine
