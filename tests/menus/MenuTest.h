#pragma once

#include "engine/animation/Rig.h"
#include "engine/ui/Label.h"
#include "framework/flow/GameController.h"
#include "framework/progress/PrefInfo.h"
#include "screens/menus/home/Home.h"
#include "support/GameTest.h"

/// The real game, judged by what its menus show.
class MenuTest : public GameTest {
protected:
    /// Launches with that main level as the highest unlocked one, after the script's `pref` lines.
    void LaunchAt(int level, const std::string& prefs = "") {
        Play(fmt::format("pref TotalUnlockedLevel_Block {} \n {} \n launch", level, prefs));
    }

    void WatchAd(std::string_view operation, int number = 1) {
        game.Tap(operation, number);
        game.FinishAd();
    }

    /// Waits for a level to start, and gives its number.
    int StartedLevel() {
        game.Await("a level", [] { return !Home::Instance->node->IsActive(); });
        return GameController::Instance->currentLevel;
    }

    /// The texts that are on show in a screen or widget.
    static std::vector<std::string> Texts(const Component& screen) {
        std::vector<std::string> texts;
        screen.node->ForEach<Label>([&](const Label& label) {
            if (label.node->IsLive()) texts.push_back(label.Text());
        });
        return texts;
    }

    /// The first node of that name below a screen.
    static Node& NodeIn(const Component& screen, std::string_view name) {
        Node* found = nullptr;
        screen.node->ForEach<Component>([&](const Component& component) {
            if (!found && component.node->name == name) found = component.node;
        });
        if (!found) throw PlaytestError(fmt::format(R"(there is no "{}")", name));
        return *found;
    }

    static Rig& HeroOf(const Component& screen) { return *NodeIn(screen, "Hero").Get<Rig>(); }
};
