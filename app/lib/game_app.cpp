#include "app/lib/game_app.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <set>

#include "app/lib/autopilot.h"
#include "app/lib/command_line.h"
#include "app/lib/frame_stats.h"
#include "app/lib/gas_holder.h"
#include "app/lib/message_quote.h"
#include "app/lib/platform_settings.h"
#include "app/lib/profile_presets.h"
#include "app/lib/run_report.h"
#include "app/lib/scene_loading.h"
#include "app/lib/script_player.h"
#include "app/lib/session_recording.h"
#include "app/lib/session_script.h"
#include "app/lib/stop_signals.h"
#include "app/lib/window_session.h"
#include "content/ads/ads_platform_resource.h"
#include "content/ads/development_ads.h"
#include "content/frontend/first_start_builder.h"
#include "content/frontend/splash_scene.h"
#include "content/game_content.h"
#include "content/results/reward_table.h"
#include "content/scene_registry.h"
#include "content/showcase_scene.h"
#include "content/widgets/save_notice_builder.h"
#include "engine/content/content_error.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/input/focus_navigator.h"
#include "engine/input/input_system.h"
#include "engine/net/connection_probe.h"
#include "engine/physics/physics_world.h"
#include "engine/platform/culture.h"
#include "engine/platform/headless_backend.h"
#include "engine/platform/main_loop.h"
#include "engine/platform/native_messages.h"
#include "engine/platform/platform_services.h"
#include "engine/platform/system_clock.h"
#include "engine/platform/user_paths.h"
#include "engine/sound/sound_system.h"
#include "engine/storage/file_lock.h"
#include "engine/storage/key_value_store.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "game/core/analytics.h"
#include "game/core/game_tuning.h"
#include "game/core/gameplay_handler.h"
#include "game/core/profile_autosave.h"
#include "game/core/profile_store.h"
#include "game/core/run_state.h"
#include "game/frontend/first_start_scene.h"
#include "game/meta/accessibility_options.h"
#include "game/meta/display_options.h"
#include "game/meta/feedback_mail.h"
#include "game/modes/mode_challenges.h"
#include "game/results/gui_game_over.h"
#include "game/vehicle/control_bindings.h"

#ifdef __ANDROID__
#include "engine/platform/android/jni_platform.h"
#include "game/ads/api_ads.h"
#include "game/ads/device_ad_bridge.h"
#endif

namespace overtake {
namespace {

// The profile file: the one asked for, a fresh temporary one for a headless run or a replay
// (so tests and tools never touch the player's own), or the player's data folder.
std::filesystem::path TemporaryProfilePath(std::ostream& err) {
  std::string pattern =
      (std::filesystem::temp_directory_path() / "overtake-profile-XXXXXX").string();
  if (char* dir = mkdtemp(pattern.data())) return std::filesystem::path(dir) / "profile.db";
  err << "overtake: cannot create a temporary profile folder in "
      << std::filesystem::temp_directory_path().string() << "\n";
  return {};
}

std::filesystem::path ChooseProfilePath(const CommandLine& options, bool& temporary, bool& owned,
                                        std::ostream& err) {
  temporary = false;
  owned = false;
  if (!options.profilePath.empty() && options.replayPath.empty()) return options.profilePath;
  if (options.headless || !options.replayPath.empty()) {
    std::filesystem::path path = TemporaryProfilePath(err);
    temporary = !path.empty();
    return path;
  }
  try {
    owned = true;
    return engine::UserPaths::DataDir("overtake") / "profile.db";
  } catch (const std::exception& e) {
    err << "overtake: " << e.what() << "\n";
    return {};
  }
}

// The options of a recorded session replace those that shaped the run; what to show and
// where to write stays as asked now.
bool TakeReplayOptions(CommandLine& options, std::optional<Recording>& replay, std::ostream& err) {
  std::string error;
  replay = Recording::Load(options.replayPath, error);
  if (!replay) {
    err << "overtake: " << error << "\n";
    return false;
  }
  if (replay->version != OVERTAKE_VERSION) {
    err << "overtake: " << options.replayPath << " was recorded by version " << replay->version
        << "; this is version " << OVERTAKE_VERSION
        << ", and a replay plays only on its own build\n";
    return false;
  }
  CommandLineResult recorded = ParseCommandLine(replay->args);
  if (!recorded.error.empty()) {
    err << "overtake: " << options.replayPath << ": " << recorded.error << "\n";
    return false;
  }
  options.scene = recorded.options.scene;
  options.culture = recorded.options.culture;
  options.holdGas = recorded.options.holdGas;
  options.seed = replay->seed;
  options.presets.clear();
  options.mode.reset();
  options.car.reset();
  return true;
}

// The options that shape a run, as recorded with it.
std::vector<std::string> ShapingArgs(const CommandLine& o) {
  std::vector<std::string> args;
  if (!o.scene.empty()) args.insert(args.end(), {"--scene", o.scene});
  args.insert(args.end(), {"--culture", std::string(engine::Culture::Current().Name())});
  if (o.holdGas) args.push_back("--hold-gas");
  return args;
}

// The feedback mail's settings: the player's mail.conf in the config folder and the
// OVERTAKE_MAIL_* environment. A headless run reads the environment alone, so no test or tool
// ever mails through the player's own account. Problems are named, never the values.
void LoadMailSettings(bool headless) {
  std::filesystem::path file;
  if (!headless) {
    try {
      std::filesystem::path dir = engine::UserPaths::ConfigDir("overtake");
      if (!dir.empty()) file = dir / "mail.conf";
    } catch (const engine::UserPathsError& e) {
      engine::Log::Warn("feedback mail: ", e.what());
    }
  }
  engine::net::MailSettings mail = engine::net::MailSettings::Load(file, "OVERTAKE");
  for (const std::string& problem : mail.problems) engine::Log::Warn("feedback mail: ", problem);
  game::FeedbackMail::SetSettings(std::move(mail));
}

// The menu's connection test: the page of platform.json, or OVERTAKE_PROBE_ADDRESS. A window
// asks the network; a headless session never leaves the process unless the environment names a
// page, and answers online (so its notices and buttons are the same on every machine).
// OVERTAKE_DEVICE_MEMORY_MB plays a device of that memory (the low-memory notice).
void SetUpDevice(const PlatformSettings& platform, bool headless, std::ostream& err) {
  engine::net::ConnectionProbe& probe = engine::net::ConnectionProbe::Shared();
  const char* address = std::getenv("OVERTAKE_PROBE_ADDRESS");
  const bool named = address && *address;
  probe.Configure({named ? std::string(address) : platform.connectionProbeAddress,
                   std::chrono::milliseconds(4000), ""});
  probe.SetFixedAnswer(headless && !named ? std::optional<bool>(true) : std::nullopt);
  if (const char* memory = std::getenv("OVERTAKE_DEVICE_MEMORY_MB"); memory && *memory) {
    char* end = nullptr;
    const long long mb = std::strtoll(memory, &end, 10);
    if (*end == '\0' && mb > 0) {
      engine::PlatformServices::SetDeviceMemoryMB(mb);
    } else {
      err << "overtake: OVERTAKE_DEVICE_MEMORY_MB is not a number of megabytes; ignored\n";
    }
  }
}

int SetUpProcess(const CommandLine& options, std::ostream& err) {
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
    ::content::GameContent::Load(dataDir);
    ::content::RewardTable::LoadFrom(dataDir / ::content::RewardTable::kFileName);
    ::content::InstallAdsReceiver(::content::AdsSettings::Load(dataDir / "ads.json"));
#ifdef __ANDROID__
    // On the device the ad library's bridge class answers; the simulator is never made.
    game::ApiAds::UseDeviceBridge(std::make_unique<game::DeviceAdBridge>());
    engine::android::InstallPackageQuery();
#endif
    ::content::InstallDevelopmentAds();
    engine::PlatformServices::SetPackageIdentifier(platform.packageIdentifier);
    engine::PlatformServices::SetStoreDetailsAddress(platform.storeDetailsAddress);
    SetUpDevice(platform, options.headless, err);
  } catch (const engine::ContentError& e) {
    err << "overtake: " << e.what() << "\n";
    return 1;
  }
  LoadMailSettings(options.headless);
  return 0;
}

// Whether a session opened at `scene` skips the start-up screens that set up a first launch.
bool SkipsFirstStart(const std::string& scene) {
  return !scene.empty() && scene != ::content::kSplashSceneName &&
         scene != ::content::kFirstStartSceneName;
}

void WriteProfileStart(const CommandLine& options, const Recording* replay) {
  for (const std::string& text : options.presets) {
    std::string error;
    ApplyProfilePreset(*ParseProfilePreset(text, error));
  }
  if (replay) {
    for (const std::string& text : replay->profile) {
      std::string error;
      if (auto preset = ParseProfilePreset(text, error)) ApplyProfilePreset(*preset);
    }
  }
  // A fresh profile opened straight into a scene has no first-start screen to fill its tank:
  // it gets the first launch's fuel all the same, unless a preset set the tank or made the
  // player a returning one.
  if (SkipsFirstStart(options.scene) && !game::ProfileStore::Contains("FirstTime") &&
      !game::ProfileStore::Contains("FUEL"))
    game::FirstStartScene::GiveFirstLaunchFuel();
  if (options.mode) game::ProfileStore::WriteInt("GameMode", *options.mode);
  // A race run needs a race: a profile that never picked one starts at the first, as the race
  // list would.
  const int race = game::ProfileStore::ReadInt("RaceSelected");
  if (options.mode == 4 && (race < 1 || race > 10)) game::ProfileStore::WriteInt("RaceSelected", 1);
  // A challenge run needs a challenge: one the profile never picked starts at the first, as the
  // challenge board would offer it.
  const int challenge = game::ProfileStore::ReadInt("ChallengeNumber");
  if (options.mode == 2 && (challenge < 1 || challenge > game::Mode_Challenges::kChallenges))
    game::ProfileStore::WriteInt("ChallengeNumber", 1);
  if (options.car) game::ProfileStore::WriteInt("SELECTEDCAR", *options.car);
}

// A recording starts from what the profile holds now, on a wall clock that moves with the
// frames, so its replay meets the same state. Headless runs only record what they would ask of
// the device.
std::optional<Recording> StartRecording(const CommandLine& options, uint64_t seed,
                                        const Recording* replay) {
  std::optional<Recording> record;
  if (!options.recordPath.empty()) {
    record.emplace();
    record->version = OVERTAKE_VERSION;
    record->seed = seed;
    record->args = ShapingArgs(options);
    for (const auto& entry : game::ProfileStore::Keys())
      record->profile.push_back(PresetText(entry.key, entry.value));
  }
  if (replay) {
    engine::SystemClock::SetFixed(engine::DateTime::FromSeconds(replay->clockSeconds));
  } else if (options.headless || record) {
    engine::SystemClock::SetFixed(engine::SystemClock::RealNow());
  }
  if (record) record->clockSeconds = engine::SystemClock::Now().ToSeconds();
  if (options.headless)
    engine::PlatformServices::SetMode(engine::PlatformServices::Mode::Recording);
  return record;
}

// A session script is checked whole, against the keys and the objects of every scene, before
// anything runs; its problems are reported with their lines.
std::optional<Script> CheckScript(const CommandLine& options, engine::Engine& engine,
                                  const engine::input::InputSystem& input, std::ostream& err) {
  ScriptCheck check;
  for (const auto& b : input.bindings().bindings()) check.keys.insert(b.name);
  // The menus' own keys: a script may move a focus and press it, too.
  for (const std::string& k : engine::input::FocusNavigator::Keys()) check.keys.insert(k);
  // Any letter or digit, for scripts that rebind a driving key on the settings screen.
  for (char c = 'a'; c <= 'z'; ++c) check.keys.insert(std::string(1, c));
  for (char c = '0'; c <= '9'; ++c) check.keys.insert(std::string(1, c));
  for (std::string& name : engine.scenes().ObjectNamesOfAllScenes())
    check.objects.insert(std::move(name));
  check.frameTime = options.frameTime;
  std::vector<std::string> problems;
  auto script = LoadScript(options.scriptPath, check, problems);
  if (!script) {
    for (const std::string& p : problems) err << "overtake: " << p << "\n";
  }
  return script;
}

// When the session ends: after its frames or seconds, at the end asked for by --until, or, a
// scripted run without another end, with its script.
engine::LoopLimits SessionEnd(const CommandLine& options,
                              const std::optional<ScriptPlayer>& scriptPlayer,
                              std::function<bool()> resultsPaid) {
  engine::LoopLimits limits;
  limits.frames = options.frames;
  limits.seconds = options.seconds;
  limits.stopWhen = [&options, &scriptPlayer, resultsPaid = std::move(resultsPaid)] {
    if (StopSignals::Received()) return true;
    if (options.until == "gameover") return game::TheRun().gameplay.gameOver;
    if (options.until == "results") return resultsPaid();
    if (options.until.rfind("scene:", 0) == 0)
      return engine::SceneManager::GetActiveScene().buildIndex() ==
             std::stoi(options.until.substr(6));
    return scriptPlayer && scriptPlayer->finished() && !options.seconds && !options.frames;
  };
  return limits;
}

// The session's end state as one JSON line, with what it cost when asked.
void WriteEndLine(std::ostream& out, const RunReport& report, uint64_t seed,
                  FrameStats* frameStats) {
  std::string endLine = report.JsonLine(seed);
  if (frameStats) {
    auto line = nlohmann::ordered_json::parse(endLine);
    line["frameStats"] = FrameStats::ToJson(frameStats->Summarize());
    endLine = line.dump();
  }
  out << endLine << "\n";
}

// --dump-profile: every key with its type, to the output or a file. False when the file could
// not be written.
bool DumpProfile(const CommandLine& options, std::ostream& out, std::ostream& err) {
  if (options.dumpProfilePath.empty()) return true;
  if (options.dumpProfilePath == "-") {
    WriteProfileJson(out);
    return true;
  }
  std::ofstream file(options.dumpProfilePath);
  WriteProfileJson(file);
  if (!file) {
    err << "overtake: cannot write the profile dump to " << options.dumpProfilePath << "\n";
    return false;
  }
  return true;
}

// Closes the profile (saving what is still unsaved) and removes a temporary one's folder, at
// the end of the session or on any early return.
struct ProfileCloser {
  bool temporary;
  std::filesystem::path path;
  bool closed = false;
  // Whether everything reached the disk.
  bool Close() {
    if (closed) return true;
    closed = true;
    const bool saved = game::ProfileStore::Close();
    std::error_code ec;
    if (temporary) std::filesystem::remove_all(path.parent_path(), ec);
    return saved;
  }
  ~ProfileCloser() { Close(); }
};

// Takes the profile's lock. When another copy of the game holds it, a headless run goes on
// with a copy of the profile in a temporary folder (nothing it does is kept) and a window
// session stops; either says so.
bool LockProfile(const CommandLine& options, std::filesystem::path& path, bool& temporary,
                 std::optional<engine::FileLock>& lock, std::ostream& err) {
  std::error_code ec;
  if (path.has_parent_path()) engine::KeyValueStore::CreateFolder(path.parent_path());
  std::string error;
  switch (engine::FileLock::Acquire(path, &lock, &error)) {
    case engine::FileLock::Outcome::Held:
      return true;
    case engine::FileLock::Outcome::Failed:
      err << "overtake: " << error << "\n";
      return false;
    case engine::FileLock::Outcome::Busy:
      break;
  }
  if (!options.headless) {
    err << "overtake: the profile " << path.string()
        << " is in use by another copy of the game; close that one first\n";
    return false;
  }
  std::filesystem::path copy = TemporaryProfilePath(err);
  if (copy.empty()) return false;
  if (std::filesystem::exists(path, ec) && !engine::KeyValueStore::CopyFile(path, copy, &error)) {
    err << "overtake: " << error << "\n";
    std::filesystem::remove_all(copy.parent_path(), ec);
    return false;
  }
  err << "overtake: the profile " << path.string()
      << " is in use by another copy of the game; this run works on a copy of it (" << copy.string()
      << "), which is not kept\n";
  path = copy;
  temporary = true;
  return true;
}

// A replay is checked like a script: every control it presses is one the game has.
bool CheckReplayControls(const CommandLine& options, const Recording& replay,
                         engine::Engine& engine, std::ostream& err) {
  const std::vector<std::string> names = engine.scenes().ObjectNamesOfAllScenes();
  const std::set<std::string> objects(names.begin(), names.end());
  for (const RecordedEvent& e : replay.events) {
    const bool control = e.kind == RecordedEvent::Kind::Press ||
                         e.kind == RecordedEvent::Kind::Release ||
                         e.kind == RecordedEvent::Kind::Tap;
    if (control && !objects.count(e.control)) {
      err << "overtake: " << options.replayPath << ": frame " << e.frame << ": no object named "
          << Quote(e.control) << " in the game's scenes\n";
      return false;
    }
  }
  return true;
}

// The session's last words: how a stop signal ended it, and a failure when progress could not
// be saved at close, whatever else went well.
int EndSession(ProfileCloser& closer, const std::filesystem::path& profilePath, int code,
               std::ostream& err) {
  if (const int signal = StopSignals::Received()) {
    err << "overtake: stopped by " << (signal == SIGINT ? "SIGINT" : "SIGTERM")
        << "; the profile is saved\n";
  }
  const std::size_t unsaved = game::ProfileStore::UnsavedCount();
  if (!closer.Close()) {
    err << "overtake: " << unsaved << " changes to the profile " << profilePath.string()
        << " could not be saved and are lost\n";
    if (code == 0) code = 1;
  }
  return code;
}

}  // namespace

int RunGame(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const FrameStats::Clock::time_point processStart = FrameStats::Clock::now();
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
  std::optional<Recording> replay;
  if (!options.replayPath.empty() && !TakeReplayOptions(options, replay, err)) return 2;
  if (int code = SetUpProcess(options, err)) return code;

  bool temporaryProfile = false;
  bool ownedProfile = false;
  std::filesystem::path profilePath =
      ChooseProfilePath(options, temporaryProfile, ownedProfile, err);
  if (profilePath.empty()) return 1;
  // One copy of the game at a time on a profile: two would save over each other's progress.
  std::optional<engine::FileLock> profileLock;
  if (!temporaryProfile && !LockProfile(options, profilePath, temporaryProfile, profileLock, err))
    return 1;
  if (auto opened = game::ProfileStore::Open(profilePath, ownedProfile); !opened) {
    err << "overtake: " << opened.error << "\n";
    if (temporaryProfile) std::filesystem::remove_all(profilePath.parent_path());
    return 1;
  }
  ProfileCloser closer{temporaryProfile, profilePath};
  // SIGTERM and SIGINT end the session like a closed window: saved and tidied up.
  StopSignals stopSignals;
  WriteProfileStart(options, replay ? &*replay : nullptr);
  // The player's display and accessibility choices hold from the first frame.
  game::DisplayOptions::Apply();
  game::AccessibilityOptions::Apply();
  // The run's analytics events go beside its profile (a temporary one goes with it).
  game::Analytics::Open(profilePath.parent_path() / "analytics.jsonl");
  struct AnalyticsCloser {
    ~AnalyticsCloser() { game::Analytics::Close(); }
  } analyticsCloser;

  uint64_t seed = options.seed.value_or(
      static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
  engine::Random::InitState(seed);

  std::optional<Recording> record = StartRecording(options, seed, replay ? &*replay : nullptr);

  engine::Engine engine;
  engine::ui::EventSystem::Reset();  // nothing is held at the start of a session
  game::ProfileAutosave autosave;
  engine.AddSystem(&autosave);
  // A headless run is silent; a window without a sound card says so once and plays on.
  engine::SoundSystem sound(engine::audio::AudioDeviceOptions{options.headless, 32});
  engine.AddSystem(&sound);
  engine::input::InputSystem input;
  // The shipped bindings, with the player's own choices from the profile laid over them.
  game::ControlBindings::SetDefaults(::content::GameContent::controls().actions,
                                     ::content::GameContent::controls().bindings);
  input.SetBindings(game::ControlBindings::Effective());
  engine.AddSystem(&input);
  // The physics world exists before any scene loads, so every body joins it.
  engine::PhysicsWorld physics;
  engine.AddSystem(&physics);
  // The ad library's answers arrive between frames.
  engine::NativeMessagePump nativeMessages;
  engine.AddSystem(&nativeMessages);
  engine::ui::Canvas::SetScreenSize(
      {static_cast<float>(engine::Screen::width), static_cast<float>(engine::Screen::height)});
  ::content::RegisterScenes(engine.scenes());
  ::content::ui::BuildSaveNotice();

  std::optional<ScriptPlayer> scriptPlayer;
  if (!options.scriptPath.empty()) {
    std::optional<Script> script = CheckScript(options, engine, input, err);
    if (!script) return 2;
    scriptPlayer.emplace(std::move(*script), input);
    engine.AddSystem(&*scriptPlayer);
  }
  if (replay && !CheckReplayControls(options, *replay, engine, err)) return 2;
  RunReport report;
  engine.AddSystem(&report);
  FrameStats frameStats(processStart);
  if (options.frameStats) engine.AddSystem(&frameStats);
  GasHolder gasHolder;
  if (options.holdGas) engine.AddSystem(&gasHolder);
  // The results screen of the scene, once found.
  engine::Ref<game::GUI_GameOver> results;
  auto resultsPaid = [&results] {
    if (!results) {
      engine::GameObject* panel = engine::GameObject::Find("ResultsPanel");
      results = panel ? panel->GetComponent<game::GUI_GameOver>() : nullptr;
    }
    return results && results->coinsPaid;
  };
  Autopilot autopilot;
  if (options.until.empty()) autopilot.KeepPlaying();
  if (options.autopilot) engine.AddSystem(&autopilot);

  engine::LoopLimits limits = SessionEnd(options, scriptPlayer, resultsPaid);

  int code = 0;
  if (options.headless) {
    std::string first = options.scene.empty() ? ::content::kSplashSceneName : options.scene;
    if (!LoadFirstScene(engine, first, err)) return 1;
    engine::HeadlessBackend headless(options.frameTime);
    std::optional<ReplayBackend> player;
    if (replay) {
      player.emplace(*replay, input);
      engine.AddSystem(&*player);
    }
    code = engine::RunMainLoop(
        engine, player ? static_cast<engine::PlatformBackend&>(*player) : headless, limits);
    if (player) engine.RemoveSystem(&*player);
  } else {
    std::string first = options.scene.empty() ? ::content::kSplashSceneName : options.scene;
    WindowSessionResult r =
        RunInWindow(engine, input, options, limits, first, record ? &*record : nullptr,
                    replay ? &*replay : nullptr, scriptPlayer ? &*scriptPlayer : nullptr, err,
                    options.frameStats ? &frameStats : nullptr);
    if (!r.started) return 1;
    code = r.code;
  }

  if (scriptPlayer) {
    for (const std::string& p : scriptPlayer->errors()) err << "overtake: " << p << "\n";
  }
  if (record) {
    std::string error;
    if (!record->Save(options.recordPath, error)) {
      err << "overtake: " << error << "\n";
      if (code == 0) code = 1;
    }
  }
  WriteEndLine(out, report, seed, options.frameStats ? &frameStats : nullptr);
  if (!DumpProfile(options, out, err) && code == 0) code = 1;
  return EndSession(closer, profilePath, code, err);
}

}  // namespace overtake
