#pragma once
// The game's screen look in one place: plates, the accent colour for what can be pressed, coin
// colours, type sizes (never under 18 px at 720p).
#include "engine/core/mathf.h"

namespace content::style {

inline constexpr engine::Vec4 kPlate{0.06f, 0.08f, 0.12f, 0.78f};
inline constexpr engine::Vec4 kPlateLight{0.14f, 0.17f, 0.24f, 0.92f};
// A dialog's plate: nothing behind it reads through, not even another dialog left open under it.
inline constexpr engine::Vec4 kPlateSolid{0.14f, 0.17f, 0.24f, 1.0f};
// What a dialog shown lays over the rest of the screen, and a full screen over the hub.
inline constexpr engine::Vec4 kModalShade{0.0f, 0.0f, 0.0f, 0.55f};
inline constexpr engine::Vec4 kScreenShade{0.0f, 0.0f, 0.0f, 0.6f};
inline constexpr engine::Vec4 kAccent{1.0f, 0.68f, 0.1f, 1.0f};  // amber: pressable
inline constexpr engine::Vec4 kAccentDark{0.75f, 0.45f, 0.02f, 1.0f};
inline constexpr engine::Vec4 kText{0.96f, 0.97f, 1.0f, 1.0f};
inline constexpr engine::Vec4 kTextDim{0.72f, 0.76f, 0.84f, 1.0f};
inline constexpr engine::Vec4 kGold{1.0f, 0.8f, 0.2f, 1.0f};
inline constexpr engine::Vec4 kSilver{0.8f, 0.84f, 0.9f, 1.0f};
inline constexpr engine::Vec4 kDanger{0.95f, 0.25f, 0.2f, 1.0f};

inline constexpr float kCorner = 18.0f;
inline constexpr float kHeading = 56.0f;
inline constexpr float kTitle = 40.0f;
inline constexpr float kBody = 24.0f;
inline constexpr float kSmall = 20.0f;

}  // namespace content::style
