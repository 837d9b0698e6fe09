/*
 * Checks a clip name read from content against the synthesiser's own list, so an unknown name ends
 * in an error at the field and not in a returned value.
 */
#include "game/core/clip_name.h"

#include <algorithm>

#include "engine/audio/synth.h"
#include "engine/content/content_object.h"
#include "engine/content/content_text.h"

namespace game {

std::string ReadClipName(engine::ContentObject& object, std::string_view field) {
  std::string name = object.NonEmptyString(field);
  const std::vector<std::string> clips = engine::audio::Synth::Names();
  if (std::find(clips.begin(), clips.end(), name) != clips.end()) return name;
  std::string problem = "expected the name of a synthesised clip, found " +
                        engine::content_text::Found(engine::ContentJson(name));
  const std::string_view guess = engine::content_text::Closest(name, clips);
  if (!guess.empty()) {
    problem += " (did you mean \"" + std::string(guess) + "\"?)";
  } else {
    problem += " (clips: " + engine::content_text::List(clips) + ")";
  }
  // No return follows, so this relies on Fail leaving the function by itself.
  object.Fail(field, problem);
}

}  // namespace game
