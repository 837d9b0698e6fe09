/*
 * Keeps the display choices in the profile and copies them into engine::Screen. A setter stores a
 * corrected value and then calls Apply, which reads the choices back through the getters, so their
 * range checks also cover values no setter wrote.
 */
#include "game/meta/display_options.h"

#include <algorithm>

#include "engine/core/screen.h"
#include "game/core/profile_store.h"

namespace game {
namespace {

// For values from zero up this is the nearest multiple of 5: 72 gives 74 / 5 * 5 = 70, and 73
// gives 75.
int Snap5(int value) { return (value + 2) / 5 * 5; }

bool KnownCap(int cap) {
  const auto& caps = DisplayOptions::kCaps;
  return std::find(std::begin(caps), std::end(caps), cap) != std::end(caps);
}

}  // namespace

bool DisplayOptions::Vsync() { return ProfileStore::ReadInt(kVsync, 1) != 0; }

int DisplayOptions::FrameRateCap() {
  int cap = ProfileStore::ReadInt(kFrameRateCap, 0);
  // A cap that is not listed, such as 45, becomes 0 and is not moved to a neighbouring entry.
  return KnownCap(cap) ? cap : 0;
}

int DisplayOptions::RenderScale() {
  return std::clamp(ProfileStore::ReadInt(kRenderScale, kMaxRenderScale), kMinRenderScale,
                    kMaxRenderScale);
}

int DisplayOptions::FieldOfView() {
  return std::clamp(ProfileStore::ReadInt(kFieldOfView, kDefaultFieldOfView), kMinFieldOfView,
                    kMaxFieldOfView);
}

bool DisplayOptions::HasFullScreenChoice() { return ProfileStore::Contains(kFullScreen); }
bool DisplayOptions::FullScreen() { return ProfileStore::ReadInt(kFullScreen, 0) == 1; }

void DisplayOptions::SetVsync(bool on) {
  ProfileStore::WriteInt(kVsync, on ? 1 : 0);
  Apply();
}

void DisplayOptions::SetFrameRateCap(int framesPerSecond) {
  ProfileStore::WriteInt(kFrameRateCap, KnownCap(framesPerSecond) ? framesPerSecond : 0);
  Apply();
}

void DisplayOptions::SetRenderScale(int percent) {
  ProfileStore::WriteInt(kRenderScale,
                         std::clamp(Snap5(percent), kMinRenderScale, kMaxRenderScale));
  Apply();
}

void DisplayOptions::SetFieldOfView(int degrees) {
  ProfileStore::WriteInt(kFieldOfView, std::clamp(degrees, kMinFieldOfView, kMaxFieldOfView));
  Apply();
}

void DisplayOptions::SetFullScreen(bool on) {
  ProfileStore::WriteInt(kFullScreen, on ? 1 : 0);
  Apply();
}

void DisplayOptions::Apply() {
  engine::Screen::vsync = Vsync();
  engine::Screen::frameRateCap = FrameRateCap();
  engine::Screen::renderScale = static_cast<float>(RenderScale()) / 100.0f;
  // A missing key reads as 0 in FullScreen, the same as a stored choice of a window, so without
  // this test Apply would force a window before the player has chosen.
  if (HasFullScreenChoice()) engine::Screen::SetFullScreen(FullScreen());
  // The field of view is the chase camera's to read: it follows the key every frame.
}

}  // namespace game
