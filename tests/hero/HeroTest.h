#pragma once

#include "gameplay/hero/OnScreenKeyHandler.h"
#include "gameplay/hero/PlayerController.h"
#include "gameplay/hero/PlayerManager.h"
#include "support/GameTest.h"

/// The game in the fixture level `yard`, or one like it.
class HeroTest : public GameTest {
protected:
    static constexpr float FLOOR = -4.5f;
    static constexpr float START = -6;

    /// Runs until the heroes stand still. Only level 1 has the tutorial.
    void Enter(std::string_view map = "yard", int level = 2);

    static PlayerController& Hero() { return *PlayerManager::Instance->selectedPlayer; }
    static OnScreenKeyHandler& Controls() { return *OnScreenKeyHandler::Instance; }
    /// What the selected hero's rig plays: 0 is the body, 1 the overlay.
    static std::string Clip(int track = 0);

    void HoldUntil(PlayerInput input, const std::function<bool()>& condition);
    void RunRightTo(float x);
};
