#pragma once

#include "engine/audio/AudioClip.h"
#include "gameplay/level/stations/HummingObject.h"

class Image;
class Label;
class ParticleSystem;
class SpriteRenderer;

/// A smithy that upgrades the sword for coins or, when they fall short, for an ad. Its board shows while a hero is
/// near.
class UpgradeStation : public HummingObject {
public:
    static void Describe(Schema<UpgradeStation>& schema);

    void OnUse() override;
    void OnUseByAd();
    void Show();
    void Hide();
    /// Shows whether the next upgrade costs coins or an ad.
    void CheckState();
    void OnUpgrade(int level, int rank);

private:
    void OnStart() override;
    void Offer() override;
    void Withdraw() override;

    void Celebrate();
    Routine DoShowBoard();
    Routine DoHideBoard();
    Routine DoFadeLights(float alpha);

    Ref<Node> infoUITransform;
    Ref<Label> rankText;
    Ref<Label> nextRankText;
    Ref<Label> damageText;
    Ref<Label> priceText;
    Ref<Image> progressBar;
    Ref<Node> upgradeByCoinBtn;
    Ref<Node> upgradeByAdBtn;
    AudioClip upgradeSFX;
    AudioClip upgradeSFX2;
    AudioClip activeSFX;
    std::vector<Ref<SpriteRenderer>> lightSRs;
    Ref<ParticleSystem> glowPS;
    Ref<ParticleSystem> upgradePS;
};
