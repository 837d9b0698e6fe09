/*
 * Builds a minimal scene from two small components, one moved by per-frame time and one by a
 * coroutine, plus a sample ads panel. The builder wires the objects together, and the components
 * then run by themselves.
 */
#include "content/sandbox_scene.h"

#include "content/ads/sample_ads_builder.h"
#include "engine/core/component.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"

namespace content {
namespace {

using namespace engine;

class Turntable : public Component {
 public:
  float degreesPerSecond = 90.0f;
  // Scaling by the frame time keeps the rate independent of the frame rate: 90 degrees per second
  // is a full turn in four seconds.
  void Update() override { transform().Rotate({0.0f, degreesPerSecond * Time::deltaTime, 0.0f}); }
};

class Beacon : public Component {
 public:
  GameObject* lamp = nullptr;
  int blinks = 0;
  void Start() override { StartCoroutine(Blink()); }

 private:
  Routine Blink() {
    while (true) {
      lamp->SetActive(!lamp->activeSelf());
      ++blinks;
      co_await Wait(0.5f);
    }
  }
};

}  // namespace

void BuildSandboxScene(Scene& scene) {
  GameObject& ground = scene.CreateObject("Ground");
  ground.transform().SetLocalScale({20.0f, 1.0f, 200.0f});

  GameObject& marker = scene.CreateObject("Marker");
  marker.transform().SetPosition({0.0f, 1.0f, 10.0f});
  marker.AddComponent<Turntable>();

  GameObject& beacon = scene.CreateObject("Beacon");
  GameObject& lamp = scene.CreateObject("Lamp", &beacon.transform());
  // The coroutine runs on the parent and toggles the child, so switching the lamp off does not
  // disable the object doing the blinking. `lamp` must be set before Start, since Blink uses it
  // unchecked.
  beacon.AddComponent<Beacon>().lamp = &lamp;

  ads::BuildSampleAdsPanel(scene);
}

}  // namespace content
