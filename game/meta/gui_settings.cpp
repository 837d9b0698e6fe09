/*
 * Keeps the settings toggles, sliders and knobs in step with the profile, which holds every choice
 * under its own key. Start writes missing switch defaults, then shows the stored values with calls
 * that do not run the controls' handlers. From then on the switch, difficulty and control handlers
 * write their key at once, and Update moves the knobs after the keys and sends the slider values
 * to the sound. Slider values reach the profile only through StoreSliders, and a quality level
 * only after a short wait in a coroutine.
 */
#include "game/meta/gui_settings.h"

#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/sound/audio_listener.h"
#include "engine/sound/audio_source.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"
#include "engine/ui/toggle.h"
#include "engine/ui/tween_alpha.h"
#include "game/core/profile_store.h"
#include "game/frontend/gui_top_bar.h"
#include "game/meta/display_options.h"

namespace game {
namespace {

// Marks `on` as the choice shown, without running its handler.
void Select(engine::ui::Toggle* on, std::initializer_list<engine::ui::Toggle*> others) {
  // The others go off first and the choice goes on last. Null toggles are skipped, so a scene may
  // leave some out.
  for (auto* t : others) {
    if (t) t->SetIsOnWithoutNotify(false);
  }
  if (on) on->SetIsOnWithoutNotify(true);
}

void SetSlider(engine::ui::Slider* s, float v) {
  if (s) s->SetValueWithoutNotify(v);
}

float SliderValue(engine::ui::Slider* s, float fallback) { return s ? s->value() : fallback; }

void SetMusic(engine::AudioSource* a, engine::AudioSource* b, float volume) {
  if (a) a->volume = volume;
  if (b) b->volume = volume;
}

// The three switches go between exactly 0 and 1: anything but 1 counts as off.
void Flip(const char* key) { ProfileStore::WriteInt(key, ProfileStore::ReadInt(key) == 1 ? 0 : 1); }

// Eases the knob towards the side its key names, covering a share of the remaining gap each frame.
// At 0.02 s a frame the share is 0.02 * 5 = 0.1, so a knob at -20 with its goal at 20 moves to
// -16, then to -12.4. The key is read again each time, which is why a click only has to write it.
void MoveKnob(engine::ui::Sprite* knob, const char* key) {
  if (!knob) return;
  engine::Transform& t = knob->transform();
  float goal = ProfileStore::ReadInt(key) == 1 ? GUI_Settings::kKnobOn : -GUI_Settings::kKnobOn;
  t.SetLocalPosition(engine::Vector3::Lerp(t.localPosition(), engine::Vec3(goal, 0.0f, 0.0f),
                                           engine::Time::deltaTime * GUI_Settings::kKnobRate));
}

}  // namespace

void GUI_Settings::Start() {
  // The listener's pause is global, so one still set when this screen starts would go on holding
  // back the menu's sound.
  if (engine::AudioListener::pause()) engine::AudioListener::SetPause(false);
  // Has to come before ShowStoredVolumes, which reads "TiltSensitivity" without a fallback of its
  // own.
  WriteMissingDefaults();
  ShowStoredVolumes();
  MarkStoredDifficulty();
  ApplyStoredQuality();
  MarkStoredControls();
}

void GUI_Settings::WriteMissingDefaults() {
  if (!ProfileStore::Contains("AccType")) ProfileStore::WriteInt("AccType", 1);
  if (!ProfileStore::Contains("HorizonTilt")) ProfileStore::WriteInt("HorizonTilt", 1);
  if (!ProfileStore::Contains("DriveMode")) ProfileStore::WriteInt("DriveMode", 0);
  if (!ProfileStore::Contains("TiltSensitivity")) ProfileStore::WriteFloat("TiltSensitivity", 0.5f);
}

// The volumes are shown from the profile but only written when the screen closes, so a fresh
// profile keeps "VOLUME" and "MusicVolume" absent.
void GUI_Settings::ShowStoredVolumes() {
  float volume = ProfileStore::Contains("VOLUME") ? ProfileStore::ReadFloat("VOLUME") : 1.0f;
  SetSlider(volumeSlider, volume);
  engine::AudioListener::SetVolume(volume);
  SetSlider(tiltSliders, ProfileStore::ReadFloat("TiltSensitivity"));
  if (ProfileStore::Contains("MusicVolume")) {
    float music = ProfileStore::ReadFloat("MusicVolume");
    SetSlider(musicSlider, music);
    SetMusic(mainMenuMusic, garageMusic, music);
  } else {
    // Only the slider is set here. The two music sources get their volume from it in Update.
    SetSlider(musicSlider, 0.5f);
  }
}

void GUI_Settings::MarkStoredDifficulty() {
  // A first start stores 0 and leaves the toggles as the scene set them.
  if (!ProfileStore::Contains("Difficulty")) {
    ProfileStore::WriteInt("Difficulty", 0);
    return;
  }
  switch (ProfileStore::ReadInt("Difficulty")) {
    case 0:
      Select(easy, {medium, hard});
      break;
    case 1:
      Select(medium, {easy, hard});
      break;
    case 2:
      Select(hard, {easy, medium});
      break;
    default:
      break;  // the toggles stay as the scene set them
  }
}

void GUI_Settings::ApplyStoredQuality() {
  // With no stored level, 0 is written and no quality change is started.
  if (!ProfileStore::Contains("QUALITY")) {
    ProfileStore::WriteInt("QUALITY", 0);
    return;
  }
  // Select does not run the toggle's handler, so each case has to ask for the level itself. That
  // goes through the same path as a button press, which later writes the same value back to the
  // key.
  switch (ProfileStore::ReadInt("QUALITY")) {
    case 0:
      ChooseQuality(0);
      Select(low, {med, high});
      break;
    case 1:
      ChooseQuality(1);
      Select(med, {low, high});
      break;
    case 2:
      ChooseQuality(2);
      Select(high, {low, med});
      break;
    default:
      break;
  }
}

// The numbers are those the three control handlers write: 0 for buttons, 1 for steering, 2 for
// tilt. A new scheme needs its number in both places.
void GUI_Settings::MarkStoredControls() {
  if (!ProfileStore::Contains("Controls")) {
    ProfileStore::WriteInt("Controls", 0);
    return;
  }
  switch (ProfileStore::ReadInt("Controls")) {
    case 0:
      Select(buttons, {steering, tilt});
      break;
    case 1:
      Select(steering, {buttons, tilt});
      break;
    case 2:
      Select(tilt, {buttons, steering});
      break;
    default:
      break;
  }
}

// The sliders are the source for sound while this runs: a volume set elsewhere lasts only until
// the next Update. Without a volume slider the listener is held at full volume, while a fill bar
// whose slider is missing is shown empty.
void GUI_Settings::Update() {
  // Moving a slider is heard at once; it is stored on close or apply.
  engine::AudioListener::SetVolume(SliderValue(volumeSlider, 1.0f));
  if (musicSlider) SetMusic(mainMenuMusic, garageMusic, musicSlider->value());
  if (musicFillBar) musicFillBar->SetFillAmount(SliderValue(musicSlider, 0.0f));
  if (volumeFillBar) volumeFillBar->SetFillAmount(SliderValue(volumeSlider, 0.0f));
  if (tiltFillBar) tiltFillBar->SetFillAmount(SliderValue(tiltSliders, 0.0f));
  MoveKnob(horizonTiltSprite, "HorizonTilt");
  MoveKnob(driveModeSprite, "DriveMode");
  MoveKnob(accelerationSprite, "AccType");
}

void GUI_Settings::SettingsButton() {
  if (settingPanel) settingPanel->PlayForward();
}

// The fallbacks for missing sliders are the same values a fresh profile is shown with: 1 for the
// master volume, 0.5 for music and tilt.
void GUI_Settings::StoreSliders() {
  ProfileStore::WriteFloat("VOLUME", SliderValue(volumeSlider, 1.0f));
  ProfileStore::WriteFloat("MusicVolume", SliderValue(musicSlider, 0.5f));
  ProfileStore::WriteFloat("TiltSensitivity", SliderValue(tiltSliders, 0.5f));
}

void GUI_Settings::SettingsCloseButton() {
  StoreSliders();
  if (settingPanel) settingPanel->PlayReverse();
}

// Stores and closes just as the close button does, and also clears the top bar's purchase buttons,
// which closing alone leaves as they are.
void GUI_Settings::SettingsApplyButton() {
  SettingsCloseButton();
  if (topBarScript) topBarScript->purchaseButtons = false;
}

// The three switch handlers only write the profile; the knob follows in the next Update.
void GUI_Settings::HorizonClick() { Flip("HorizonTilt"); }
void GUI_Settings::AccelerationClick() { Flip("AccType"); }
void GUI_Settings::DriveModeClick() { Flip("DriveMode"); }

void GUI_Settings::LowQualityGraphics() { ChooseQuality(0); }
void GUI_Settings::MedQualityGraphics() { ChooseQuality(1); }
void GUI_Settings::HighQualityGraphics() { ChooseQuality(2); }

void GUI_Settings::SetLowDifficulty() { ProfileStore::WriteInt("Difficulty", 0); }
void GUI_Settings::SetMediumDifficulty() { ProfileStore::WriteInt("Difficulty", 1); }
void GUI_Settings::SetHardDifficulty() { ProfileStore::WriteInt("Difficulty", 2); }

void GUI_Settings::SetButtonControls() { ProfileStore::WriteInt("Controls", 0); }
void GUI_Settings::SetSteeringControls() { ProfileStore::WriteInt("Controls", 1); }
void GUI_Settings::SetTiltControls() { ProfileStore::WriteInt("Controls", 2); }

// Both waits run on real time, so a change answers the same whatever the game's time scale.
void GUI_Settings::ChooseQuality(int level) {
  // Only a change the player will see is announced; reopening the settings applies the
  // stored level again and says nothing.
  if (level != engine::QualitySettings::GetQualityLevel()) {
    // The test above compares with the engine's level, not the stored one, and has to come before
    // ApplyQuality changes it.
    if (qualityChange) qualityChange->SetActive(true);
    StartCoroutine(HideQualityNotice());
  }
  StartCoroutine(ApplyQuality(level));
}

engine::Routine GUI_Settings::HideQualityNotice() {
  co_await engine::WaitRealtime(kQualityNoticeSeconds);
  if (qualityChange) qualityChange->SetActive(false);
}

engine::Routine GUI_Settings::ApplyQuality(int level) {
  // The level and its key change together after the wait, so until then both the engine and the
  // profile still hold the old choice.
  co_await engine::WaitRealtime(kQualityDelaySeconds);
  engine::QualitySettings::SetQualityLevel(level);
  ProfileStore::WriteInt("QUALITY", level);
  // A window or full screen the player chose on the display page stays as chosen.
  if (fullScreenWithQuality && !DisplayOptions::HasFullScreenChoice() &&
      !engine::Screen::fullScreen())
    engine::Screen::fullScreenMode = engine::FullScreenMode::FullScreenWindow;
}

}  // namespace game
