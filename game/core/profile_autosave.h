#pragma once
// Saves the profile at the end of every frame in which something changed, and at once when the
// app is paused or quits, so a crash or a killed app loses at most the current frame.
#include "engine/core/engine.h"

namespace game {

class ProfileAutosave : public engine::EngineSystem {
 public:
  void EndOfFrame() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool hasFocus) override;
  void OnApplicationQuit() override;
  // Frames whose save failed (a full disk, a removed folder); each failure is logged once.
  int failedSaves() const { return failedSaves_; }

 private:
  void Save(bool now);
  int failedSaves_ = 0;
  bool failing_ = false;
};

}  // namespace game
