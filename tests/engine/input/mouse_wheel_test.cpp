/*
 * Drives Input directly, with no scene or InputSystem: scrolls of (0, 1) and (0.5, 2) add up to
 * (0.5, 3) until BeginFrame clears them.
 */
#include <gtest/gtest.h>

#include "engine/input/input.h"

using engine::input::Input;
using engine::input::InputEvent;

namespace {

TEST(MouseWheel, TurnsAddUpWithinAFrameAndAreGoneTheNext) {
  Input::Reset();
  Input::BeginFrame();
  Input::Apply(InputEvent::Scroll(0.0f, 1.0f));
  Input::Apply(InputEvent::Scroll(0.5f, 2.0f));
  EXPECT_EQ(Input::mouseScrollDelta(), engine::Vec2(0.5f, 3.0f));
  Input::BeginFrame();
  EXPECT_EQ(Input::mouseScrollDelta(), engine::Vec2(0.0f));
  Input::Reset();
}

}  // namespace
