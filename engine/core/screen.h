#pragma once
// The display the game draws on, as the game sees it. The platform backend writes the size and
// applies the requests (full screen, sleep timeout, quality level) between frames.

namespace engine {

enum class FullScreenMode { Windowed, FullScreenWindow, ExclusiveFullScreen };

struct Screen {
  static inline int width = 1280;
  static inline int height = 720;
  static inline FullScreenMode fullScreenMode = FullScreenMode::Windowed;
  // Seconds without input before the device may dim the screen; kNeverSleep keeps it awake.
  static constexpr int kNeverSleep = -1;
  static constexpr int kSystemSetting = -2;
  static inline int sleepTimeout = kSystemSetting;
  // Wait for the display's refresh before showing a frame.
  static inline bool vsync = true;
  // At most this many frames a second; 0 paces to the display's own rate. A frame never spins.
  static inline int frameRateCap = 0;
  // The world is drawn at this share of the screen's size (0.5..1) and stretched to it; the UI
  // over it is always drawn at full size.
  static inline float renderScale = 1.0f;

  static void SetFullScreen(bool fullScreen) {
    fullScreenMode = fullScreen ? FullScreenMode::FullScreenWindow : FullScreenMode::Windowed;
  }
  static bool fullScreen() { return fullScreenMode != FullScreenMode::Windowed; }
};

// Graphics quality: 0 low, 1 medium, 2 high. Switching takes effect on the next frame.
struct QualitySettings {
  static inline int level = 0;
  static void SetQualityLevel(int value) { level = value < 0 ? 0 : (value > 2 ? 2 : value); }
  static int GetQualityLevel() { return level; }
};

}  // namespace engine
