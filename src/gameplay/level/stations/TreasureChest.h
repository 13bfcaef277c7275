#pragma once

#include "engine/audio/AudioClip.h"
#include "gameplay/hero/InteractObject.h"

class BoxCollider;
class ParticleSystem;
class Rig;

/// Spills its coins when it is opened, and a key chest then its key. On a boss level only a key chest can be opened,
/// after it has grown out of nothing.
class TreasureChest : public InteractObject {
public:
    static void Describe(Schema<TreasureChest>& schema);

    void OnUse() override;

private:
    void OnLoad() override;
    void OnEnable() override;
    bool CanUse() const override { return !isOpen; }

    /// Moves the first of its contents into the level, still switched off.
    Node& TakeOut();
    Routine DoOpen();
    Routine DoSpillWithKey();
    Routine DoGrowIn();

    Ref<Rig> anim;
    AudioClip chestOpenSFX;
    AudioClip rewardSFX;
    AudioClip showSFX;
    std::vector<AudioClip> coinSFXs;
    /// Its children are the contents. In a key chest the first is the key.
    Ref<Node> holder;
    bool isKey = false;
    Ref<ParticleSystem> ps;
    Ref<BoxCollider> bc2d;
    float delayShow = 1.4f;
    bool isOpen = false;
};
