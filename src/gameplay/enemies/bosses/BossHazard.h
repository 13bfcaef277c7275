#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

class AudioSource;

/// Something that a boss carries as a hidden child, and sends into the arena again and again.
class BossHazard : public Component {
protected:
    void OnLoad() override;

    /// The first call hands its node to its parent's parent, so that it no longer moves with its carrier.
    void LeaveCarrier();
    /// On its own source, if it has one and sound effects are on.
    void Play(AudioClip clip) const;

    Ref<AudioSource> audio;

private:
    bool isLoose = false;
};
