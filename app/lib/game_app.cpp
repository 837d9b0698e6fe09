#include "app/lib/game_app.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <charconv>
#include <cstdlib>

#include "app/lib/command_line.h"
#include "app/lib/platform_settings.h"
#include "app/lib/profile_presets.h"
#include "app/lib/script_player.h"
#include "app/lib/session_script.h"
#include "game/core/gameplay_handler.h"
#include "content/sandbox_scene.h"
#include "content/showcase_scene.h"
#include "content/widgets/toast_overlay.h"
#include "app/lib/window_input.h"
#include "engine/core/screen.h"
#include "engine/graphics/render_system.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/input/input_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/ui_gl_renderer.h"
#include "engine/sound/sound_system.h"
#include "engine/render/renderer.h"
#include "engine/window/window.h"
#include "engine/window/window_backend.h"
#include "content/scene_registry.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/content/content_error.h"
#include "engine/platform/culture.h"
#include "engine/platform/headless_backend.h"
#include "engine/platform/platform_services.h"
#include "engine/platform/system_clock.h"
#include "engine/platform/user_paths.h"
#include "game/core/game_tuning.h"
#include "game/core/profile_autosave.h"
#include "game/core/profile_store.h"
#include "engine/platform/main_loop.h"

namespace overtake {
namespace {

// The profile file: the one asked for, a fresh temporary one for a headless run (so tests and
// tools never touch the player's own), or the player's data folder.
std::filesystem::path ChooseProfilePath(const CommandLine& options, bool& temporary,
                                        std::ostream& err) {
  temporary = false;
  if (!options.profilePath.empty()) return options.profilePath;
  if (options.headless) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "overtake-profile-XXXXXX").string();
    if (char* dir = mkdtemp(pattern.data())) {
      temporary = true;
      return std::filesystem::path(dir) / "profile.db";
    }
    err << "overtake: cannot create a temporary profile folder in "
        << std::filesystem::temp_directory_path().string() << "\n";
    return {};
  }
  try {
    return engine::UserPaths::DataDir("overtake") / "profile.db";
  } catch (const std::exception& e) {
    err << "overtake: " << e.what() << "\n";
    return {};
  }
}

bool LoadFirstScene(engine::Engine& engine, const std::string& scene, std::ostream& err) {
  int index = 0;
  auto [ptr, ec] = std::from_chars(scene.data(), scene.data() + scene.size(), index);
  bool numeric = ec == std::errc() && ptr == scene.data() + scene.size();
  bool ok = numeric ? engine.LoadSceneNow(index) : engine.LoadSceneNow(scene);
  if (!ok) err << "overtake: no scene '" << scene << "'\n";
  return ok;
}

}  // namespace

int RunGame(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  CommandLineResult parsed = ParseCommandLine(args);
  if (!parsed.error.empty()) {
    err << "overtake: " << parsed.error << "\n";
    return 2;
  }
  CommandLine options = parsed.options;
  if (options.help) {
    out << CommandLineUsage();
    return 0;
  }
  if (options.version) {
    out << "overtake " << OVERTAKE_VERSION << "\n";
    return 0;
  }

  if (!options.culture.empty()) {
    if (!engine::Culture::SetCurrent(options.culture)) {
      err << "overtake: unknown culture '" << options.culture << "' (known:";
      for (const engine::Culture& c : engine::Culture::All()) err << " " << c.Name();
      err << ")\n";
      return 2;
    }
  } else {
    engine::Culture::SetCurrent(engine::Culture::FromEnvironment().Name());
  }

  std::filesystem::path dataDir = options.dataDir.empty() ? OVERTAKE_DATA_DIR : options.dataDir;
  try {
    game::GameTuning::LoadFrom(dataDir / "tuning.json");
    PlatformSettings platform = PlatformSettings::Load(dataDir / "platform.json");
    engine::PlatformServices::SetPackageIdentifier(platform.packageIdentifier);
  } catch (const engine::ContentError& e) {
    err << "overtake: " << e.what() << "\n";
    return 1;
  }

  bool temporaryProfile = false;
  std::filesystem::path profilePath = ChooseProfilePath(options, temporaryProfile, err);
  if (profilePath.empty()) return 1;
  if (auto opened = game::ProfileStore::Open(profilePath); !opened) {
    err << "overtake: " << opened.error << "\n";
    return 1;
  }
  struct ProfileCloser {
    bool temporary;
    std::filesystem::path path;
    ~ProfileCloser() {
      game::ProfileStore::Close();
      if (temporary) std::filesystem::remove_all(path.parent_path());
    }
  } closer{temporaryProfile, profilePath};

  for (const std::string& text : options.presets) {
    std::string error;
    ApplyProfilePreset(*ParseProfilePreset(text, error));
  }
  if (options.mode) game::ProfileStore::WriteInt("GameMode", *options.mode);
  if (options.car) game::ProfileStore::WriteInt("SELECTEDCAR", *options.car);

  uint64_t seed = options.seed.value_or(
      static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
  engine::Random::InitState(seed);

  engine::Engine engine;
  game::ProfileAutosave autosave;
  engine.AddSystem(&autosave);
  // A headless run is silent; a window without a sound card says so once and plays on.
  engine::SoundSystem sound(engine::audio::AudioDeviceOptions{options.headless, 32});
  engine.AddSystem(&sound);
  engine::input::InputSystem input;
  engine.AddSystem(&input);
  // The physics world exists before any scene loads, so every body joins it.
  engine::PhysicsWorld physics;
  engine.AddSystem(&physics);
  engine::ui::Canvas::SetScreenSize({static_cast<float>(engine::Screen::width),
                                     static_cast<float>(engine::Screen::height)});
  ::content::RegisterScenes(engine.scenes());

  // A session script is checked whole before anything runs.
  std::optional<ScriptPlayer> scriptPlayer;
  if (!options.scriptPath.empty()) {
    ScriptCheck check;
    for (const auto& b : input.bindings().bindings()) check.keys.insert(b.name);
    for (std::string& name : engine.scenes().ObjectNamesOfAllScenes()) check.objects.insert(std::move(name));
    check.frameTime = options.frameTime;
    std::vector<std::string> problems;
    auto script = LoadScript(options.scriptPath, check, problems);
    if (!script) {
      for (const std::string& p : problems) err << "overtake: " << p << "\n";
      return 2;
    }
    scriptPlayer.emplace(std::move(*script), input);
    engine.AddSystem(&*scriptPlayer);
  }
  if (options.until == "results") {
    err << "overtake: --until results: this build has no results screen yet\n";
    return 2;
  }

  engine::LoopLimits limits;
  limits.frames = options.frames;
  limits.seconds = options.seconds;
  limits.stopWhen = [&] {
    if (options.until == "gameover") return game::GameplayHandler::gameOver;
    if (options.until.rfind("scene:", 0) == 0)
      return engine::SceneManager::GetActiveScene().buildIndex() == std::stoi(options.until.substr(6));
    // Without another end, a scripted run ends with its script.
    return scriptPlayer && scriptPlayer->finished() && !options.seconds && !options.frames;
  };
  int code = 0;
  if (options.headless) {
    std::string first = options.scene.empty() ? ::content::kSandboxSceneName : options.scene;
    if (!LoadFirstScene(engine, first, err)) return 1;
    // A headless run keeps its own wall clock, which moves with the simulated frames, and only
    // records what it would ask of the device.
    engine::PlatformServices::SetMode(engine::PlatformServices::Mode::Recording);
    engine::SystemClock::SetFixed(engine::SystemClock::RealNow());
    engine::HeadlessBackend backend(options.frameTime);
    code = engine::RunMainLoop(engine, backend, limits);
  } else {
    std::string error;
    auto window = engine::window::Window::Create({}, &error);
    if (!window) {
      err << "overtake: cannot open a window (" << error << "); --headless runs without one\n";
      return 1;
    }
    auto renderer = engine::render::Renderer::Create(&error);
    if (!renderer) {
      err << "overtake: cannot draw in this window (" << error << ")\n";
      return 1;
    }
    engine::ui::UiGlRenderer ui;
    if (!ui.Initialize(&error)) {
      err << "overtake: cannot draw the screens (" << error << ")\n";
      return 1;
    }
    engine::RenderSystem render(*renderer);
    render.SetViewportSize(window->Width(), window->Height());
    // Moving bodies are drawn between their last two physics steps, so motion stays smooth at
    // any frame rate.
    render.SetPoseOverride([](engine::GameObject& o, float alpha) -> std::optional<glm::mat4> {
      auto* body = o.GetComponent<engine::Rigidbody>();
      if (!body || body->isKinematic()) return std::nullopt;
      engine::Pose pose = body->InterpolatedPose(alpha);
      glm::mat4 m = glm::mat4_cast(pose.rotation);
      m[3] = glm::vec4(pose.position, 1.0f);
      glm::vec3 s = o.transform().localScale();
      m[0] *= s.x;
      m[1] *= s.y;
      m[2] *= s.z;
      return m;
    });
    render.SetOverlay([&ui](int w, int h) {
      engine::ui::DrawList list;
      engine::ui::Canvas::BuildAll(list);
      ui.Render(list, w, h);
    });
    engine.AddSystem(&render);
    engine::WindowBackend backend(*window);
    engine::window::Window* windowPtr = window.get();
    engine::PlatformServices::SetToastPresenter(::content::ui::ToastOverlay::Show);
    engine::PlatformServices::SetClipboardWriter(
        [windowPtr](const std::string& text) { windowPtr->SetClipboardText(text); });
    engine::ui::Canvas::SetScreenSize({static_cast<float>(window->Width()),
                                       static_cast<float>(window->Height())});
    backend.SetResizeListener([&](int w, int h) {
      render.SetViewportSize(w, h);
      engine::ui::Canvas::SetScreenSize({static_cast<float>(w), static_cast<float>(h)});
    });
    backend.SetInputListener([&](const engine::window::WindowEvent& e) {
      if (auto ev = ToInputEvent(e, engine::Screen::width, engine::Screen::height)) input.Queue(*ev);
    });
    if (!options.screenshotPath.empty()) {
      if (!limits.frames) limits.frames = 60;
      backend.RequestScreenshot(options.screenshotPath, *limits.frames);
    }
    std::string first = options.scene.empty() ? ::content::kShowcaseSceneName : options.scene;
    if (!LoadFirstScene(engine, first, err)) return 1;
    code = engine::RunMainLoop(engine, backend, limits);
    engine.RemoveSystem(&render);
    ui.Shutdown();
    if (code == 0 && backend.screenshotFailed()) code = 1;
  }

  if (scriptPlayer && !scriptPlayer->errors().empty()) {
    for (const std::string& p : scriptPlayer->errors()) err << "overtake: " << p << "\n";
  }
  engine::Scene& scene = engine::SceneManager::GetActiveScene();
  out << "{\"scene\":\"" << scene.name() << "\",\"frames\":" << engine::Time::frameCount
      << ",\"seconds\":" << engine::Time::unscaledTime << ",\"seed\":" << seed << "}\n";
  if (!options.dumpProfilePath.empty()) {
    if (options.dumpProfilePath == "-") {
      WriteProfileJson(out);
    } else {
      std::ofstream file(options.dumpProfilePath);
      WriteProfileJson(file);
      if (!file) {
        err << "overtake: cannot write the profile dump to " << options.dumpProfilePath << "\n";
        return code ? code : 1;
      }
    }
  }
  return code;
}

}  // namespace overtake
