#pragma once

#include "engine/audio/AudioClip.h"
#include "framework/panels/Panel.h"

class HeroSwordHandler;
class Rig;

/// Offers the sword that was lent in a level for one ad.
class FreeSwordPanel : public Panel {
public:
    static inline Ref<FreeSwordPanel> Instance;

    static void Describe(Schema<FreeSwordPanel>& schema);

    void PostInit() override { Instance = this; }
    void SetUp(int sword);
    void Claim();
    void OnClaim();

private:
    void OnLoad() override;
    void OnDisable() override { CancelAllCalls(); }

    Ref<Rig> anim;
    AudioClip rewardSFX;
    Ref<HeroSwordHandler> heroSwordHandler;

    int sword = 0;
};
