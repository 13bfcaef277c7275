/*
 * Declares a panel that is reached through a shared `Instance`, which is set in `PostInit`.
 */
#pragma once

#include "engine/audio/AudioClip.h"
#include "framework/panels/Panel.h"

/// Offers a heart for a rewarded ad.
class HeartPanel : public Panel {
public:
    static inline Ref<HeartPanel> Instance;

    static void Describe(Schema<HeartPanel>& schema);

    void PostInit() override { Instance = this; }
    void SetUp();
    void GetHeart();
    void Deactive() override;

private:
    void OnUpdate(int totalHeart);
    void Pay();
    Routine DoClose();

    // `OnUpdate` shows exactly one of these two, this one at `MAX_HEART` or more.
    Ref<Node> fullObj;
    Ref<Node> normalObj;
    AudioClip outOfHeartSFX;
    Subscription updates;
};
