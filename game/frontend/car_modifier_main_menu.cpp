/*
 * Applies a car's stored look to its scene objects and writes new choices back under keys that
 * begin with carName. SetUp runs once and restores rims, ride height, camber and paint from
 * whatever keys exist, filling in upgrade levels and the stock colour when they are absent. After
 * that the Set methods and ShowRim change only what is seen, while the Save methods change only
 * the profile, so a preview can be dropped by applying the stored values again.
 */
#include "game/frontend/car_modifier_main_menu.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/graphics/mesh_renderer.h"
#include "game/core/profile_store.h"

namespace game {
namespace {

// Ride heights at or below this stored travel show the car on its stock springs.
constexpr float kStockTravel = 0.1f;
constexpr float kLowestTravel = 0.05f;
constexpr const char* kUpgradeKeys[] = {"Brakes", "Handling", "Acc", "Speed"};

// Keeps the wheel's yaw but replaces pitch and roll outright, so repeated calls do not add up.
void SetWheelCamber(engine::GameObject* wheel, float roll) {
  if (!wheel) return;
  float yaw = wheel->transform().localEulerAngles().y;
  wheel->transform().SetLocalEulerAngles({0.0f, yaw, roll});
}

}  // namespace

// Stored 0.1 gives height 0, while stored 0.25 gives 0.05.
float CarModifierMainMenu::RideHeightFor(float s) { return s <= kStockTravel ? 0.0f : s / 5.0f; }

float CarModifierMainMenu::StoredSuspensionFor(float v) {
  float h = v * 0.5f;
  return h < kLowestTravel ? kLowestTravel : h * 0.5f;
}

bool CarModifierMainMenu::Owned() const { return ProfileStore::ReadInt(carName) == 1; }

void CarModifierMainMenu::SetUp() {
  // Both Start and the garage call this. Without the guard the later call would put the stored
  // look back over a preview.
  if (started_) return;
  started_ = true;
  // A car seen for the first time starts every upgrade at level 1.
  if (!ProfileStore::Contains(carName + "Acc")) {
    // The "Acc" key stands for all four here: once it exists, none of the levels is rewritten.
    for (const char* suffix : kUpgradeKeys) ProfileStore::WriteInt(carName + suffix, 1);
  }
  // The rims.
  CollectRims();
  // Needs the lists from CollectRims: while they are empty RimCount is 0 and StoredRim can only
  // answer defaultRim.
  ShowRim(StoredRim());
  // The ride height.
  if (ProfileStore::Contains(carName + "Suspension")) {
    temp = RideHeightFor(ProfileStore::ReadFloat(carName + "Suspension"));
    SetSuspension(temp);
  }
  // The camber.
  if (ProfileStore::Contains(carName + "Camber"))
    SetCamber(ProfileStore::ReadFloat(carName + "Camber"));
  // The paint, or the stock paint stored as this car's colour.
  if (ProfileStore::Contains(carName + "ColorR")) {
    RestoreColor();
  } else if (bodyToColor && bodyToColor->material) {
    // Taken from the material before anything has painted it, since a preview colour would
    // otherwise be stored as stock. Once saved, later set-ups take the restore branch instead.
    engine::Vec4 c = bodyToColor->material->baseColour;
    SaveColor(c.r, c.g, c.b, c.a);
  }
}

void CarModifierMainMenu::CollectRims() {
  auto collect = [](std::vector<engine::GameObject*>& list, engine::GameObject* wheel) {
    list.clear();
    if (wheel)
      wheel->transform().Walk([&](engine::Transform& t) { list.push_back(&t.gameObject()); });
  };
  collect(rimsFL, FLParent);
  collect(rimsFR, FRParent);
  collect(rimsRL, RLParent);
  collect(rimsRR, RRParent);
}

// The shortest list decides, less one for the wheel object at entry 0: lists of 5, 5, 4 and 5
// entries give 3 styles. A missing wheel leaves its list empty, which makes the count 0.
int CarModifierMainMenu::RimCount() const {
  size_t n = rimsFL.size();
  for (const auto* list : {&rimsFR, &rimsRL, &rimsRR}) n = std::min(n, list->size());
  return n == 0 ? 0 : static_cast<int>(n) - 1;
}

int CarModifierMainMenu::StoredRim() const {
  if (!ProfileStore::Contains(carName + "Rims")) return defaultRim;
  int stored = ProfileStore::ReadInt(carName + "Rims");
  // A profile from another build (or edited by hand) may name a rim this car does not carry:
  // the car keeps its own rims rather than a bare hub.
  return stored >= 1 && stored <= RimCount() ? stored : defaultRim;
}

void CarModifierMainMenu::ShowRim(int style) {
  // Lets a rim be shown before SetUp has run.
  if (rimsFL.empty() && FLParent) CollectRims();
  if (style < 1 || style > RimCount()) style = defaultRim;
  for (auto* list : {&rimsFL, &rimsFR, &rimsRL, &rimsRR}) {
    // Starts at 1 because entry 0 is the wheel object itself, and switching that off would hide
    // every rim beneath it.
    for (size_t i = 1; i < list->size(); ++i) (*list)[i]->SetActive(false);
    // The bounds are tested again because defaultRim is a scene setting that may lie outside this
    // wheel's list.
    if (style >= 1 && static_cast<size_t>(style) < list->size()) (*list)[style]->SetActive(true);
  }
}

void CarModifierMainMenu::SetColor(float r, float g, float b, float a) {
  if (bodyToColor && bodyToColor->material)
    bodyToColor->material->SetColour("_Color", {r, g, b, a});
}

// Alpha is not stored; RestoreColor paints with an alpha of 1.
void CarModifierMainMenu::SaveColor(float r, float g, float b, float) {
  ProfileStore::WriteFloat(carName + "ColorR", r);
  ProfileStore::WriteFloat(carName + "ColorG", g);
  ProfileStore::WriteFloat(carName + "ColorB", b);
}

void CarModifierMainMenu::RestoreColor() {
  if (!ProfileStore::Contains(carName + "ColorR")) return;
  SetColor(ProfileStore::ReadFloat(carName + "ColorR"), ProfileStore::ReadFloat(carName + "ColorG"),
           ProfileStore::ReadFloat(carName + "ColorB"), 1.0f);
}

// Left and right wheels roll in opposite directions so that the two sides mirror each other: 5
// degrees gives -5 on the left and 5 on the right.
void CarModifierMainMenu::SetCamber(float v) {
  SetWheelCamber(FLParent, -v);
  SetWheelCamber(RLParent, -v);
  SetWheelCamber(FRParent, v);
  SetWheelCamber(RRParent, v);
}

void CarModifierMainMenu::SaveCamber(float v) { ProfileStore::WriteFloat(carName + "Camber", v); }

// Replaces the whole local position, so any sideways or lengthwise offset on chasis is set to
// zero.
void CarModifierMainMenu::SetSuspension(float v) {
  if (chasis) chasis->transform().SetLocalPosition({0.0f, v, 0.0f});
}

void CarModifierMainMenu::SaveSuspension(float v) {
  ProfileStore::WriteFloat(carName + "Suspension", StoredSuspensionFor(v));
}

}  // namespace game
