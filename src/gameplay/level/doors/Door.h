#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Component.h"
#include "gameplay/level/switches/IOnTriggered.h"

class SpriteRenderer;

/// The way out for the hero with the same id. It does not count its senders: any release closes it.
class Door : public Component, public IOnTriggered {
public:
    static void Describe(Schema<Door>& schema);

    void OnActivated(Node& obj) override;
    void OnReleased(Node& obj) override;
    bool IsActive() const override { return true; }
    bool IsFan() const override { return false; }

    int id = 0;
    /// It is open.
    bool isTriggered = false;

private:
    void OnLoad() override;
    void OnCreate() override;

    void Settle();
    void SetOpen(bool open);

    AudioClip doorOpenSFX;
    AudioClip doorCloseSFX;
    Ref<SpriteRenderer> frameSR;
    Ref<SpriteRenderer> doorSR;
    /// By chapter.
    std::vector<Sprite> frameSprites;
    std::vector<Sprite> doorSprites;
    Ref<Node> doorTransform;
};
