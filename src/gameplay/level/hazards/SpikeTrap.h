#pragma once

#include "engine/scene/Component.h"

class AudioSource;

/// The voice of a bed of spikes that its animation springs.
class SpikeTrap : public Component {
public:
    static void Describe(Schema<SpikeTrap>& schema);

    void PlaySFX();

private:
    Ref<AudioSource> source;
};
