#pragma once
// Captions for the sounds of a run that carry news, for players who cannot hear them: the
// siren of the police close behind, a traffic car's horn (and from which side), a checkpoint
// passed. A caption line shows while its sound matters and fades after; only with the
// "Captions" option on.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace engine {
class AudioSource;
namespace ui {
class Label;
class Widget;
}  // namespace ui
}  // namespace engine

namespace game {

class PoliceSound;

class SoundCaptions : public engine::Component {
 public:
  enum class Where { Nowhere, Around };  // Around: the caption says the sound's side
  struct Cue {
    std::string clip;  // the clip's name as it is played
    std::string text;  // what the caption says
    Where where = Where::Nowhere;
    // Which sources of the clip this caption is for (none: all); a clip can serve several
    // sounds, as the checkpoint jingle also sounds for a pickup.
    std::function<bool(const engine::AudioSource&)> from;
  };

  // Scene settings.
  std::vector<Cue> cues;
  engine::ui::Widget* panel = nullptr;      // holds the lines; shown while one is
  std::vector<engine::ui::Label*> lines;    // top to bottom
  std::vector<engine::ui::Widget*> plates;  // each line's plate, shown while its line is used
  PoliceSound* police = nullptr;            // the siren's loudness follows the police's nearness
  std::string sirenText = "SIREN NEAR";
  float sirenNearLevel = 0.3f;  // the siren's tint strength from which the police are "near"
  float holdSeconds = 2.0f;     // a one-off sound's caption stays this long (game time)

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;

  // The caption lines shown now, top to bottom (also for tests).
  std::vector<std::string> Shown() const;

 private:
  struct Line {
    std::string text;
    float left = 0.0f;  // seconds still to show
  };
  void Heard(const std::string& clip, const engine::AudioSource& source);
  std::string Side(const engine::AudioSource& source) const;
  bool SirenNear() const;
  std::vector<Line> heard_;
};

}  // namespace game
