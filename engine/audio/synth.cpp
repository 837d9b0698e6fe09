/*
 * Finds a clip by name in one fixed table and either renders it or stands in silence of equal
 * length. Each row ties a clip's public description to the function that renders it and the
 * loudness it is brought to. Rendering goes from float samples through levelling to 16-bit PCM,
 * while the silent path needs only the row's rate and sample count. The listing and loop queries
 * read a copy of the descriptions taken from the same table, so a new row reaches them all.
 */
#include "engine/audio/synth.h"

#include "engine/audio/clip_mastering.h"
#include "engine/audio/clip_recipes.h"
#include "engine/core/log.h"

namespace engine::audio {
namespace {

using Render = std::vector<float> (*)(int rate);

struct Recipe {
  Synth::ClipInfo info;
  Render render;
  float loudnessDb;  // loudest 50 ms, RMS dBFS: how loud each sits against the others
};

// Music at 22.05 kHz leaves the highs to the effects and halves the memory of the long loops.
const std::vector<Recipe>& Recipes() {
  // The last number in each description must match what the recipe renders at that rate, cut to
  // whole samples: tick lasts 0.065 s, and 0.065 * 44100 = 2866.5 gives 2866.
  static const std::vector<Recipe> recipes = {
      {{"engine_loop", true, AudioClip::kRate44k, 44100}, recipes::EngineLoop, -15.0f},
      {{"horn", false, AudioClip::kRate44k, 19845}, recipes::Horn, -13.0f},
      {{"siren_loop", true, AudioClip::kRate44k, 132300}, recipes::SirenLoop, -15.0f},
      {{"crash", false, AudioClip::kRate44k, 70560}, recipes::Crash, -9.0f},
      {{"skid_loop", true, AudioClip::kRate44k, 44100}, recipes::SkidLoop, -18.0f},
      {{"whoosh", false, AudioClip::kRate44k, 24255}, recipes::Whoosh, -16.0f},
      {{"coin", false, AudioClip::kRate44k, 26460}, recipes::Coin, -15.0f},
      {{"checkpoint", false, AudioClip::kRate44k, 44100}, recipes::Checkpoint, -15.0f},
      {{"level_up", false, AudioClip::kRate44k, 66150}, recipes::LevelUp, -15.0f},
      {{"tick", true, AudioClip::kRate44k, 2866}, recipes::Tick, -22.0f},
      {{"label_slide", false, AudioClip::kRate44k, 13230}, recipes::LabelSlide, -22.0f},
      {{"menu_click", false, AudioClip::kRate44k, 2646}, recipes::MenuClick, -19.0f},
      {{"music_drive", true, AudioClip::kRate22k, 176400}, recipes::DriveMusic, -16.0f},
      {{"music_menu", true, AudioClip::kRate22k, 252000}, recipes::MenuMusic, -18.0f},
  };
  return recipes;
}

}  // namespace

ClipPtr Synth::Make(std::string_view name) {
  for (const Recipe& r : Recipes()) {
    if (r.info.name != name) continue;
    // Nothing is cached, so each call renders again. Levelling works on the floats, before they
    // are rounded to 16 bits.
    std::vector<float> samples = r.render(r.info.sampleRate);
    mastering::SetLevel(samples, r.info.sampleRate, r.loudnessDb);
    return AudioClip::Create(std::string(name), r.info.sampleRate, mastering::ToPcm16(samples));
  }
  Log::Error("audio: no synthesised clip is called '", name, "'");
  return nullptr;
}

ClipPtr Synth::MakeSilent(std::string_view name) {
  for (const Recipe& r : Recipes()) {
    if (r.info.name != name) continue;
    return AudioClip::Create(std::string(name), r.info.sampleRate,
                             std::vector<int16_t>(static_cast<size_t>(r.info.sampleCount), 0));
  }
  Log::Error("audio: no synthesised clip is called '", name, "'");
  return nullptr;
}

const std::vector<Synth::ClipInfo>& Synth::Clips() {
  // Filled once, on the first call. The copied names are views of string literals, so they stay
  // valid.
  static const std::vector<ClipInfo> infos = [] {
    std::vector<ClipInfo> out;
    for (const Recipe& r : Recipes()) out.push_back(r.info);
    return out;
  }();
  return infos;
}

std::vector<std::string> Synth::Names() {
  std::vector<std::string> names;
  for (const ClipInfo& info : Clips()) names.emplace_back(info.name);
  return names;
}

// An unknown name counts as not looping and, unlike in Make, is not logged.
bool Synth::IsLoop(std::string_view name) {
  for (const ClipInfo& info : Clips()) {
    if (info.name == name) return info.loop;
  }
  return false;
}

}  // namespace engine::audio
