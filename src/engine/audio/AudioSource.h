#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Playback.h"
#include "engine/scene/Component.h"

/// Plays its clip, and any number of one-shots over it, in real time: the time scale does not touch sound.
///
/// Switching it off stops the clip and lets the one-shots ring out. While it is off it starts nothing.
class AudioSource : public Component {
public:
    static void Describe(Schema<AudioSource>& schema);

    /// Starts `clip` from its beginning, also when it is playing already.
    void Play() { PlayFrom(0); }
    void PlayFrom(float seconds);
    void PlayDelayed(float seconds) { PlayFrom(-seconds); }
    /// `scale` multiplies the source's volume.
    void PlayOneShot(AudioClip shot, float scale = 1);

    // These act on the clip and on the one-shots.
    void Stop();
    void Pause() { SetPaused(true); }
    /// Only what was paused goes on; a stopped source stays silent.
    void UnPause() { SetPaused(false); }
    bool IsPlaying() const;

    /// Seconds into the clip.
    float PlaybackTime() const { return playback.Position(); }

    /// `clip` and `loop` take effect with the next `Play`.
    AudioClip clip;
    bool loop = false;
    float volume = 1;
    float pitch = 1;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

    bool CanPlay() const { return IsEnabled() && node->IsLive(); }
    void SetPaused(bool paused);
    void RunFrame();
    float DistanceGain() const;

    bool playOnEnable = false;
    /// It is heard in full up to half this distance from the camera, and not at all beyond it. 0 is heard everywhere.
    float range = 14;

    Playback playback;
    std::vector<Playback> oneShots;
};
