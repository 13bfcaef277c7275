/*
 * Offers two ways to open one panel, each with its own text key. Neither takes an argument, so
 * content can bind them directly as operations.
 */
#pragma once

#include <string_view>

#include "framework/panels/Panel.h"

class Label;

/// Invites the player back to the main mode.
class PlayNormalModePanel : public Panel {
public:
    static inline Ref<PlayNormalModePanel> Instance;

    static void Describe(Schema<PlayNormalModePanel>& schema);

    void PostInit() override { Instance = this; }
    void SetUp() { ShowWith("/Common/EarnMoreGem"); }
    void SetUpNormal() { ShowWith("/Common/March"); }
    void PlayNormalLevel();

private:
    void ShowWith(std::string_view key);

    Ref<Label> text;
};
