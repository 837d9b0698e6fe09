/*
 * Runs one game session in a real window, from opening it to the exit code. The window comes first
 * because the renderer and the UI need its GL context; then the render system, the platform hooks
 * and the input listeners are attached, the first scene is loaded and the main loop runs. Window
 * events become neutral input events, which go to the recorder, if there is one, and then to the
 * input queue. A recorder or a replay wraps the window backend, and the loop drives the outermost
 * of them. After the loop, the hooks that refer to local objects are taken out while those objects
 * still exist.
 */
#include "app/lib/window_session.h"

#include <glm/glm.hpp>
#include <optional>

#include "app/lib/frame_stats.h"
#include "app/lib/scene_loading.h"
#include "app/lib/script_player.h"
#include "app/lib/window_input.h"
#include "content/widgets/toast_overlay.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/graphics/render_system.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/platform_services.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/ui_gl_renderer.h"
#include "engine/window/window.h"
#include "engine/window/window_backend.h"

namespace overtake {
namespace {

// Moving bodies are drawn between their last two physics steps, so motion stays smooth at
// any frame rate.
std::optional<glm::mat4> InterpolatedBodyPose(engine::GameObject& o, float alpha) {
  // Objects without a body and kinematic bodies yield no pose here, since interpolation is meant
  // for bodies the physics steps move.
  auto* body = o.GetComponent<engine::Rigidbody>();
  if (!body || body->isKinematic()) return std::nullopt;
  engine::Pose pose = body->InterpolatedPose(alpha);
  // Builds translate * rotate * scale by hand: scaling a rotation column stretches the object
  // along its own axis. With s.x = 2 the first column doubles in length but keeps its direction,
  // and the position in column 3 is untouched.
  glm::mat4 m = glm::mat4_cast(pose.rotation);
  m[3] = glm::vec4(pose.position, 1.0f);
  glm::vec3 s = o.transform().localScale();
  m[0] *= s.x;
  m[1] *= s.y;
  m[2] *= s.z;
  return m;
}

// Screen and Canvas each hold the size, so both are set together; input conversion reads the one
// in Screen.
void SetScreenSize(int w, int h) {
  engine::Screen::width = w;
  engine::Screen::height = h;
  engine::ui::Canvas::SetScreenSize({static_cast<float>(w), static_cast<float>(h)});
}

}  // namespace

WindowSessionResult RunInWindow(engine::Engine& engine, engine::input::InputSystem& input,
                                const CommandLine& options, engine::LoopLimits limits,
                                const std::string& firstScene, Recording* record,
                                const Recording* replay, ScriptPlayer* script, std::ostream& err,
                                FrameStats* stats) {
  // `started` stays false on the early returns below, which tells the caller that no session took
  // place.
  WindowSessionResult result;
  std::string error;
  engine::window::WindowDesc desc;
  desc.width = options.windowWidth;
  desc.height = options.windowHeight;
  desc.gles = options.gles;
  auto window = engine::window::Window::Create(desc, &error);
  if (!window) {
    err << "overtake: cannot open a window (" << error << "); --headless runs without one\n";
    return result;
  }
  auto renderer = engine::render::Renderer::Create(&error);
  // The UI shaders must be written for the kind of context the window really got, so this asks the
  // window, not the options.
  engine::ui::UiGlRenderer ui(window->gles() ? engine::ui::ShaderTarget::Gles30
                                             : engine::ui::ShaderTarget::Gl33Core);
  // If the renderer failed, the UI is not initialised, so `error` still holds the renderer's
  // reason.
  if (!renderer || !ui.Initialize(&error)) {
    err << "overtake: cannot draw in this window (" << error << ")\n";
    return result;
  }
  // From here on, failure shows in `code` alone.
  result.started = true;

  engine::RenderSystem render(*renderer);
  render.SetViewportSize(window->Width(), window->Height());
  render.SetPoseOverride(InterpolatedBodyPose);
  render.SetOverlay([&ui](int w, int h) {
    engine::ui::DrawList list;
    engine::ui::Canvas::BuildAll(list);
    ui.Render(list, w, h);
  });
  engine.AddSystem(&render);
  if (stats) stats->SetDrawCallSource([&render] { return render.stats().drawCalls; });
  SetScreenSize(window->Width(), window->Height());

  engine::window::Window* windowPtr = window.get();
  engine::PlatformServices::SetToastPresenter(::content::ui::ToastOverlay::Show);
  engine::PlatformServices::SetClipboardWriter(
      [windowPtr](const std::string& text) { windowPtr->SetClipboardText(text); });

  engine::WindowBackend windowBackend(*window);
  windowBackend.SetFrameCap(!options.uncapped);
  if (options.fixedFrameTime) windowBackend.SetFixedFrameTime(options.frameTime);
  // The optionals keep the recorder and the player in this stack frame, so the pointers given to
  // the script and the engine stay good throughout the loop.
  std::optional<RecordingBackend> recorder;
  if (record) recorder.emplace(windowBackend, *record);
  if (recorder && script) script->SetRecorder(&*recorder);
  std::optional<ReplayBackend> player;
  if (replay) {
    player.emplace(*replay, input, &windowBackend);
    engine.AddSystem(&*player);
  }

  windowBackend.SetResizeListener([&](int w, int h) {
    render.SetViewportSize(w, h);
    SetScreenSize(w, h);
  });
  windowBackend.SetInputListener([&](const engine::window::WindowEvent& e) {
    if (replay) return;  // a replay drives itself; the window only shows it
    if (auto ev = ToInputEvent(e, engine::Screen::width, engine::Screen::height)) {
      // Records the same converted event that is queued next, so a recording holds engine events
      // and not raw window ones.
      if (recorder) recorder->OnInput(*ev);
      input.Queue(*ev);
    }
  });
  windowBackend.SetAppEventListener([&](bool isPause, bool value) {
    if (!recorder) return;
    if (isPause)
      recorder->OnPause(value);
    else
      recorder->OnFocus(value);
  });
  if (!options.screenshotPath.empty()) {
    if (script && script->takesScreenshots()) {
      // The script says when: the picture of the frame its 'screenshot' line comes due.
      script->SetScreenshotTaker(
          [&windowBackend, path = options.screenshotPath](const std::string& label) {
            // The label makes a separate file name for each picture, and the current frame number
            // asks for the frame now being run.
            windowBackend.RequestScreenshot(LabelledScreenshotPath(path, label),
                                            engine::Time::frameCount);
          });
    } else {
      // Without a frame limit the session would have no last frame to picture, so it gets 60. A
      // given limit stays: with 200, the picture is asked for at frame 200. `limits` is this
      // function's own copy, and the loop below uses it.
      if (!limits.frames) limits.frames = 60;
      windowBackend.RequestScreenshot(options.screenshotPath, *limits.frames);
    }
  }
  // Loading waits until the render system is attached and the screen size is set, so the scene's
  // objects can rely on both.
  if (!LoadFirstScene(engine, firstScene, err)) {
    engine.RemoveSystem(&render);
    ui.Shutdown();
    result.code = 1;
    return result;
  }
  // The casts give the three backend types a common base for the conditional. A replay takes
  // precedence over a recorder, and the bare window backend is used when there is neither.
  engine::PlatformBackend& backend = player     ? static_cast<engine::PlatformBackend&>(*player)
                                     : recorder ? static_cast<engine::PlatformBackend&>(*recorder)
                                                : windowBackend;
  result.code = engine::RunMainLoop(engine, backend, limits);
  // The source captured `render` by reference, so it is cleared before `render` goes out of scope.
  if (stats) stats->SetDrawCallSource({});
  if (player) engine.RemoveSystem(&*player);
  if (script) {
    // The script outlives this call, while the recorder and the backend its callbacks point at do
    // not.
    script->SetRecorder(nullptr);
    script->SetScreenshotTaker({});
  }
  engine.RemoveSystem(&render);
  engine::PlatformServices::SetToastPresenter({});
  engine::PlatformServices::SetClipboardWriter({});
  ui.Shutdown();
  // A failed screenshot turns success into 1 but does not hide an error code from the loop.
  if (result.code == 0 && windowBackend.screenshotFailed()) result.code = 1;
  return result;
}

}  // namespace overtake
