/*
 * Builds a stack of three caption lines and the table of sounds that may fill them. Each cue pairs
 * a sound name with its words and an optional test on the source; the two checkpoint cues share
 * one sound and differ only by which component its object carries. The SoundCaptions component
 * gets the panel, the police sound, the cues and the lines, and is returned to the caller.
 */
#include "content/hud/sound_captions_builder.h"

#include <string>

#include "content/traffic/traffic_kinds.h"
#include "content/widgets/ui_builder.h"
#include "content/widgets/ui_style.h"
#include "engine/core/game_object.h"
#include "engine/sound/audio_source.h"
#include "game/hud/sound_captions.h"
#include "game/modes/check_point_racing.h"
#include "game/modes/check_point_script.h"

namespace content {
namespace {

// Whether the sound comes from an object with a T.
template <class T>
bool On(const engine::AudioSource& source) {
  return source.gameObject().GetComponent<T>() != nullptr;
}

}  // namespace

game::SoundCaptions& BuildSoundCaptions(engine::Scene& scene, engine::GameObject& canvas,
                                        game::PoliceSound* police) {
  ui::UiBuilder ui(scene);
  constexpr int kLines = 3;
  constexpr float kLineHeight = 44.0f;
  // Three lines of 44 make a panel 132 high; centred 300 below the top edge, it covers 234 to 366.
  auto& panel = ui.Node("SoundCaptions", canvas, {0.5f, 1.0f}, {0.0f, -300.0f},
                        {560.0f, kLineHeight * kLines});
  panel.depth = 50;  // over the controls, under the pause menu and the results
  panel.alpha = 0.0f;
  auto& captions = panel.gameObject().AddComponent<game::SoundCaptions>();
  captions.panel = &panel;
  captions.police = police;
  using Where = game::SoundCaptions::Where;
  // The jingle also sounds for a pickup, which the HUD shows already: only the gantries speak.
  captions.cues = {
      {TrafficKinds::Instance().hornSound, "HORN", Where::Around, {}},
      {"checkpoint", "CHECKPOINT", Where::Nowhere, On<game::CheckPointScript>},
      {"checkpoint", "FINISH LINE", Where::Nowhere, On<game::CheckPointRacing>},
  };
  for (int i = 0; i < kLines; ++i) {
    // Centres the stack on the panel, first line on top: y is 44, 0 and -44 for i = 0, 1 and 2.
    // Plates are 38 high, which leaves a gap of 6.
    const float y = kLineHeight * (0.5f * (kLines - 1) - static_cast<float>(i));
    auto& plate = ui.Plate("SoundCaptionLine" + std::to_string(i), panel.gameObject(), {0.5f, 0.5f},
                           {0.0f, y}, {540.0f, kLineHeight - 6.0f});
    plate.cornerRadius = 8.0f;
    auto& text = ui.Text("SoundCaptionText" + std::to_string(i), plate.gameObject(), {0.5f, 0.5f},
                         {0.0f, 0.0f}, {520.0f, kLineHeight - 6.0f}, "", style::kBody, "display");
    text.color = style::kText;
    // Both lists grow in the same pass, so one index means the same row in each.
    captions.lines.push_back(&text);
    captions.plates.push_back(plate.gameObject().GetComponent<engine::ui::Widget>());
  }
  return captions;
}

}  // namespace content
