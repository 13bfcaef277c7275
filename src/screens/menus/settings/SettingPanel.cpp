/*
 * Shows the saved switches and passes their changes on to the sound manager, the home screen and
 * listeners. A button's handler calls the matching toggle, which flips the saved state and applies
 * it, and then ShowSwitches redraws all the pictures from what is saved. The same panel serves as
 * the pause menu, where it leads home or to a retry, and has a row for test builds that jumps to a
 * level or adds a heart.
 */
#include "screens/menus/settings/SettingPanel.h"

#include <algorithm>
#include <cctype>

#include "engine/content/Schema.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/device/Device.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/TextField.h"
#include "engine/ui/text/Localization.h"
#include "framework/audio/SavedSwitch.h"
#include "framework/audio/SoundManager.h"
#include "framework/flow/Controller.h"
#include "framework/flow/GameController.h"
#include "framework/progress/HeartManager.h"
#include "screens/level/hud/GameUI.h"
#include "screens/menus/home/Home.h"
#include "screens/menus/settings/LanguagePanel.h"

namespace {

// Exactly one of the two nodes is left active.
void ShowEither(bool isFirst, Node& first, Node& second) {
    first.SetActive(isFirst);
    second.SetActive(!isFirst);
}

std::string InCapitals(std::string text) {
    // Taking each letter as unsigned char matters, since toupper is undefined for negative values.
    // It works byte by byte, which suits codes such as "en", shown as "EN".
    std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::toupper(letter); });
    return text;
}

}  // namespace

void SettingPanel::Describe(Schema<SettingPanel>& schema) {
    schema.Extends<Panel>();
    schema.Required("randomObj", &SettingPanel::randomObj).Required("noRandomObj", &SettingPanel::noRandomObj);
    schema.Required("muteObj", &SettingPanel::muteObj).Required("unmuteObj", &SettingPanel::unmuteObj);
    schema.Required("muteMusicObj", &SettingPanel::muteMusicObj);
    schema.Required("unmuteMusicObj", &SettingPanel::unmuteMusicObj);
    schema.Required("vibrationObj", &SettingPanel::vibrationObj);
    schema.Required("unVibrationObj", &SettingPanel::unVibrationObj);
    schema.Required("pauseObj", &SettingPanel::pauseObj).Required("settingsObj", &SettingPanel::settingsObj);
    schema.Required("version", &SettingPanel::version).Required("langText", &SettingPanel::langText);
    schema.Required("developerRow", &SettingPanel::developerRow).Required("level", &SettingPanel::level);

    schema.Operation("SetUp", &SettingPanel::SetUp);
    schema.Operation("Sound", &SettingPanel::Sound).Operation("Music", &SettingPanel::Music);
    schema.Operation("Vibration", &SettingPanel::Vibration).Operation("Randomlevel", &SettingPanel::Randomlevel);
    schema.Operation("ToHome", &SettingPanel::ToHome).Operation("Retry", &SettingPanel::Retry);
    schema.Operation("ApplyLevel", &SettingPanel::ApplyLevel).Operation("AddHeart", &SettingPanel::AddHeart);
}

void SettingPanel::PostInit() {
    Instance = this;
    // These public fields mirror the saved switches for other code to read; the toggles below keep
    // them up to date.
    isRandom = RANDOM_LEVEL_SWITCH.IsOn();
    isSFXEnabled = SOUND_SWITCH.IsOn();
    ShowSwitches();
    // Called by hand for the first texts, as listening only brings later changes.
    OnLanguageChanged();
    Listen(Localization::LanguageChanged(), &SettingPanel::OnLanguageChanged);
}

void SettingPanel::SetUp(bool isPaused) {
    // The flag is cleared again in Deactive, which lets the panel open the next time.
    if (Home::Instance->isStarted || GameController::Instance->isLevelDone) return;
    Show();
    ShowEither(isPaused, *pauseObj, *settingsObj);
    developerRow->SetActive(Controller::Instance->isTest);
}

void SettingPanel::Deactive() {
    Panel::Deactive();
    Home::Instance->isStarted = false;
}

void SettingPanel::OnLanguageChanged() {
    version->SetText(Localization::Text("/Settings/VersionText") + " " + Device::Get().App().version);
    langText->SetText(InCapitals(LanguagePanel::SavedLanguage()));
}

void SettingPanel::ShowSwitches() {
    // The pictures show the present state, not what a tap would do: with sound on, the unmute
    // picture is visible.
    ShowEither(SOUND_SWITCH.IsOn(), *unmuteObj, *muteObj);
    ShowEither(MUSIC_SWITCH.IsOn(), *unmuteMusicObj, *muteMusicObj);
    ShowEither(VIBRATION_SWITCH.IsOn(), *vibrationObj, *unVibrationObj);
    ShowEither(RANDOM_LEVEL_SWITCH.IsOn(), *randomObj, *noRandomObj);
}

void SettingPanel::Sound() {
    SFXToggle();
    ShowSwitches();
}

void SettingPanel::Music() {
    Log::Info("Music");
    MusicToggle();
    ShowSwitches();
}

void SettingPanel::Vibration() {
    Log::Info("Vibration");
    VibrationToggle();
    ShowSwitches();
}

void SettingPanel::Randomlevel() {
    RandomlevelToggle();
    ShowSwitches();
    // The home screen shows the random state as well and has to be told of the change.
    Home::Instance->RefreshRandomState();
}

bool SettingPanel::SFXToggle() {
    // Flipped first, so that the click below is played with the switch already on. Switching off
    // also cuts short whatever effects and ambience are still sounding.
    isSFXEnabled = SOUND_SWITCH.Flip();
    if (isSFXEnabled) {
        SoundManager::Instance->PlayClickSFX();
    } else {
        SoundManager::Instance->StopSFX();
        SoundManager::Instance->StopAmbience();
    }
    // Listeners are told last, when the field, the saved switch and the sound manager already
    // agree.
    onSoundChanged.Raise(isSFXEnabled);
    return isSFXEnabled;
}

bool SettingPanel::MusicToggle() {
    const bool isOn = MUSIC_SWITCH.Flip();
    // Music is paused rather than stopped, so that switching it on again can continue it.
    if (isOn) {
        SoundManager::Instance->ContinueMusic();
    } else {
        SoundManager::Instance->PauseMusic();
    }
    return isOn;
}

bool SettingPanel::VibrationToggle() {
    return VIBRATION_SWITCH.Flip();
}

bool SettingPanel::RandomlevelToggle() {
    // Unlike SFXToggle, this clicks in both directions, because it does not change the sound.
    isRandom = RANDOM_LEVEL_SWITCH.Flip();
    SoundManager::Instance->PlayClickSFX();
    return isRandom;
}

void SettingPanel::ToHome() {
    Close();
    GameController::Instance->Close();
}

void SettingPanel::Retry() {
    Close();
    GameUI::Instance->Retry();
}

void SettingPanel::ApplyLevel() {
    // Text that is no number counts as 0, and anything below 1 is ignored with the panel left
    // open. A number that is too high becomes the last level: with 120 levels, 999 starts level
    // 120.
    const int typed = ParseInt(level->Text()).value_or(0);
    if (typed < 1) return;
    Close();
    Home::Instance->Deactive();
    GameController& game = *GameController::Instance;
    game.SetUp(std::min(typed, Controller::Instance->GetTotalLevel(GameMode::Block)), game.currentMode);
}

void SettingPanel::AddHeart() {
    HeartManager::Instance->AddHeart(1);
}
