/*
 * Checks the settings panel in its two forms, from the home screen and from a paused level, along
 * with the sound, language, quit and developer controls in it. Open passes the form to SetUp and
 * waits for the panel to settle; Part and ShowsOn then read its nodes by path. State that must
 * last is checked in Prefs and again after another launch. The sound test listens to the actual
 * output through ear, which advances the game frame by frame.
 */
#include "engine/ui/Label.h"
#include "engine/ui/input/Input.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/Localization.h"
#include "framework/audio/SoundManager.h"
#include "framework/flow/Controller.h"
#include "framework/flow/GameController.h"
#include "framework/flow/LevelMap.h"
#include "screens/menus/settings/SettingPanel.h"
#include "support/Ear.h"
#include "support/GameTest.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;

class SettingsTest : public GameTest {
protected:
    // True asks for the form of a paused level, false for the one of the home screen.
    void Open(bool isPaused = false) {
        SettingPanel::Instance->SetUp(isPaused);
        game.Wait(0.5f);
    }
    void LaunchAndOpen() {
        game.Launch();
        Open();
    }
    static Node& Part(std::string_view path) { return *SettingPanel::Instance->node->Find(path); }
    // A row has an "On" and an "Off" node, of which exactly one may be active. The check runs on
    // each call, so a row showing both or neither fails wherever it is read.
    static bool ShowsOn(const std::string& row) {
        const Node& node = Part("Window/Content/Switches/" + row);
        EXPECT_NE(node.Find("On")->IsActive(), node.Find("Off")->IsActive());
        return node.Find("On")->IsActive();
    }

    Ear ear{[this] { game.RunFrames(1); }};
};

TEST_F(SettingsTest, EverySwitchStartsOnAndSurvivesARestart) {
    // The names differ between the three places: the row "Random" is switched by "Randomlevel" and
    // stored under "RandomLevel".
    const struct {
        std::string row, operation, key;
    } switches[] = {{"Sound", "Sound", "SoundOn"},
                    {"Music", "Music", "MusicOn"},
                    {"Vibration", "Vibration", "Vibration"},
                    {"Random", "Randomlevel", "RandomLevel"}};
    LaunchAndOpen();
    for (const auto& [row, operation, key] : switches) {
        EXPECT_TRUE(ShowsOn(row)) << row;
        game.Tap("SettingPanel." + operation);
        EXPECT_FALSE(ShowsOn(row)) << row;
        // The fallback is 1, so reading 0 proves that the switch wrote its new state.
        EXPECT_EQ(Prefs::GetInt(key, 1), 0) << row;
    }

    // The second launch has to rebuild the switches from the stored values, in the nodes as well
    // as in the panel's own flags.
    LaunchAndOpen();
    for (const auto& entry : switches) EXPECT_FALSE(ShowsOn(entry.row)) << entry.row;
    EXPECT_FALSE(SettingPanel::Instance->isSFXEnabled);
    EXPECT_FALSE(SettingPanel::Instance->isRandom);
}

TEST_F(SettingsTest, TheSwitchesSilenceWhatTheyShouldAndTheClickIsHeardOnSwitchingOn) {
    LaunchAndOpen();
    std::vector<bool> announced;
    // Declared after the list that it fills, so it is destroyed first and the callback cannot
    // outlive the list.
    const Subscription listening = SettingPanel::onSoundChanged.Subscribe([&](bool on) { announced.push_back(on); });
    SoundManager& sounds = *SoundManager::Instance;
    sounds.PlayMusic(SFX::menutheme);
    sounds.PlayLavaSource();
    sounds.PlayAmbience(AudioClip::Load("level/fire_loop", {}));

    // Only the music goes off. The lava and the ambience still play, so there must be sound after
    // three seconds.
    Play("tap SettingPanel.Music");
    ear.Levels(3);
    EXPECT_GT(ear.Loudest(0.2f), Ear::SILENCE);

    Play("tap SettingPanel.Sound");
    ear.Levels(0.1f);
    // A sound started while the switch is off must stay silent too, not just the loops that were
    // already running.
    sounds.PlaySFX(SFX::victory);
    EXPECT_LT(ear.Loudest(0.5f), Ear::SILENCE);

    Play("tap SettingPanel.Sound");
    // The first half second carries the click of switching on. The next one must be silent again:
    // music is still off, and the loops are not heard.
    EXPECT_GT(ear.Loudest(0.5f), Ear::SILENCE);
    EXPECT_LT(ear.Loudest(0.5f), Ear::SILENCE);
    // The two taps on Sound announce off and then on; the earlier tap on Music adds no entry.
    EXPECT_THAT(announced, ElementsAre(false, true));

    Play("tap SettingPanel.Music");
    EXPECT_GT(ear.Loudest(0.5f), Ear::SILENCE);
}

TEST_F(SettingsTest, EachFormHasItsOwnButtons) {
    LaunchAndOpen();
    EXPECT_THAT(game.Buttons(), IsSupersetOf({"LanguagePanel.SetUp", "QuitPanel.Show"}));
    // Retry belongs to the paused form, and ApplyLevel must be absent in a launch that has not set
    // isTest.
    EXPECT_THAT(game.Buttons(), Not(Contains("SettingPanel.Retry")));
    EXPECT_THAT(game.Buttons(), Not(Contains("SettingPanel.ApplyLevel")));

    Play("launch \n start Block 2 \n tap GameUI.OpenPause \n wait 0.5");
    EXPECT_THAT(game.Buttons(), IsSupersetOf({"SettingPanel.Sound", "SettingPanel.Retry", "SettingPanel.ToHome"}));
    EXPECT_THAT(game.Buttons(), Not(Contains("QuitPanel.Show")));
}

TEST_F(SettingsTest, ThePauseFormResumesRetriesAndLeavesButDoesNotOpenOnceTheLevelIsDone) {
    Play("launch \n start Block 2 \n tap GameUI.OpenPause \n wait 1.5 \n press back \n wait 0.5");
    EXPECT_THAT(game.Panels(), ElementsAre("GameUI"));
    // The name of the loaded content tells a resume from a retry: resuming keeps map0, while Retry
    // loads map1.
    EXPECT_EQ(LevelMap::Loaded()->content->name, "map0");

    Play("tap GameUI.OpenPause \n tap SettingPanel.Retry \n wait 0.5");
    EXPECT_THAT(game.Panels(), ElementsAre("GameUI"));
    EXPECT_EQ(LevelMap::Loaded()->content->name, "map1");

    Play("tap GameUI.OpenPause \n tap SettingPanel.ToHome \n wait 0.5");
    EXPECT_FALSE(LevelMap::Loaded() || SettingPanel::Instance->IsOpen());

    Play("launch \n start Block 2");
    // The level is over before the panel is asked to open, so SetUp has to refuse.
    GameController::Instance->GameOver();
    Open(true);
    EXPECT_FALSE(SettingPanel::Instance->IsOpen());
}

TEST_F(SettingsTest, EveryLabelOfTheGameCanBeDrawnInEveryLanguage) {
    for (const char* language : Localization::LANGUAGES) {
        // Stored before the launch, so that the labels of the new run are built in this language.
        Prefs::SetString("Language", language);
        Play("launch \n start Block 1");
        for (const Label* label : FindAll<Label>()) {
            EXPECT_EQ(Font::Get().Missing(label->Text()), U"") << label->node->name << " in " << language;
        }
    }
}

TEST_F(SettingsTest, QuittingAsksFirst) {
    LaunchAndOpen();
    Play("tap QuitPanel.Show");
    EXPECT_FALSE(game.device.IsQuitting());
    Play("tap QuitPanel.Quit");
    EXPECT_TRUE(game.device.IsQuitting());
}

TEST_F(SettingsTest, AChosenLanguageIsShownSavedAndLoggedAndAnUnknownOneIsEnglish) {
    // A stored code that is not among the languages must fall back to "EN".
    Play(R"(pref Language "xx")");
    LaunchAndOpen();
    EXPECT_EQ(Find<Label>("Code").Text(), "EN");

    Play("tap LanguagePanel.SetUp \n tap LanguagePanel.Select 3 \n wait 2");
    EXPECT_EQ(Prefs::GetString("Language"), "vi");
    // The version label changes at once, without another launch.
    EXPECT_EQ(Find<Label>("Version").Text(), "Phiên bản " + game.device.App().version);
    EXPECT_THAT(Events(), IsSupersetOf({"Panel_LanguageOpen", "Panel_LanguageSwitch_vi"}));

    // After a restart the code is read back from storage, and the shared mode names are translated
    // as well.
    LaunchAndOpen();
    EXPECT_EQ(Find<Label>("Code").Text(), "VI");
    EXPECT_EQ(Controller::MODE_NAMES[0], "CHẾ ĐỘ THƯỜNG");
}

TEST_F(SettingsTest, TheDeveloperRowIgnoresWhatIsNotALevelAndStopsAtTheLast) {
    game.Launch();
    // Set before the panel opens, as the developer row is used straight after that.
    Controller::Instance->isTest = true;
    Open();
    const auto type = [this](KeyCode key) {
        Input::Get().KeyDown(key);
        // Press and release land in the same frame, and the frame run afterwards lets the field
        // take the digit.
        Input::Get().KeyUp(key);
        game.RunFrames(1);
    };
    type(KeyCode::Digit0);
    // Zero is not a level, so nothing starts and the panel stays open.
    Play("tap SettingPanel.ApplyLevel \n wait 0.5");
    EXPECT_TRUE(SettingPanel::Instance->IsOpen());

    for (int i = 0; i < 3; ++i) type(KeyCode::Digit9);
    Play("tap SettingPanel.ApplyLevel \n wait 0.5");
    EXPECT_FALSE(SettingPanel::Instance->IsOpen());
    // The nines ask for a level far past the end, so the start that is logged must be for 275, the
    // last one.
    EXPECT_THAT(LogText(), testing::ContainsRegex("SET UP GAME .*275"));
}
