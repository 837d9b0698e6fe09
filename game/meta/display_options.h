#pragma once
// The player's display options, each under a profile key of its own and applied the moment it
// is stored: vsync, a frame-rate cap, the render scale of the world, the chase view's field of
// view and full screen or a window. Values out of range (an edited or older profile) read as
// the nearest allowed one.
namespace game {

struct DisplayOptions {
  static constexpr const char* kVsync = "Vsync";                // int 1 on (default), 0 off
  static constexpr const char* kFrameRateCap = "FrameRateCap";  // int frames a second, 0 display
  static constexpr const char* kRenderScale = "RenderScale";    // int per cent, 50..100
  static constexpr const char* kFieldOfView = "FieldOfView";    // int degrees, vertical
  static constexpr const char* kFullScreen = "FullScreen";      // int 1 full screen, 0 window

  static constexpr int kCaps[] = {0, 30, 60, 120};  // 0: as fast as the display shows frames
  static constexpr int kMinRenderScale = 50, kMaxRenderScale = 100;
  static constexpr int kMinFieldOfView = 50, kMaxFieldOfView = 90, kDefaultFieldOfView = 60;

  static bool Vsync();
  static int FrameRateCap();  // one of kCaps; any other stored value reads as 0
  static int RenderScale();
  static int FieldOfView();
  // Absent until the player chooses: the platform's own start-up choice stands until then.
  static bool HasFullScreenChoice();
  static bool FullScreen();

  static void SetVsync(bool on);
  static void SetFrameRateCap(int framesPerSecond);
  static void SetRenderScale(int percent);  // snapped to steps of 5
  static void SetFieldOfView(int degrees);
  static void SetFullScreen(bool on);

  // Hands the stored choices to the engine (screen, window, renderer).
  static void Apply();
};

}  // namespace game
