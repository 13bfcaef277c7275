/*
 * Plays sounds through four child sources. A request by name is turned into a clip by the
 * SoundPrefab and then goes the way of a request by clip. Effects and ambience depend on the
 * effects switch when they are asked for, and starting or changing music depends on the music
 * switch. Cross-fades run as routines that take turns through isChanging.
 */
#include "framework/audio/SoundManager.h"

#include <utility>

#include "engine/audio/AudioSource.h"
#include "engine/content/Assets.h"
#include "engine/content/Schema.h"
#include "engine/core/Log.h"
#include "framework/audio/SavedSwitch.h"
#include "framework/flow/Chapter.h"
#include "screens/menus/settings/SettingPanel.h"

namespace {

constexpr int SOURCE_COUNT = 4;
constexpr float DELAYED_BOOST = 0.15f;
constexpr float DUCKED_VOLUME = 0.1f;
constexpr float CONTINUED_VOLUME = 0.5f;
/// Each half of a cross-fade.
constexpr float FADE_SECONDS = 0.5f;

}  // namespace

void SoundManager::Describe(Schema<SoundManager>& schema) {
    // Whatever is created with the scene may already play a sound.
    schema.Order(ENGINE_ORDER + 1);
    schema.Required("soundPrefab", &SoundManager::soundPrefab);
    schema.Operation("PlayClickSFX", &SoundManager::PlayClickSFX);
    schema.Operation("PlayLavaSource", &SoundManager::PlayLavaSource).Operation("StopLava", &SoundManager::StopLava);
}

bool SoundManager::IsSFXEnabled() {
    // The panel's flag counts while there is a panel; otherwise the saved switch does, which is on
    // by default.
    return SettingPanel::Instance ? SettingPanel::Instance->isSFXEnabled : SOUND_SWITCH.IsOn();
}

void SoundManager::OnLoad() {
    const auto hasSource = [](const Node& child) { return child.Get<AudioSource>() != nullptr; };
    // The order of the children cannot be checked here, yet OnCreate tells the sources apart by it
    // alone.
    Require(node->ChildCount() == SOURCE_COUNT && std::ranges::all_of(node->Children(), hasSource),
            "needs four children with an AudioSource: effects, music, lava and ambience");
}

void SoundManager::OnCreate() {
    // The first manager keeps the role. A later one gets no sources, so calls have to go through
    // Instance.
    if (Instance) return;
    Instance = this;
    sfxPlayer = node->Child(0).Get<AudioSource>();
    musicPlayer = node->Child(1).Get<AudioSource>();
    lavaSource = node->Child(2).Get<AudioSource>();
    ambiencePlayer = node->Child(3).Get<AudioSource>();
}

void SoundManager::PlaySFX(AudioClip clip, float vol, float time) {
    if (!clip || !IsSFXEnabled()) return;
    if (time != 0) {
        // With vol 0.5 and time 2, the clip plays at 0.65 two seconds later. The switch was read
        // at the request and is not read again.
        Start(DoPlaySFX(clip, vol + DELAYED_BOOST, time));
    } else {
        sfxPlayer->PlayOneShot(clip, vol);
    }
}

void SoundManager::PlaySFX(SFX name, float vol, float time) {
    PlaySFX(soundPrefab->GetClip(name), vol, time);
}

Routine SoundManager::DoPlaySFX(AudioClip clip, float vol, float time) {
    co_await Seconds(time);
    sfxPlayer->PlayOneShot(clip, vol);
}

void SoundManager::PlayClickSFX() {
    PlaySFX(SFX::clickSFX);
}

void SoundManager::StopSFX() {
    sfxPlayer->Stop();
    StopLava();
}

void SoundManager::PlayLavaSource() {
    if (IsSFXEnabled()) lavaSource->Play();
}

void SoundManager::StopLava() {
    if (lavaSource) lavaSource->Stop();
}

void SoundManager::PlayAmbience(AudioClip clip, float vol) {
    if (!IsSFXEnabled() || !clip || clip == ambiencePlayer->clip) return;
    ambiencePlayer->volume = vol;
    ambiencePlayer->clip = clip;
    ambiencePlayer->Play();
}

void SoundManager::StopAmbience() {
    ambiencePlayer->Stop();
}

void SoundManager::StopFadeAmbience() {
    Restart(ambienceFade, DoFadeAmbience());
}

Routine SoundManager::DoFadeAmbience() {
    while (ambiencePlayer->volume > 0) {
        // The volume falls by 1 a second, so a fade from 0.5 takes half a second. PlayAmbience
        // sets the volume anew.
        ambiencePlayer->volume -= Time::Delta();
        co_await NextFrame();
    }
    ambiencePlayer->Stop();
}

AudioClip SoundManager::MusicClip(SFX name) const {
    return name == SFX::theme ? ForCurrentChapter(soundPrefab->gameClips) : soundPrefab->GetClip(name);
}

void SoundManager::PlayMusic(SFX name, float vol) {
    // Music that is playing has to go through ChangeMusic, since the clip overload of PlayMusic
    // ignores a request until there is silence.
    if (IsMusicPlaying()) {
        ChangeMusic(name, vol);
    } else {
        PlayMusic(MusicClip(name), vol);
    }
}

void SoundManager::PlayMusic(AudioClip clip, float vol) {
    if (!clip || IsMusicPlaying()) return;
    musicPlayer->volume = vol;
    StartMusic(clip);
}

void SoundManager::StartMusic(AudioClip clip, float fromSeconds) {
    musicPlayer->clip = clip;
    musicPlayer->PlayFrom(fromSeconds);
    // Started first and then paused, so that UnPause in ContinueMusic has a clip to resume.
    if (!MUSIC_SWITCH.IsOn()) musicPlayer->Pause();
}

void SoundManager::ChangeMusic(SFX name, float vol, bool noFade, bool useTime) {
    ChangeMusic(MusicClip(name), vol, noFade, useTime);
}

void SoundManager::ChangeMusic(AudioClip newClip, float vol, bool noFade, bool useTime) {
    if (!newClip || !MUSIC_SWITCH.IsOn()) return;

    // During a cross-fade the clip on the source may be the one that is on its way out.
    const bool isNew = newClip != musicPlayer->clip;
    if ((isNew || isChanging) && !noFade) {
        Start(FadeChangeMusic(newClip, vol));
        return;
    }
    // Reached with noFade, or when the clip is already on the source and no fade runs. A clip that
    // is playing then goes on, with only its volume changed.
    musicPlayer->volume = vol;
    if (isNew || !IsMusicPlaying()) StartMusic(newClip, useTime ? musicPlayer->PlaybackTime() : 0);
}

Routine SoundManager::FadeChangeMusic(AudioClip clip, float vol) {
    Log::Info("ISISIS:{}", isChanging ? "True" : "False");
    while (isChanging) co_await NextFrame();
    // Nothing is awaited between the end of the wait and this line, so no other fade can slip in.
    isChanging = true;

    float& volume = musicPlayer->volume;
    // Compared only after the wait, as the fade before may have put this very clip on.
    if (clip != musicPlayer->clip) {
        for (const float start = volume; volume > 0;) {
            // Scaling by the starting volume makes the fade last half a second from any level:
            // from 0.8, a frame of 0.1 seconds takes off 0.16, and five frames reach 0.
            volume = MoveTowards(volume, 0, Time::Delta() / FADE_SECONDS * start);
            co_await NextFrame();
        }
        StartMusic(clip);
    }
    while (volume < vol) {
        volume = MoveTowards(volume, vol, Time::Delta() / FADE_SECONDS * vol);
        co_await NextFrame();
    }
    // Matters when the same clip was louder than vol: the loop above is then skipped and the
    // volume drops at once.
    volume = vol;
    isChanging = false;
}

void SoundManager::StopMusic() {
    if (IsMusicPlaying()) musicPlayer->volume = DUCKED_VOLUME;
}

void SoundManager::PauseMusic() {
    musicPlayer->Pause();
}

void SoundManager::ContinueMusic() {
    if (IsMusicPlaying()) {
        // A fixed level, not the one from before StopMusic. Who wants the old level back keeps
        // what ChangeVolumn returns.
        musicPlayer->volume = CONTINUED_VOLUME;
    } else {
        musicPlayer->UnPause();
    }
}

float SoundManager::ChangeVolumn(float vol) {
    return std::exchange(musicPlayer->volume, vol);
}

bool SoundManager::IsMusicPlaying() const {
    return musicPlayer->IsPlaying();
}
