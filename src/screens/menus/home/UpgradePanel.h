#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

class BossWarning;
class Image;
class Label;
class ParticleSystem;
class Rig;

/// The widget that shows the sword's rank and sells its upgrades, for coins or else for a rewarded ad.
class UpgradePanel : public Component {
public:
    static void Describe(Schema<UpgradePanel>& schema);

    void OnUpgrade(int level, int rank);
    void OnLevelUp();
    /// Chooses between the two buttons.
    void CheckState();
    void OnUse();
    void OnUseByAd();

private:
    void OnEnable() override;
    void OnDisable() override;

    void Upgrade();

    Ref<Label> nextRankText;
    Ref<Label> rankText;
    Ref<Label> priceText;
    Ref<Label> damageText;
    AudioClip upgradeSFX;
    AudioClip noCoinSFX;
    Ref<Image> progressBar;
    /// The hero of the screen that it is on, who celebrates a new rank.
    Ref<Rig> anim;
    Ref<ParticleSystem> levelUpPS;
    Ref<ParticleSystem> upgradePS;
    Ref<BossWarning> levelUpNoti;
    Ref<Node> upgradeByCoinBtn;
    Ref<Node> upgradeByAdBtn;
    std::vector<Subscription> updates;
};
