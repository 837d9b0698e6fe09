/*
 * Gives each GPU test its own hidden window and renderer, and hands back the drawn pixels through
 * Draw.
 */
#pragma once
// A hidden window with a renderer for the GPU cases; skips when no display can be opened.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/renderer.h"
#include "engine/window/window.h"

namespace engine::render::testing {

class RenderFixture : public ::testing::Test {
 protected:
  static constexpr int kWidth = 320;
  static constexpr int kHeight = 180;

  void SetUp() override {
    std::string why;
    window_ = window::Window::Create({.width = kWidth,
                                      .height = kHeight,
                                      .title = "render test",
                                      .vsync = false,
                                      .hidden = true},
                                     &why);
    // The skip returns from this function only, so a derived SetUp must check IsSkipped before it
    // uses renderer_.
    if (!window_) GTEST_SKIP() << "no display for GPU tests (" << why << "); run under xvfb-run";
    renderer_ = Renderer::Create(&why);
    ASSERT_NE(renderer_, nullptr) << why;
  }
  void TearDown() override {
    // The renderer goes first, while the window's graphics context still exists. After a skip both
    // pointers are null and reset does nothing.
    renderer_.reset();
    window_.reset();
  }

  window::Image Draw(const FrameDesc& frame) {
    renderer_->Render(frame, window_->Width(), window_->Height());
    return window_->ReadPixels();
  }

  std::unique_ptr<window::Window> window_;
  std::unique_ptr<Renderer> renderer_;
};

}  // namespace engine::render::testing
