#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/graphics/Sprite.h"
#include "framework/flow/GameMode.h"
#include "framework/panels/Panel.h"

class BossHealthBar;
class BossWarning;
class HealthBar;
class Image;
class KeyPanel;
class Label;
class LevelProgressPanel;
class LevelQuestPanel;
class MagnetIcon;

/// The display over a running level, and the hand-over from that level to its result.
class GameUI : public Panel {
public:
    static inline Ref<GameUI> Instance;

    static void Describe(Schema<GameUI>& schema);

    void PostInit() override;
    void Show() override { Active(); }
    void Active() override { node->SetActive(true); }
    void Hide() override { PlayClosing(); }
    void Deactive() override;
    void Close() override { Deactive(); }

    void SetUp(int level, GameMode mode);
    void ShowResult(int level, int earnedCoin, int earnedGem);
    void ShowResultFail(int level, int earnedCoin);
    /// From the moment a level is won or lost, which is a little before its hand-over begins.
    static bool IsLevelOver();

    void InitHP();
    void UpdateHp();
    void SetMagnetIcon(bool active);
    /// Whether the use button shows that it costs an ad.
    void ChangeUse(bool isAd);
    void ShowCoinPanel();
    void HideCoinPanel();
    void ShowLevelUpNoti();
    void ShowQuickMessage(const std::string& message);
    /// Another hero is selected. Nothing here shows which.
    void Switch(int /*index*/) {}

    void OpenPause();
    void Retry();
    void ToHome();
    /// Wins the level for an ad.
    void Skip();

    Ref<Node> levelBanner;
    Ref<KeyPanel> keyPanel;
    Ref<MagnetIcon> magnetIcon;
    Ref<BossHealthBar> bossHealthBar;
    /// Where collected hearts fly to.
    Ref<Node> heartIconTransform;
    /// The player has asked to quit.
    bool isBack = false;

private:
    bool IsWon() const;
    Routine DoShowQuest();
    Routine DoShowResult(int level, int earnedCoin, int earnedGem);
    Routine DoShowResultFail(int level);

    Ref<Label> levelText;
    Ref<Label> challengeLevelText;
    Ref<Label> modeText;
    Ref<Label> messageText;
    Ref<Node> normalObj;
    Ref<Node> challengeObj;
    Ref<Node> quickMessagePanel;
    Ref<LevelProgressPanel> progress;
    Ref<HealthBar> healthBar;
    Ref<LevelQuestPanel> levelQuestPanel;
    Ref<BossWarning> bossWarning;
    Ref<BossWarning> levelUpNoti;
    Ref<Image> useImg;
    Sprite useSprite;
    Sprite adUseSprite;
    AudioClip retrySFX;
    Ref<Node> coinPanel;
    Ref<Node> levelQuestTransform;

    Vec2 defaultCoinPos;
    Vec2 defaultQuestPos;
    RoutineId showCoinC{};
    RoutineId hideCoinC{};
    RoutineId winHandOver{};
};
