/*
 * Lays out a highway with scenery, places a followed car and 22 traffic cars on it, then adds a
 * speed panel and a camera. Cruise moves the vehicles in Update, and Follow places the camera in
 * LateUpdate, after that movement. The panel shares the followed car's Cruise: the slider writes
 * its speed, the label shows it, and the boost button works through the slider. Positions, paints
 * and speeds come from loop indices, so the scene is laid out the same way on each build.
 */
#include "content/showcase_scene.h"

#include <string>
#include <vector>

#include "content/models/scenery_models.h"
#include "content/models/vehicle_models.h"
#include "content/widgets/ui_builder.h"
#include "content/widgets/ui_style.h"
#include "engine/core/component.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/light.h"
#include "engine/graphics/render_settings.h"

namespace content {
namespace {

using namespace engine;

// Rolls a vehicle forward (or towards us on the oncoming half) and spins its wheels.
class Cruise : public Component {
 public:
  float speed = 20.0f;  // m/s along the car's own forward axis
  float wheelRadius = 0.33f;
  // Wheels roll without slipping: the distance covered divided by the radius is the turn in
  // radians. At 20 m/s and a 0.02 s frame the car moves 0.4 m, and with a 0.33 m radius its wheels
  // turn about 69 degrees. The radius must not be zero. A wheel name the model lacks is skipped.
  void Update() override {
    transform().Translate({0.0f, 0.0f, speed * Time::deltaTime});
    float degrees = speed * Time::deltaTime / wheelRadius * Mathf::Rad2Deg;
    for (const char* w : {"FL", "FR", "RL", "RR"}) {
      if (Transform* t = transform().Find(w)) t->Rotate({degrees, 0.0f, 0.0f});
    }
  }
};

// Keeps the camera a little behind and above its target.
class Follow : public Component {
 public:
  Transform* target = nullptr;
  Vec3 offset{0.0f, 2.6f, -7.5f};
  // Running after the Update calls means the target has already moved this frame; reading it
  // earlier could leave the camera a step behind. The offset is in world axes, so it does not
  // swing round if the target turns.
  void LateUpdate() override {
    if (!target) return;
    transform().SetPosition(target->position() + offset);
    transform().LookAt(target->position() + Vec3(0.0f, 1.0f, 6.0f));
  }
};

const glm::vec4 kPaints[] = {{0.9f, 0.2f, 0.15f, 1},   {0.15f, 0.45f, 0.9f, 1},
                             {0.95f, 0.8f, 0.2f, 1},   {0.2f, 0.7f, 0.35f, 1},
                             {0.95f, 0.95f, 0.95f, 1}, {0.3f, 0.3f, 0.35f, 1},
                             {0.95f, 0.5f, 0.1f, 1},   {0.55f, 0.25f, 0.7f, 1}};

}  // namespace

void BuildShowcaseScene(Scene& scene) {
  auto& look = scene.CreateObject("Look").AddComponent<RenderSettings>();
  look.fog.start = 180.0f;
  look.fog.end = 620.0f;

  const float segment = 150.0f;
  // Starting at -1 puts one segment at z = -150, behind the starting car, so the road does not
  // begin under the camera. The last one stands at z = 600.
  for (int i = -1; i < 5; ++i) {
    float z = static_cast<float>(i) * segment;
    GameObject& road = scene.CreateObject("Road" + std::to_string(i));
    road.transform().SetPosition({0, 0, z});
    road.AddComponent<MeshRenderer>(RoadSegmentMesh(segment), RoadMaterial()).castShadows = false;
    for (float side : {-1.0f, 1.0f}) {
      GameObject& barrier = scene.CreateObject("Barrier");
      barrier.transform().SetPosition({side * (HighwayLayout::HalfWidth() + 0.3f), 0, z});
      barrier.AddComponent<MeshRenderer>(BarrierMesh(segment), SceneryMaterial());
      GameObject& grass = scene.CreateObject("Verge");
      grass.transform().SetPosition({side * (HighwayLayout::HalfWidth() + 60.0f), 0, z});
      grass.AddComponent<MeshRenderer>(GrassMesh(120.0f, segment), SceneryMaterial()).castShadows =
          false;
      for (int k = 0; k < 6; ++k) {
        GameObject& tree = scene.CreateObject("Tree");
        // The remainder scatters the trees without random numbers. For i = -1 and k = 0 it is -3,
        // as C++ keeps the sign, so the distance beyond the road's half width runs from 3 to 24
        // and stays outside the barrier at 0.3.
        float x =
            side * (HighwayLayout::HalfWidth() + 6.0f + static_cast<float>((k * 7 + i * 3) % 19));
        tree.transform().SetPosition({x, 0, z + static_cast<float>(k) * 25.0f + 5.0f});
        tree.AddComponent<MeshRenderer>(TreeMesh(k + i), SceneryMaterial());
      }
      // Gives each segment one building, on alternating sides: i = 0 passes the test on the
      // negative side, i = 1 on the positive. Comparing with zero also works for i = -1, where an
      // odd remainder is -1.
      if ((i + (side > 0 ? 1 : 0)) % 2 == 0) {
        GameObject& b = scene.CreateObject("Building");
        b.transform().SetPosition({side * (HighwayLayout::HalfWidth() + 45.0f), 0, z + 70.0f});
        auto& r = b.AddComponent<MeshRenderer>(BuildingMesh(i + 3), SceneryMaterial());
        r.paint = glm::vec4(0.9f, 0.85f, 0.78f, 1.0f);
      }
    }
  }

  // The car the camera follows, and traffic of every kind on both halves of the road.
  GameObject& hero = BuildVehicle(scene, "supercar", {0.95f, 0.1f, 0.3f, 1}, 5, nullptr, "Hero");
  hero.transform().SetPosition({HighwayLayout::LaneCentre(4), 0, 0});
  auto& heroCruise = hero.AddComponent<Cruise>();
  heroCruise.speed = 24.0f;
  heroCruise.wheelRadius = VehicleMeshesFor("supercar").wheelRadius;

  std::vector<std::string> kinds = {"hatchback", "sedan", "estate",   "suv",   "pickup", "van",
                                    "minibus",   "bus",   "boxtruck", "lorry", "taxi"};
  // Two rounds of the eleven kinds give 22 cars, spaced 19 apart from z = 18 to z = 417.
  for (size_t i = 0; i < kinds.size() * 2; ++i) {
    const std::string& kind = kinds[i % kinds.size()];
    // Steps through all six lanes before repeating: i = 0 to 5 gives lanes 1, 0, 5, 4, 3, 2.
    // Neighbours in the row therefore never share a lane.
    int lane = static_cast<int>((i * 5 + 1) % 6);
    bool oncoming = lane < HighwayLayout::kLanesPerDirection;
    // The 8 must match the size of kPaints. With eleven kinds, the second car of a kind lands
    // three paints further on, so the pair differ in colour; taxis keep their yellow.
    glm::vec4 paint = kind == "taxi" ? glm::vec4(1.0f, 0.82f, 0.1f, 1) : kPaints[i % 8];
    GameObject& car = BuildVehicle(scene, kind, paint, static_cast<int>(i), nullptr,
                                   "Traffic" + std::to_string(i));
    car.transform().SetPosition(
        {HighwayLayout::LaneCentre(lane), 0, 18.0f + static_cast<float>(i) * 19.0f});
    // Turning the car lets Cruise use a positive speed in both directions, because it moves along
    // the car's own forward axis.
    if (oncoming) car.transform().SetEulerAngles({0, 180, 0});
    auto& cruise = car.AddComponent<Cruise>();
    // Cars going our way do 16, 17.5, 19 or 20.5, all below the followed car's initial 24, so it
    // overtakes them until the slider slows it.
    cruise.speed = oncoming ? 18.0f : 16.0f + static_cast<float>(i % 4) * 1.5f;
    cruise.wheelRadius = VehicleMeshesFor(kind).wheelRadius;
  }

  for (int i = 0; i < 8; ++i) {
    GameObject& lamp = scene.CreateObject("StreetLamp");
    lamp.transform().SetPosition(
        {HighwayLayout::HalfWidth() + 0.8f, 0, static_cast<float>(i) * 60.0f});
    lamp.AddComponent<MeshRenderer>(LampPostMesh(), SceneryMaterial());
  }

  // A panel over the road: title, the followed car's speed on a slider, a boost button, all
  // faded in by a tween.
  ui::UiBuilder ui(scene);
  GameObject& canvas = ui.Canvas("Canvas");
  auto& panel = ui.Plate("Panel", canvas, {0.0f, 1.0f}, {230, -130}, {400, 220});
  auto& fade = ui.Fade(panel.gameObject(), 0.6f);
  // Hidden before the tween starts, so the panel cannot appear at full strength ahead of the fade.
  panel.gameObject().GetComponent<engine::ui::Widget>()->alpha = 0.0f;
  fade.PlayForward();
  ui.Text("Title", panel.gameObject(), {0.5f, 1.0f}, {0, -40}, {360, 60}, "OVERTAKE",
          style::kHeading, "display");
  auto& speedLabel = ui.Text("SpeedLabel", panel.gameObject(), {0.5f, 1.0f}, {0, -92}, {360, 30},
                             "", style::kBody);
  speedLabel.color = style::kTextDim;
  auto& slider = ui.Slider("SpeedSlider", panel.gameObject(), {0.5f, 0.0f}, {-60, 50}, 220);
  slider.minValue = 10.0f;
  slider.maxValue = 60.0f;
  // No listener is attached yet, so the label gets its first text from the direct showSpeed call
  // below.
  slider.SetValue(heroCruise.speed);
  auto& boost =
      ui.Button("BoostButton", panel.gameObject(), {1.0f, 0.0f}, {-70, 50}, {110, 56}, "BOOST");
  Cruise* heroDrive = &heroCruise;
  engine::ui::Label* speedText = &speedLabel;
  // The callbacks outlive this function, so they hold pointers to the components, not references
  // to its locals. The cast drops the fraction: 24 m/s is 86.4 km/h and shows as 86.
  auto showSpeed = [heroDrive, speedText] {
    speedText->text =
        "CRUISING AT " + std::to_string(static_cast<int>(heroDrive->speed * 3.6f)) + " KM/H";
  };
  showSpeed();
  slider.onValueChanged.Add([heroDrive, showSpeed](float v) {
    heroDrive->speed = v;
    showSpeed();
  });
  engine::ui::Slider* sliderPtr = &slider;
  // Moves the slider instead of the car's speed, leaving the listener above to update car and
  // label together. From 24 one press asks for 34, or 122 km/h.
  boost.onClick.Add([sliderPtr] { sliderPtr->SetValue(sliderPtr->value() + 10.0f); });

  GameObject& cam = scene.CreateObject("Main Camera");
  cam.SetTag("MainCamera");
  auto& camera = cam.AddComponent<Camera>();
  camera.fieldOfView = 62.0f;
  camera.farClipPlane = 700.0f;
  cam.AddComponent<Follow>().target = &hero.transform();
  // Same offset and look-at point as Follow, so the view is already right before its first
  // LateUpdate. Change both places together.
  cam.transform().SetPosition(hero.transform().position() + Vec3(0.0f, 2.6f, -7.5f));
  cam.transform().LookAt(hero.transform().position() + Vec3(0.0f, 1.0f, 6.0f));
}

}  // namespace content
