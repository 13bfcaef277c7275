/*
 * Keeps one `Playback` for the clip and a list of them for the one-shots, and gives them all the
 * same tone once a frame. Starting a sound only records it; the device is first asked for a voice
 * in `RunFrame`. One-shots that ended or were stopped are removed there too.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/content/Schema.h"
#include "engine/graphics/Camera.h"

void AudioSource::Describe(Schema<AudioSource>& schema) {
    schema.Order(ENGINE_ORDER);
    schema.Field("clip", &AudioSource::clip).Field("loop", &AudioSource::loop);
    schema.Field("volume", &AudioSource::volume).Field("pitch", &AudioSource::pitch);
    schema.Field("playOnEnable", &AudioSource::playOnEnable).Field("range", &AudioSource::range);
}

void AudioSource::PlayFrom(float seconds) {
    playback.Stop();
    if (!clip || !CanPlay()) return;
    // A negative start passes through as a wait; one at or past the end of the clip falls back to
    // 0.
    playback = Playback(clip, 1, loop, seconds < clip.Length() ? seconds : 0);
}

void AudioSource::PlayOneShot(AudioClip shot, float scale) {
    if (shot && CanPlay()) oneShots.emplace_back(shot, scale, false);
}

void AudioSource::Stop() {
    playback.Stop();
    for (Playback& shot : oneShots) shot.Stop();
}

bool AudioSource::IsPlaying() const {
    return playback.IsPlaying() || std::ranges::any_of(oneShots, &Playback::IsPlaying);
}

void AudioSource::SetPaused(bool paused) {
    playback.SetPaused(paused);
    for (Playback& shot : oneShots) shot.SetPaused(paused);
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::OnDisable() {
    playback.Stop();
    // A one-shot asked for in this very frame has no voice yet.
    if (!oneShots.empty()) RunFrame();
    // Dropping a playback does not stop its voice, so the one-shots ring out.
    oneShots.clear();
}

void AudioSource::OnLateFrame() {
    if (!playback.IsOver() || !oneShots.empty()) RunFrame();
}

void AudioSource::RunFrame() {
    const AudioDevice::Tone tone{Clamp01(volume) * DistanceGain(), std::max(pitch, 0.0f)};
    playback.RunFrame(tone);
    for (Playback& shot : oneShots) shot.RunFrame(tone);
    std::erase_if(oneShots, [](const Playback& shot) { return shot.IsOver(); });
}

float AudioSource::DistanceGain() const {
    const Camera* listener = Camera::Main();
    if (range <= 0 || !listener) return 1;
    // With a range of 14 the gain is 1 up to distance 7, 0.5 at 10.5 and 0 from 14 on.
    return Clamp01(2 - 2 * Distance(node->Position(), listener->node->Position()) / range);
}
