#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "framework/audio/SFX.h"

template <class T>
class Schema;

/// The clip that an `SFX` name stands for.
struct Sound {
    static void Describe(Schema<Sound>& schema);

    AudioClip clip;
    SFX name = SFX::clickSFX;
};

/// The sound table: the clips that belong to no one object. What it lacks is an empty clip.
struct SoundPrefab {
    static void Describe(Schema<SoundPrefab>& schema);

    /// Of two records with one name, the later counts.
    AudioClip GetClip(SFX name) const;
    AudioClip GetKillClip(int id) const;

    // One of the list, at random.
    AudioClip GetWinClip() const;
    AudioClip GetLoseClip() const;
    AudioClip GetCoinClip() const;
    AudioClip GetSmallWinClip() const;
    AudioClip GetLevelUpClip() const;
    AudioClip GetCoinDestroyClip() const;

    std::vector<Sound> clips;
    std::vector<AudioClip> coinClips;
    std::vector<AudioClip> menuClips;
    /// The level music, by chapter.
    std::vector<AudioClip> gameClips;
    std::vector<AudioClip> coinDestroyClips;
    std::vector<AudioClip> killClips;
    std::vector<AudioClip> winClips;
    std::vector<AudioClip> smallWinClips;
    std::vector<AudioClip> loseClips;
    std::vector<AudioClip> levelUps;
};

/// One of `clips`, drawn without disturbing the game's random stream. Empty when there are none.
AudioClip RandomClip(const std::vector<AudioClip>& clips);
