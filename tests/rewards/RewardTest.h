#pragma once

#include "engine/device/Prefs.h"
#include "framework/flow/LevelMap.h"
#include "menus/MenuTest.h"
#include "platform/services/LocalAnalytics.h"

/// The real game without interstitials, judged by what it pays.
class RewardTest : public MenuTest {
protected:
    RewardTest() { Write(LocalAnalytics::VALUES_FILE, R"({"AdConfig": {"AdSetting_level": "999,999,999,999,999"}})"); }

    bool IsUp(const std::string& panel) const { return std::ranges::count(game.Panels(), panel) > 0; }
    bool CanTap(const std::string& operation) const { return std::ranges::count(game.Buttons(), operation) > 0; }
    void AwaitPanel(const std::string& panel) {
        game.Await(
            panel, [&] { return IsUp(panel); }, 15);
    }

    /// From the home screen into a bare map that stands for that level and the next.
    void Enter(int level, GameMode mode = GameMode::Block) {
        UseFixtureLevel("yard", level, mode);
        UseFixtureLevel("yard", level + 1, mode);
        game.Start(mode, level);
        game.Wait(0.5f);
    }
    static void Win() { LevelMap::Loaded()->Finish(); }
};
