#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "framework/audio/SoundPrefab.h"

class AudioSource;

/// The scene's player of effects, music and ambience. Every request respects the player's switches, and an empty clip
/// plays nothing.
class SoundManager : public Component {
public:
    static inline Ref<SoundManager> Instance;

    static void Describe(Schema<SoundManager>& schema);

    /// The settings panel's `isSFXEnabled`: what an object with a source of its own asks before it plays.
    static bool IsSFXEnabled();

    /// `time` is a delay in game seconds. A delayed sound is a little louder than asked.
    void PlaySFX(AudioClip clip, float vol = 1, float time = 0);
    void PlaySFX(SFX name, float vol = 1, float time = 0);
    void PlayClickSFX();
    void StopSFX();

    void PlayLavaSource();
    void StopLava();

    void PlayAmbience(AudioClip clip, float vol = 1);
    void StopAmbience();
    void StopFadeAmbience();

    /// Starts the music, or changes to it. `SFX::theme` is that of the current level's chapter.
    void PlayMusic(SFX name, float vol = 1);
    /// Only starts from silence. With music switched off, the clip waits paused.
    void PlayMusic(AudioClip clip, float vol = 1);
    /// Fades through silence unless `noFade`; then `useTime` keeps the place in the tune.
    void ChangeMusic(SFX name, float vol = 1, bool noFade = false, bool useTime = false);
    void ChangeMusic(AudioClip newClip, float vol = 1, bool noFade = false, bool useTime = false);
    /// Lowers the music; it keeps playing.
    void StopMusic();
    void PauseMusic();
    void ContinueMusic();
    /// Sets the music's volume and returns what it was.
    float ChangeVolumn(float vol);
    bool IsMusicPlaying() const;

    const SoundPrefab* soundPrefab = nullptr;

private:
    void OnLoad() override;
    void OnCreate() override;

    AudioClip MusicClip(SFX name) const;
    void StartMusic(AudioClip clip, float fromSeconds = 0);
    Routine DoPlaySFX(AudioClip clip, float vol, float time);
    Routine DoFadeAmbience();
    Routine FadeChangeMusic(AudioClip clip, float vol);

    Ref<AudioSource> sfxPlayer;
    Ref<AudioSource> musicPlayer;
    Ref<AudioSource> lavaSource;
    Ref<AudioSource> ambiencePlayer;
    RoutineId ambienceFade = RoutineId::None;
    bool isChanging = false;
};
