/*
 * Keeps a single toast that Show creates on demand and Update fades out. The two meet in
 * remaining: Show sets it to the full time, and Update counts it down and derives the plate's
 * opacity from it.
 */
#include "content/widgets/toast_overlay.h"

#include "content/widgets/ui_builder.h"
#include "content/widgets/ui_style.h"
#include "engine/core/engine.h"
#include "engine/core/mathf.h"
#include "engine/core/time.h"

namespace content::ui {
namespace {
engine::Ref<ToastOverlay> g_instance;
}

ToastOverlay* ToastOverlay::Instance() { return g_instance.get(); }

void ToastOverlay::Show(const std::string& text) {
  if (!engine::Engine::TryGet()) return;
  if (!g_instance) {
    engine::Scene& persistent = engine::Engine::Get().scenes().persistent();
    UiBuilder ui(persistent);
    engine::GameObject& canvas = ui.Canvas("ToastCanvas", 100);
    auto& plate = ui.Plate("Toast", canvas, {0.5f, 0.0f}, {0, 90}, {560, 64}, style::kPlate);
    auto& label =
        ui.Text("ToastText", plate.gameObject(), {0.5f, 0.5f}, {0, 0}, {540, 56}, "", style::kBody);
    auto& overlay = canvas.AddComponent<ToastOverlay>();
    overlay.plate = plate.gameObject().GetComponent<engine::ui::Widget>();
    overlay.label = &label;
    overlay.plate->alpha = 0.0f;
    g_instance = &overlay;
  }
  // A toast still showing is overwritten and its time restarted; notices are not queued.
  g_instance->label->text = text;
  g_instance->remaining = kSeconds;
  g_instance->plate->alpha = 1.0f;
}

void ToastOverlay::Update() {
  if (remaining <= 0.0f) return;
  // Unscaled time keeps the notice fading while the game is slowed or paused. Opacity stays 1
  // until 0.5 s remain, is 0.5 at 0.25 s, and the step that reaches zero or below writes 0 before
  // the early return takes over.
  remaining -= engine::Time::unscaledDeltaTime;
  // Fades over its last half second.
  plate->alpha = engine::Mathf::Clamp01(remaining / 0.5f);
}

}  // namespace content::ui
