#pragma once

#include <string>

#include "engine/audio/AudioClip.h"
#include "framework/panels/Panel.h"

class Label;
class Rig;

/// Presents a new skin, or coins in its place: as an offer for an ad, or as the player's own.
class RewardPanel : public Panel {
public:
    /// The reward that is no skin.
    static constexpr int COINS = -1;
    /// What is paid in place of a skin.
    static constexpr int COINS_FOR_SKIN = 1000;

    static inline Ref<RewardPanel> Instance;

    static void Describe(Schema<RewardPanel>& schema);

    void PostInit() override { Instance = this; }
    /// Holds out a skin or `COINS`, to be claimed for an ad or for nothing.
    void SetUp(int reward, bool ad);
    /// Gives a skin that was won, or coins when the player has it already.
    void SetUp(int skin);
    /// Tells of a skin that the caller has unlocked or put on trial.
    void SetUp_Notify(int skin);

    void Claim();
    void OnClaim();
    /// Coins that cost no ad are paid even so.
    void Close() override;

private:
    enum class Form { Offer, Award, Notice };

    void OnLoad() override;

    void Open(int reward, Form newForm);
    void Give(int reward);
    void LogWithSkipText(const std::string& prefix) const;

    Ref<Rig> blueAnim;
    AudioClip rewardSFX;
    Ref<Node> coinObj;
    Ref<Label> coinText;
    Ref<Node> getBtn;
    Ref<Node> skipBtn;
    Ref<Node> claimBtn;
    Ref<Label> rewardText;
    Ref<Label> skipText;

    int skin = COINS;
    int coin = -1;
    Form form = Form::Offer;
    bool isClaimed = false;
};
