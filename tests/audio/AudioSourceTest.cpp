/*
 * Listens to what an AudioSource really plays. The fixture's Ear runs the engine's frames while it
 * measures loudness, so sound and game time advance together. Tests build a source from YAML,
 * change it through its methods, and compare the levels heard with the silence threshold or with
 * each other.
 */
#include "engine/audio/AudioSource.h"

#include "support/Ear.h"
#include "support/EngineTest.h"

using testing::Each;
using testing::Gt;
using testing::HasSubstr;

class AudioSourceTest : public EngineTest {
protected:
    AudioSource& Source(const std::string& fields) {
        return *Build("AudioSource: {" + fields + "}").Get<AudioSource>();
    }

    bool FallsSilent() {
        // The first 0.1 s is thrown away, so that the end of a sound just stopped does not count.
        ear.Levels(0.1f);
        return ear.Loudest(0.2f) < Ear::SILENCE;
    }

    Ear ear{[this] { engine.RunFrame(); }};
};

TEST_F(AudioSourceTest, AnUnknownClipIsAContentError) {
    EXPECT_THAT(ErrorOf("AudioSource: {clip: hero/yodel}"), HasSubstr("test.yaml:1: unknown sound \"hero/yodel\""));
}

TEST_F(AudioSourceTest, PlaysForTheSameFramesWithAndWithoutADeviceAtAnyTimeScale) {
    AudioSource& source = Source("clip: hero/die, pitch: 2");
    const auto framesPlayed = [&] {
        int frames = 0;
        for (source.Play(); source.IsPlaying(); ++frames) RunFrames(1);
        return frames;
    };
    // Pitch 2 halves the playing time, and a started frame counts in full: 0.505 s at 60 frames a
    // second is 30.3 frames, so 31.
    const int expected = static_cast<int>(std::ceil(source.clip.Length() / 2 * Time::FRAME_RATE));

    EXPECT_EQ(framesPlayed(), expected);
    // Without a device nothing can report the end of the sound, and a time scale of 0 must not
    // hold it up either.
    ear.device.reset();
    Time::SetScale(0);
    EXPECT_EQ(framesPlayed(), expected);
}

TEST_F(AudioSourceTest, KeptAndStreamedClipsLoopWithoutAGap) {
    for (const std::string clip : {"level/fan_loop", "music/boss"}) {
        AudioSource& source = Source("loop: true, clip: " + clip);
        // Starting 1 s before the end puts the seam inside the 4 s that are measured.
        source.PlayFrom(source.clip.Length() - 1);
        EXPECT_THAT(ear.Levels(4), Each(Gt(0.003f))) << clip;
        source.node->Destroy();
        EXPECT_TRUE(FallsSilent()) << clip;
    }
}

TEST_F(AudioSourceTest, MusicGoesOnAfterAStallThatEmptiedItsQueue) {
    Source("clip: music/boss, playOnEnable: true");
    ear.Levels(0.1f);
    std::vector<float> stall(4 * OpenAlDevice::LOOPBACK_RATE);
    // Mixing straight from the device runs no engine frame, so nothing refills the stream's queue
    // meanwhile.
    ear.device->Mix(stall);
    EXPECT_THAT(ear.Levels(1), Each(Gt(Ear::SILENCE)));
}

TEST_F(AudioSourceTest, APauseKeepsThePlaceAndOnlyWhatWasPausedResumes) {
    AudioSource& source = Source("clip: music/meadow, playOnEnable: true");
    ear.Levels(1);
    source.Pause();
    EXPECT_TRUE(FallsSilent());
    EXPECT_FALSE(source.IsPlaying());
    // FallsSilent has let another 0.3 s go by, which must not move the place.
    EXPECT_NEAR(source.PlaybackTime(), 1, 0.001f);

    source.UnPause();
    EXPECT_FALSE(FallsSilent());

    source.Stop();
    source.UnPause();
    EXPECT_TRUE(FallsSilent());
}

TEST_F(AudioSourceTest, AOneShotRingsOutWhenItsNodeIsHiddenButNoneStartsThere) {
    AudioSource& source = Source("clip: hero/die");
    source.PlayOneShot(source.clip);
    source.node->SetActive(false);
    EXPECT_FALSE(FallsSilent());

    // The first shot has to end before the second is asked for. That one must be dropped, not kept
    // until the node is shown again.
    ear.Levels(1);
    source.PlayOneShot(source.clip);
    source.node->SetActive(true);
    EXPECT_TRUE(FallsSilent());
}

TEST_F(AudioSourceTest, FadesWithDistanceFromTheCamera) {
    Node& camera = Build("Camera: {}");
    Source("clip: level/saw_loop, loop: true, playOnEnable: true, range: 12");
    const auto loudnessAt = [&](float distance) {
        camera.SetPosition({distance, 0});
        ear.Levels(0.1f);
        return ear.Loudest(2);
    };

    EXPECT_LT(loudnessAt(13), Ear::SILENCE);
    const float full = loudnessAt(5);
    // Half the loudness at 9 fits a straight fall from half the range to its end: (12 - 9) / 6 =
    // 0.5.
    EXPECT_NEAR(loudnessAt(9) / full, 0.5f, 0.05f);
}

TEST_F(AudioSourceTest, VoicesComeBackAfterMoreShotsThanTheDeviceHas) {
    AudioSource& source = Source("clip: ui/click");
    // No frame runs between the shots, so none of them can finish and give its voice back before
    // the loop is over.
    for (int i = 0; i < 200; ++i) source.PlayOneShot(source.clip);
    ear.Levels(0.2f);
    source.Play();
    EXPECT_GT(ear.Loudest(0.1f), Ear::SILENCE);
}
