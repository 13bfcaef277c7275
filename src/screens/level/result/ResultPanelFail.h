#pragma once

#include "framework/panels/Panel.h"

class Label;
class Rig;
class ShopButtons;

/// The panel of a lost level: try again, leave, or skip the level for an ad.
class ResultPanelFail : public Panel {
public:
    static inline Ref<ResultPanelFail> Instance;

    static void Describe(Schema<ResultPanelFail>& schema);

    void PostInit() override { Instance = this; }
    void SetUp(int level);
    void OnBack() override { Retry(); }

    void Retry();
    void Home();
    void PlayNormalMode();
    /// Passes the level for an ad.
    void FreeGift();

private:
    void OnSkipEarned();

    Ref<Label> levelText;
    Ref<Node> skipBtn;
    /// The way back from a challenge mode, in the place of the skip.
    Ref<Node> normalModeBtn;
    Ref<Node> upgradePanel;
    Ref<ShopButtons> shopButtons;
    Ref<Rig> heroAnim;
    bool canClick = false;
};
