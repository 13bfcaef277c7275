#pragma once

#include "engine/device/Prefs.h"
#include "framework/flow/GameController.h"
#include "framework/progress/PrefInfo.h"
#include "screens/level/hud/GameUI.h"
#include "support/GameTest.h"

class PlayerController;

/// The game in a fixture level, for a player who has come as far as that level.
class LevelScreensTest : public GameTest {
protected:
    /// Puts the first interstitial beyond the last level.
    LevelScreensTest();

    /// The level after it is the same map. Runs until the display has settled.
    void Enter(int level, std::string_view map = "yard", GameMode mode = GameMode::Block);
    /// Wins the running level with those earnings, and runs until its result is up.
    void Win(int coins = 0);
    /// Kills the selected hero, who has no heart left, and runs until the offer to continue is up.
    void DieForGood();
    /// The same, and gives up: runs until the fail panel is up.
    void Lose();

    /// Asks for an ad that pays only when `PayLateAd` says so.
    void AskForLateAd(std::string_view operation);
    void PayLateAd();

    void AwaitPanel(const std::string& panel);
    bool IsUp(const std::string& panel) const;
    bool CanTap(const std::string& operation) const;
    /// The node at a path of names below a panel, which may skip levels as a reference in content does.
    static Node& Part(const Panel& panel, std::string_view path);
    static std::string TextOf(const Panel& panel, std::string_view path);
    /// How often it was logged, once all that is on its way has been sent.
    int CountEvent(const std::string& name);

    static GameController& Flow() { return *GameController::Instance; }
    static GameUI& Hud() { return *GameUI::Instance; }
    static PlayerController& Hero();
};
