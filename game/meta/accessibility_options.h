#pragma once
// The player's accessibility options, each under a profile key of its own and applied at once:
// a colour-blind-safe look for the police lights, the chase tint and the start countdown (a
// second cue by shape or pattern, not hue alone), the size of every screen's UI, "reduce
// motion" (no horizon roll, no camera shake) and captions for the sounds that carry news.

namespace game {

struct AccessibilityOptions {
  static constexpr const char* kColourBlind = "ColourBlindMode";  // int 1 on, 0 off (default)
  static constexpr const char* kUiScale = "UiScale";              // int per cent, 80..150
  static constexpr const char* kReduceMotion = "ReduceMotion";    // int 1 on, 0 off (default)
  static constexpr const char* kCaptions = "Captions";            // int 1 on, 0 off (default)

  static constexpr int kMinUiScale = 80, kMaxUiScale = 150;

  static bool ColourBlind();
  static int UiScale();  // per cent; values out of range read as the nearest allowed one
  static bool ReduceMotion();
  static bool Captions();

  static void SetColourBlind(bool on);
  static void SetUiScale(int percent);  // snapped to steps of 5
  static void SetReduceMotion(bool on);
  static void SetCaptions(bool on);

  // Hands the UI scale to every canvas (the other options are read where they act).
  static void Apply();
};

}  // namespace game
