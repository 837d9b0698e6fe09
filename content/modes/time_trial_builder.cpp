/*
 * Builds the time trial's widgets and its rules object, then joins them through pointers. The
 * clock, the bonus pop-up and the progress bar come first, because their addresses go into the
 * fields of Mode_TimeTrail afterwards. The mode also gets its starting values and a factory for
 * checkpoint gantries. Nothing here runs the clock or plays the pop-up.
 */
#include "content/modes/time_trial_builder.h"

#include <string>

#include "content/modes/checkpoint_gantry.h"
#include "content/modes/progress_bar.h"
#include "content/modes/race_settings.h"
#include "content/widgets/ui_builder.h"
#include "content/widgets/ui_style.h"
#include "engine/sound/audio_source.h"
#include "engine/ui/tween_position.h"
#include "game/modes/check_point_script.h"
#include "game/modes/mode_time_trail.h"

namespace content {

namespace {
constexpr engine::Vec4 kBonusGreen{0.35f, 0.95f, 0.45f, 1.0f};
}

game::Mode_TimeTrail& BuildTimeTrial(engine::Scene& scene, engine::GameObject& canvas) {
  return BuildTimeTrial(scene, canvas, RaceSettings::Instance());
}

game::Mode_TimeTrail& BuildTimeTrial(engine::Scene& scene, engine::GameObject& canvas,
                                     const RaceSettings& settings) {
  ui::UiBuilder ui(scene);

  // The clock sits under the score, where the eye already goes for numbers.
  auto& clock = ui.Plate("TimerDisplay", canvas, {0.0f, 1.0f}, {150, -166}, {260, 88});
  ui.Text("TimerCaption", clock.gameObject(), {0.5f, 1.0f}, {0, -16}, {240, 24}, "TIME LEFT",
          style::kSmall)
      .color = style::kTextDim;
  // The first text comes from the same timeTrialStartTime that goes into mode.timer below, so
  // label and rules agree from the start.
  auto& label = ui.Text("TimerLabel", clock.gameObject(), {0.5f, 0.5f}, {0, -8}, {240, 60},
                        game::Mode_TimeTrail::ClockText(settings.timeTrialStartTime),
                        style::kHeading, "display");

  // "+30" rises under the clock, then fades: beside it lies the progress bar's row.
  std::string caption = std::to_string(static_cast<int>(game::CheckPointScript::kTimeBonus));
  // The cast to int drops any fraction, so to_string gives plain digits: a kTimeBonus of 30
  // becomes "30", then "+30" here.
  caption.insert(caption.begin(), '+');
  auto& bonus = ui.Node("TimeBonus", canvas, {0.0f, 1.0f}, {150, -260}, {140, 70});
  auto& bonusText = ui.Text("TimeBonusText", bonus.gameObject(), {0.5f, 0.5f}, {0, 0}, {140, 70},
                            caption, style::kHeading, "display");
  bonusText.color = kBonusGreen;
  bonusText.effect = engine::ui::TextEffect::Shadow;
  bonus.alpha = 0.0f;
  auto& rise = bonus.gameObject().AddComponent<engine::ui::TweenPosition>();
  // The rise covers 25 units in 0.6 s and ends at the node's own position, so change the two
  // together. Both tweens start disabled and the node at alpha 0, which keeps the pop-up unseen
  // until they are started.
  rise.from = {150.0f, -285.0f, 0.0f};
  rise.to = {150.0f, -260.0f, 0.0f};
  rise.duration = 0.6f;
  rise.ease = engine::ui::Ease::EaseOut;
  rise.SetEnabled(false);
  auto& fade = bonus.gameObject().AddComponent<engine::ui::TweenAlpha>();
  fade.from = 1.0f;
  fade.to = 0.0f;
  fade.duration = 0.4f;
  fade.SetEnabled(false);

  ProgressBar bar = BuildProgressBar(ui, canvas, "TimeTrialBar", "NEXT");

  auto& mode = scene.CreateObject("TimeTrail").AddComponent<game::Mode_TimeTrail>();
  mode.timerWidget = &bonus;
  mode.timerTweenP = &rise;
  mode.timerTweenA = &fade;
  mode.distanceBar = bar.bar;
  mode.playerCar = bar.player;
  mode.enemyCar = &bar.enemy->gameObject();
  mode.timerDisplay = &clock.gameObject();
  mode.timerLabel = &label;
  mode.timer = settings.timeTrialStartTime;
  mode.newPosition = settings.timeTrialBaseGap;
  mode.startColor = style::kText;
  mode.endColor = style::kDanger;
  // The factory captures nothing and receives its scene as an argument, so it can be called after
  // this function has returned.
  mode.CheckPoint = [](engine::Scene& s) -> engine::GameObject& {
    engine::GameObject& gantry = BuildGantry(s, GantryKind::Checkpoint, "CheckPoint");
    auto& check = gantry.AddComponent<game::CheckPointScript>();
    check.thisSound = &gantry.AddComponent<engine::AudioSource>("checkpoint", false, 0.9f);
    return gantry;
  };
  return mode;
}

}  // namespace content
