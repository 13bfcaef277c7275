#pragma once

#include "engine/audio/AudioClip.h"
#include "gameplay/level/stations/HummingObject.h"

class ParticleSystem;
class SpriteRenderer;
struct Item;
struct ItemList;

/// The sword stand: lends the selected hero, for this level, a sword that the player does not own.
/// When every sword is owned, it is not there.
class Sword : public HummingObject {
public:
    static void Describe(Schema<Sword>& schema);

    void OnUse() override;

private:
    void OnCreate() override;
    bool CanUse() const override { return !isOpen; }
    const Item* ChooseSword() const;

    /// The sword to offer, if it is still locked.
    int overrideId = -1;
    const ItemList* itemList = nullptr;
    const Item* item = nullptr;
    Ref<SpriteRenderer> sr;
    Ref<ParticleSystem> glowPS;
    /// The burst when it is taken.
    Ref<ParticleSystem> glowPS2;
    Ref<Node> swordObj;
    Ref<Node> lightObj;
    AudioClip activeSFX;
    bool isOpen = false;
};
