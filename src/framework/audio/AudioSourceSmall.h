#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

/// Sits on a node that exists for its sound, and hides it when effects are off. Also lets events play a clip.
class AudioSourceSmall : public Component {
public:
    static void Describe(Schema<AudioSourceSmall>& schema);

    void PlaySFX(AudioClip clip);

private:
    void OnStart() override;
};
