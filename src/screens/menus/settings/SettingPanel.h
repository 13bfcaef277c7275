#pragma once

#include "framework/panels/Panel.h"

class Label;
class TextField;

/// The home screen's settings and a level's pause panel in one. It owns the player's switches.
class SettingPanel : public Panel {
public:
    static inline Ref<SettingPanel> Instance;
    /// The new state of the sound-effects switch.
    static inline Event<bool> onSoundChanged;
    /// For a change of `isLowSettings`, which has no control.
    static inline Event<> onChangedListener;

    static void Describe(Schema<SettingPanel>& schema);

    void PostInit() override;
    void Deactive() override;
    /// Does not open while the home screen is busy or the level is done.
    void SetUp(bool isPaused);
    void ShowAfterAd() override { Show(); }

    // The four switches, with their pictures.
    void Sound();
    void Music();
    void Vibration();
    void Randomlevel();

    // Each flips its saved switch and returns the new state.
    bool SFXToggle();
    bool MusicToggle();
    bool VibrationToggle();
    bool RandomlevelToggle();

    void ToHome();
    void Retry();

    bool isSFXEnabled = true;
    bool isLowSettings = false;
    /// Random levels follow the last main one.
    bool isRandom = true;

private:
    void OnLanguageChanged();
    void ShowSwitches();

    // The developer row of test builds.
    void ApplyLevel();
    void AddHeart();

    Ref<Node> randomObj;
    Ref<Node> noRandomObj;
    Ref<Node> muteObj;
    Ref<Node> unmuteObj;
    Ref<Node> muteMusicObj;
    Ref<Node> unmuteMusicObj;
    Ref<Node> vibrationObj;
    Ref<Node> unVibrationObj;
    Ref<Node> pauseObj;
    Ref<Node> settingsObj;
    Ref<Label> version;
    Ref<Label> langText;
    Ref<Node> developerRow;
    Ref<TextField> level;
};
