/*
 * Checks the SoundManager by ear and by the state of its Music source. Music changes through a
 * fade that takes about a second, so most tests ask for a change, let time pass and then look at
 * clip, volume or loudness. The switches for music, effects and vibration are saved preferences,
 * which the tests set directly between calls.
 */
#include "framework/audio/SoundManager.h"

#include "engine/audio/AudioSource.h"
#include "framework/audio/Vibrate.h"
#include "framework/flow/GameController.h"
#include "support/Ear.h"
#include "support/GameTest.h"

using testing::ElementsAre;
using testing::HasSubstr;

class SoundManagerTest : public GameTest {
protected:
    SoundManagerTest() { game.LaunchScene("sound_only"); }

    static SoundManager& Manager() { return *SoundManager::Instance; }
    static AudioSource& Music() { return Find<AudioSource>("Music"); }
    static AudioClip Clip(std::string_view name) { return AudioClip::Load(name, {}); }

    // Members are set up before the constructor's body runs, so the ear is already there when the
    // scene launches.
    Ear ear{[this] { game.RunFrames(1); }};
};

TEST_F(SoundManagerTest, ACrossFadePassesThroughSilence) {
    Manager().PlayMusic(Clip("music/boss"));
    const float before = ear.Loudest(1);

    Manager().PlayMusic(SFX::theme, 0.35f);
    const std::vector<float> levels = ear.Levels(1.1f);
    const auto quietest = std::ranges::min_element(levels);
    // Levels gives one value per frame, so the quietest moment is expected after 0.5 s, when the
    // old clip has faded out and the new one begins.
    EXPECT_NEAR(quietest - levels.begin(), 30, 2);
    EXPECT_LT(*quietest, before / 100);
    // The theme plays at volume 0.35, so it is compared with a fraction of the first tune's
    // loudness.
    EXPECT_GT(ear.Loudest(1), before / 5);
    EXPECT_EQ(Music().clip, Clip("music/meadow"));
    EXPECT_EQ(Music().volume, 0.35f);
}

TEST_F(SoundManagerTest, TheLastMusicAskedForWinsEvenIfItIsTheOneFadingOut) {
    Manager().PlayMusic(SFX::menutheme);
    Manager().PlayMusic(SFX::theme, 0.35f);
    // At 0.2 s the menu tune is still fading out, so this asks for the clip that is playing. The
    // theme requested in between must not arrive later.
    game.Wait(0.2f);
    Manager().PlayMusic(SFX::menutheme);
    game.Wait(2.2f);

    EXPECT_EQ(Music().clip, Clip("music/menu"));
    EXPECT_EQ(Music().volume, 1);
    EXPECT_THAT(LogText(), HasSubstr("ISISIS:True"));
}

TEST_F(SoundManagerTest, DuckedMusicComesBackWithoutStartingOver) {
    Manager().PlayMusic(SFX::theme, 0.35f);
    game.Wait(2);
    Manager().StopMusic();
    // StopMusic only lowers the volume; the clip plays on.
    EXPECT_EQ(Music().volume, 0.1f);

    Manager().PlayMusic(SFX::theme, 0.35f);
    EXPECT_EQ(Music().volume, 0.35f);
    Manager().ChangeMusic(Clip("music/boss"), 0.5f, true, true);
    // No frame has run since the wait of 2 s, so a restart would show here as a place near 0.
    EXPECT_NEAR(Music().PlaybackTime(), 2, 0.01f);
}

TEST_F(SoundManagerTest, MusicThatIsSwitchedOffWaitsSilentlyWithTheRightClip) {
    Manager().PlayMusic(SFX::theme);
    Manager().ChangeMusic(Clip("music/boss"));
    Prefs::SetInt("MusicOn", 0);
    Manager().PauseMusic();
    // The wait of 1.5 s is longer than the fade, so its second half would be heard if it still
    // started the boss's tune.
    EXPECT_LT(ear.Loudest(1.5f), Ear::SILENCE) << "the fade under way must not start the music again";

    Manager().PlayMusic(SFX::menutheme);
    EXPECT_LT(ear.Loudest(0.5f), Ear::SILENCE);
    // The preference is still 0 here: ContinueMusic by itself brings the sound back, with the clip
    // chosen while the music was off.
    Manager().ContinueMusic();
    EXPECT_GT(ear.Loudest(0.5f), Ear::SILENCE);
    EXPECT_EQ(Music().clip, Clip("music/menu"));
}

TEST_F(SoundManagerTest, TheEffectsSwitchIsTestedWhenASoundIsAskedFor) {
    Manager().PlaySFX(SFX::clickSFX, 0.15f);
    const float plain = ear.Loudest(0.5f);
    // This click is due in 1 s and was asked for before the switch goes off, so it must still
    // come.
    Manager().PlaySFX(SFX::clickSFX, 0.15f, 1);

    Prefs::SetInt("SoundOn", 0);
    Manager().PlaySFX(SFX::victory);
    Manager().PlayLavaSource();
    Spawn("{AudioSourceSmall: {}, AudioSource: {clip: level/saw_loop, playOnEnable: true}}");
    EXPECT_LT(ear.Loudest(0.9f), Ear::SILENCE);
    // This half second runs from 0.9 s to 1.4 s and holds the delayed click, which is expected
    // twice as loud as the immediate one.
    EXPECT_NEAR(ear.Loudest(0.5f) / plain, 2, 0.05f);
}

TEST_F(SoundManagerTest, FadingTheAmbienceLeavesACrossFadeAlone) {
    Manager().PlayMusic(SFX::menutheme);
    Manager().PlayAmbience(Clip("level/fire_loop"));
    Manager().PlayMusic(SFX::theme);
    Manager().StopFadeAmbience();
    game.Wait(1.2f);

    EXPECT_FALSE(Find<AudioSource>("Ambience").IsPlaying());
    EXPECT_EQ(Music().clip, Clip("music/meadow"));
}

TEST_F(SoundManagerTest, NothingIsHeardInTheBackground) {
    Manager().PlayMusic(SFX::menutheme);
    ear.Levels(0.5f);
    Play("background");
    EXPECT_LT(ear.Loudest(1), Ear::SILENCE);
    Play("foreground");
    EXPECT_GT(ear.Loudest(0.1f), Ear::SILENCE);
}

TEST_F(SoundManagerTest, OnlyASavedZeroDropsVibration) {
    // Nothing has been saved yet, and that counts as switched on.
    Vibrate(10);
    Prefs::SetInt("Vibration", 0);
    Vibrate(20);
    Prefs::SetInt("Vibration", 2);
    Vibrate(30);
    EXPECT_THAT(game.device.vibrations, ElementsAre(10, 30));
}

TEST_F(SoundManagerTest, TheThemeChangesWithEachChapterAndRepeats) {
    game.Launch();
    // A chapter has eight levels and there are four tunes: (9 - 1) / 8 = 1 is the cavern, (25 - 1)
    // / 8 = 3 the keep, and (33 - 1) / 8 = 4 wraps round to the meadow.
    for (const auto& [level, tune] :
         {std::pair{8, "meadow"}, {9, "cavern"}, {24, "snow"}, {25, "keep"}, {33, "meadow"}}) {
        GameController::Instance->currentLevel = level;
        Manager().PlayMusic(SFX::theme);
        game.Wait(1.1f);
        EXPECT_EQ(Music().clip, Clip(std::string("music/") + tune)) << level;
    }
}
