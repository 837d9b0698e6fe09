#include "content/modes/progress_bar.h"

#include "content/widgets/ui_builder.h"
#include "content/widgets/ui_style.h"

namespace content {
namespace {

constexpr float kTrack = 500.0f;
constexpr engine::Vec4 kEnemyRed{0.92f, 0.2f, 0.18f, 1.0f};

engine::Transform* Marker(ui::UiBuilder& ui, engine::GameObject& track, const std::string& name,
                          const engine::Vec4& colour, const std::string& caption, float captionY) {
  auto& marker = ui.Node(name, track, {0.0f, 0.5f}, {0, 0}, {26, 26});
  auto& dot = ui.Plate(name + "Dot", marker.gameObject(), {0.5f, 0.5f}, {0, 0}, {24, 24}, colour);
  dot.cornerRadius = 12.0f;
  auto& label = ui.Text(name + "Caption", marker.gameObject(), {0.5f, 0.5f}, {0, captionY},
                        {80, 22}, caption, style::kSmall, "bold");
  label.color = colour;
  label.effect = engine::ui::TextEffect::Shadow;
  return &marker.gameObject().transform();
}

}  // namespace

ProgressBar BuildProgressBar(ui::UiBuilder& ui, engine::GameObject& canvas, const std::string& name,
                             const std::string& goalCaption) {
  ProgressBar out;
  // Its own row under the speed dial, in the sky above the horizon (where the traffic far ahead
  // appears): clear of the mode plates on the left, the badges on the right and the near-miss
  // pop-ups below. Tall enough for the markers' captions above and below the track.
  auto& plate = ui.Plate(name, canvas, {0.5f, 1.0f}, {0, -146}, {600, 64});
  out.bar = &plate.gameObject();
  engine::GameObject& root = plate.gameObject();
  ui.Text(name + "Start", root, {0.0f, 0.5f}, {24, 0}, {44, 26}, "START", style::kSmall, "display")
      .color = style::kTextDim;
  auto& goal = ui.Text(name + "Goal", root, {1.0f, 0.5f}, {-25, 0}, {50, 26}, goalCaption,
                       style::kSmall, "display");
  goal.color = style::kText;
  auto& track = ui.Plate(name + "Track", root, {0.5f, 0.5f}, {0, 0}, {kTrack, 10},
                         {0.36f, 0.4f, 0.48f, 1.0f});
  track.cornerRadius = 5.0f;
  track.shadow.enabled = false;
  // The goal end of the track is chequered.
  for (int i = 0; i < 4; ++i) {
    for (int row = 0; row < 2; ++row) {
      auto& cell =
          ui.Plate(name + "Chequer", track.gameObject(), {1.0f, 0.5f},
                   {-3.0f - 5.0f * static_cast<float>(i), row == 0 ? 2.5f : -2.5f}, {5, 5},
                   (i + row) % 2 == 0 ? engine::Vec4(1, 1, 1, 1) : engine::Vec4(0, 0, 0, 1));
      cell.cornerRadius = 0.0f;
      cell.shadow.enabled = false;
    }
  }
  out.enemy = Marker(ui, track.gameObject(), name + "Enemy", kEnemyRed, "RIVAL", 19.0f);
  out.player = Marker(ui, track.gameObject(), name + "Player", style::kAccent, "YOU", -19.0f);
  return out;
}

}  // namespace content
