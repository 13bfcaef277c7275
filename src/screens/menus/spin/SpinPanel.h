#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/graphics/Sprite.h"
#include "screens/menus/PrizeMenu.h"
#include "screens/menus/gifts/RewardData.h"

class Label;
class Rig;
class SpinLane;

/// The lucky wheel: one free spin a day, and any number for an ad each.
class SpinPanel : public PrizeMenu {
public:
    static constexpr int SLOT_COUNT = 8;

    static inline Ref<SpinPanel> Instance;

    static void Describe(Schema<SpinPanel>& schema);

    static bool HasFreeSpin();

    void PostInit() override;
    void SetUp();
    /// Does nothing while the wheel turns.
    void Close() override;
    void OnBack() override;
    void SetSkin();

    void Spin();
    void AdSpin();
    void X2Reward();
    void ChooseNo();

private:
    void OnLoad() override;
    void OnFrame() override;

    /// Deals the prizes to the slots anew.
    void SetItem();
    void BeginSpin(bool isForAd);
    Routine DoSpin();
    Routine DoPressArrow();

    void TurnWheel();
    void SpeedUp();
    void Cruise();
    void SlowDown();
    void ComeToRest();
    void FollowPointer();

    void OnSpinSucceed();
    /// Hands out `currentResult`; with `isClaimed`, a second time.
    void Reward(bool isClaimed);
    void PayResult();
    void OfferDoubling(bool isOffered);

    void CountDown();
    void HideCountdown();

    /// By slot.
    std::vector<RewardData> rewardDatas;
    /// Clockwise from the one under the pointer of a wheel that is not turned.
    std::vector<Ref<SpinLane>> lanes;
    Ref<Node> freeSpinBtn;
    Ref<Node> adSpinBtn;
    Ref<Node> x2RewardBtn;
    Ref<Node> noThankBtn;
    Ref<Node> freeSpinTextPanel;
    Ref<Label> timeText;
    Ref<Node> wheelTransform;
    Ref<Node> arrow;
    Ref<Node> heartIconTransform;
    Sprite coinSprite;
    Ref<Rig> redAnim;
    AudioClip rollSFX;
    AudioClip startSFX;
    AudioClip startSFX2;
    AudioClip musicSFX;
    AudioClip winSFX;
    AudioClip winSFX2;
    AudioClip joySFX;

    std::vector<RewardData> defaultRewardDatas;
    bool canSpin = true;
    bool adSpin = false;
    bool isWaitingFreeSpin = false;
    /// Until the countdown is drawn again.
    float timer = 0;
    RewardData currentResult;
    int currentBlock = -1;

    bool isSpinning = false;
    /// The wheel has reached its cruising speed.
    bool check3 = false;
    /// It is not cruising.
    bool check2 = true;
    /// It has slowed down to a crawl.
    bool check = false;
    /// Degrees a frame, clockwise.
    float velocity = 0;
    /// What the next frame of speeding up adds to the velocity.
    float startVel = 0;
    /// The cruising time that is left.
    float check2Timer = 1;
    /// The place on the curve of slowing down, and how fast that moves on.
    float x = 1.1f;
    float rate = 1;
    float playSFXTimer = 0.3f;
    /// The slot under the pointer.
    int lastBlock = -1;
};
