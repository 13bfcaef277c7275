#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

class AudioSource;
class Body;

/// A crate that scrapes when it is pushed, thuds when it lands, and spills coins when the sword breaks it.
class SuplyBox : public Component {
public:
    static void Describe(Schema<SuplyBox>& schema);

    void Break();

private:
    void OnFrame() override;
    void OnCollisionEnter(const Collision& collision) override;

    AudioClip rockSfx;
    AudioClip breakSFX;
    Ref<Body> rb;
    /// The scraping.
    Ref<AudioSource> audio;
    /// What the sword finds, kept upright. A box without it cannot be broken.
    Ref<Node> trigger;
    /// Where the coins come from.
    Ref<Node> holder;
    bool isPlay = false;
    int totalCoin = 6;
};
