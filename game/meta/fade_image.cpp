/*
 * Chains two delayed calls around one tween: forward after kDelay, then back again kStay after it
 * finishes.
 */
#include "game/meta/fade_image.h"

#include "engine/ui/tween_alpha.h"

namespace game {

void FadeImage::Start() {
  if (!fadeImage) return;
  fadeImage->onFinished.Add([this] { OnTweenFinished(); });
  Invoke(
      "FadeIn",
      [this] {
        if (fadeImage) fadeImage->PlayForward();
      },
      kDelay);
}

void FadeImage::OnTweenFinished() {
  Invoke(
      "Flip",
      [this] {
        // The flag is already true when the reverse fade finishes, so that finish only flips it
        // back and starts no further fade.
        bool was = check;
        check = !check;
        if (!was && fadeImage) fadeImage->PlayReverse();
      },
      kStay);
}

}  // namespace game
