/*
 * Looks clips up in the sound table, by name, by number or at random from a list. Whatever is not
 * there comes back as an empty clip, which SoundManager plays as nothing, so callers need no check
 * of their own. The random getters share RandomClip.
 */
#include "framework/audio/SoundPrefab.h"

#include <ranges>

#include "engine/content/Schema.h"
#include "engine/core/Random.h"

void Sound::Describe(Schema<Sound>& schema) {
    schema.Required("name", &Sound::name).Required("clip", &Sound::clip);
}

void SoundPrefab::Describe(Schema<SoundPrefab>& schema) {
    schema.Field("clips", &SoundPrefab::clips);
    schema.Field("coinClips", &SoundPrefab::coinClips).Field("coinDestroyClips", &SoundPrefab::coinDestroyClips);
    schema.Field("menuClips", &SoundPrefab::menuClips).Required("gameClips", &SoundPrefab::gameClips);
    schema.Field("killClips", &SoundPrefab::killClips).Field("levelUps", &SoundPrefab::levelUps);
    schema.Field("winClips", &SoundPrefab::winClips).Field("smallWinClips", &SoundPrefab::smallWinClips);
    schema.Field("loseClips", &SoundPrefab::loseClips);
}

AudioClip SoundPrefab::GetClip(SFX name) const {
    // Searched from the back to let a later record override an earlier one: of two win1 records at
    // 3 and 7, the one at 7 is returned.
    for (const Sound& sound : clips | std::views::reverse) {
        if (sound.name == name) return sound.clip;
    }
    return {};
}

AudioClip SoundPrefab::GetKillClip(int id) const {
    // The signed size lets a negative id be compared properly; with five clips, ids 0 to 4 give
    // one.
    return id >= 0 && id < std::ssize(killClips) ? killClips[id] : AudioClip();
}

AudioClip SoundPrefab::GetWinClip() const {
    return RandomClip(winClips);
}

AudioClip SoundPrefab::GetLoseClip() const {
    return RandomClip(loseClips);
}

AudioClip SoundPrefab::GetCoinClip() const {
    return RandomClip(coinClips);
}

AudioClip SoundPrefab::GetSmallWinClip() const {
    return RandomClip(smallWinClips);
}

AudioClip SoundPrefab::GetLevelUpClip() const {
    return RandomClip(levelUps);
}

AudioClip SoundPrefab::GetCoinDestroyClip() const {
    return RandomClip(coinDestroyClips);
}

AudioClip RandomClip(const std::vector<AudioClip>& clips) {
    // An empty list is answered before Pick, which therefore has at least one clip to draw from.
    return clips.empty() ? AudioClip() : CosmeticRandom().Pick(clips);
}
