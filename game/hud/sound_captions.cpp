/*
 * Turns sounds into caption lines. While enabled it listens for played clips, matches each to a
 * cue and keeps its text for holdSeconds; Update ages those lines and writes them to the labels.
 * The siren does not come through the listener: its nearness is read from the police sound on each
 * update, and it takes the first line.
 */
#include "game/hud/sound_captions.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/sound/audio_source.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "game/core/run_state.h"
#include "game/meta/accessibility_options.h"
#include "game/vehicle/player_handler.h"
#include "game/world/police_sound.h"

namespace game {

void SoundCaptions::OnEnable() {
  engine::AudioSource::SetPlayListener(
      this,
      [this](const std::string& clip, const engine::AudioSource& source) { Heard(clip, source); });
}

// The listener captures this object, so it has to be cleared before the object goes.
void SoundCaptions::OnDisable() { engine::AudioSource::ClearPlayListener(this); }

void SoundCaptions::OnDestroy() { OnDisable(); }

void SoundCaptions::Heard(const std::string& clip, const engine::AudioSource& source) {
  if (!AccessibilityOptions::Captions()) return;
  // The first match wins, so a cue with a source test must stand before a general one for the same
  // clip.
  auto cue = std::find_if(cues.begin(), cues.end(), [&](const Cue& c) {
    return c.clip == clip && (!c.from || c.from(source));
  });
  if (cue == cues.end()) return;
  // The player's own horn tells the player nothing.
  if (source.gameObject().GetComponentInParent<PlayerHandler>()) return;
  std::string text = cue->text;
  if (cue->where == Where::Around) text += Side(source);
  // A sound heard again refreshes its line rather than adding one.
  auto same =
      std::find_if(heard_.begin(), heard_.end(), [&](const Line& l) { return l.text == text; });
  if (same != heard_.end()) heard_.erase(same);
  heard_.push_back({text, holdSeconds});
  // With three labels two heard lines are kept, and the oldest, at the front, is dropped. A single
  // label still keeps one, which the siren displaces while it is near.
  const std::size_t room = lines.size() > 1 ? lines.size() - 1 : 1;  // one is kept for the siren
  if (heard_.size() > room) heard_.erase(heard_.begin());
}

// Where a sound is, as the player faces: left, right, ahead or behind.
std::string SoundCaptions::Side(const engine::AudioSource& source) const {
  engine::GameObject* eye = engine::GameObject::FindWithTag("MainCamera");
  if (!eye) return "";
  const engine::Transform& t = eye->transform();
  // The inverse rotation turns the offset into the camera's own axes. More than 2 units sideways
  // wins over depth, so (-3, 0, 40) reads LEFT.
  engine::Vec3 local = glm::inverse(t.rotation()) * (source.transform().position() - t.position());
  if (std::abs(local.x) > 2.0f) return local.x < 0.0f ? ", LEFT" : ", RIGHT";
  return local.z < 0.0f ? ", BEHIND" : ", AHEAD";
}

bool SoundCaptions::SirenNear() const {
  const RunState& run = TheRun();
  if (!police || !police->gameObject().activeInHierarchy()) return false;
  if (!run.gameplay.gameStarted || run.gameplay.gameOver) return false;
  return police->alphaValue >= sirenNearLevel;
}

std::vector<std::string> SoundCaptions::Shown() const {
  std::vector<std::string> out;
  if (!AccessibilityOptions::Captions()) return out;
  if (SirenNear()) out.push_back(sirenText);
  for (const Line& l : heard_) out.push_back(l.text);
  return out;
}

void SoundCaptions::Update() {
  // Scaled time, so captions do not run out while the game clock stands still.
  const float dt = engine::Time::deltaTime;
  for (Line& l : heard_) l.left -= dt;
  std::erase_if(heard_, [](const Line& l) { return l.left <= 0.0f; });
  const std::vector<std::string> shown = Shown();
  if (panel) panel->alpha = shown.empty() ? 0.0f : 1.0f;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (!lines[i]) continue;
    const bool used = i < shown.size();
    lines[i]->text = used ? shown[i] : "";
    if (i < plates.size() && plates[i]) plates[i]->alpha = used ? 1.0f : 0.0f;
  }
}

}  // namespace game
