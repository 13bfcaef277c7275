#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/content/Bindings.h"
#include "framework/panels/Panel.h"

class Button;
class Label;
class RewardIcon;
class Rig;
class ShopButtons;

/// The panel of a won level: pays for it, offers to multiply that for an ad, and leads on.
class ResultPanel : public Panel {
public:
    static inline Ref<ResultPanel> Instance;

    static void Describe(Schema<ResultPanel>& schema);

    void PostInit() override;
    /// Opens it for the current level. Opened again for the same win it shows that as it was left, and neither pays
    /// nor offers anything anew.
    void SetUp(int level, int64_t coins, int64_t gems);
    void Close() override;
    void OnBack() override {}

    /// Dresses the panel's hero in the current skin.
    void UpdateHero();
    /// Pays the level's coins and gems without the panel, unless the win has been paid.
    void SkipEndGame();

    void MultiplyCoin(int m);
    void OnMultiplyCoin(int m);
    void Next();
    void Retry();
    void ToHome();
    void PlayNormalMode();
    void PlayChallengeMode();
    /// Leaves for the crates, which lead back here.
    void OpenCrates();
    /// Takes away the hands that point at a shortcut, and their overlays.
    void EndTutorials();

    /// Lets `Next`, `Retry` and `ToHome` act.
    bool canClick = false;
    Ref<Node> blurSpinTut;
    Ref<Node> blurDailyGiftTut;

private:
    void OnLateFrame() override;

    /// Whether the won level is a first win that opens more levels of a challenge mode.
    bool OpensChallengeLevels() const;
    void TakeWin(int coins, int gems);
    void OfferSkin();
    void ChooseMultiplier();
    void PayWin();
    int MultiplierGain(int m) const;
    void FollowUpWin();

    void ShowEarnings();
    void ShowMainMode();
    void ShowChallengeMode();
    void ShowMultiplier(bool isOffered);
    void ShowShortcuts();
    void Celebrate();

    /// Closes it for the first of the buttons that lead on. False for any later one.
    bool Leave();
    Routine DoCoinBurst();
    Routine DoOfferSword();

    Ref<Label> levelText;
    Ref<Label> nextLevelText;
    Ref<Label> earnedCoinText;
    Ref<Label> earnedGemText;
    Ref<Label> bonusText;
    Ref<Label> multiEarnedCoinText;
    Ref<Label> multiEarnedCoinText2;
    Ref<Label> multiEarnedCoinText3;
    Ref<Label> multiEarnedCoinText4;
    Ref<Label> normalLevelTextSmall;
    Ref<Label> normalLevelTextBig;
    Ref<Label> challengeLevelText;
    Ref<Label> modeLevelText;

    Ref<Node> x2Normal;
    Ref<Node> x3Normal;
    Ref<Node> x2Grey;
    Ref<Node> x3Grey;
    Ref<Node> doubleObj;
    Ref<Node> doubleObj2;
    Ref<Node> tripleObj;
    Ref<Node> tripleObj2;

    Ref<Node> topBtnNormal;
    Ref<Node> topBtnChallenge;
    Ref<Node> nextBig;
    Ref<Node> nextSmall;
    Ref<Node> playNormalModeSmall;
    Ref<Node> playNormalModeBig;
    Ref<Node> challengeBig;
    /// What `Next` does, in place of the next level, after a win that opens more levels of a challenge mode: the scene
    /// announces them, and the announcement leads on.
    Bindings onChallengeOpened;
    Ref<Node> cratesBtn;
    /// Those that wait for `canClick`.
    std::vector<Ref<Button>> heldButtons;

    Ref<ShopButtons> shopButtons;
    Ref<Node> upgradePanel;
    Ref<Node> handObj;
    Ref<Node> handSpinObj;
    Ref<Node> handDailyGiftObj;
    Ref<Node> handUpgradeTut;

    Ref<RewardIcon> rewardIcon;
    Ref<Rig> heroAnim;
    Ref<Node> coinTransform;
    AudioClip nextSFX;
    AudioClip coinSFX;

    // The win on show. The two attempts are values of `GameController::attempt`.
    int shownAttempt = -1;
    int paidAttempt = -1;
    int earnedCoin = 0;
    int earnedGem = 0;
    int questCoin = 0;
    /// What the ad pays in place of a multiple, for small earnings.
    int bonusCoin = 0;
    /// What the ad has paid.
    int multipliedCoin = 0;
    Ref<Node> adBig;
    Ref<Node> multiCoinGreyObj;
    Ref<Button> multiBtn;
};
