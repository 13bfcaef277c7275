#pragma once

#include "gameplay/hero/PlayerController.h"
#include "gameplay/hero/PlayerManager.h"
#include "support/GameTest.h"

/// The game on the flat floor of a fixture level, between walls at x = -20 and 20, with the hero at x = -6.
class YardTest : public GameTest {
protected:
    static constexpr float FLOOR = -4.5f;

    void Enter(int level = 2, std::string_view map = "yard") {
        StartFixtureLevel(map, level);
        game.Wait(0.5f);
    }

    /// `height` is above the floor, and `changes` are further keys of the node.
    Node& Place(std::string_view type, float x, float height = 0, std::string_view changes = "") {
        return Spawn(fmt::format("{{template: {}, position: [{}, {}], {}}}", type, x, FLOOR + height, changes));
    }

    static PlayerController& Hero() { return *PlayerManager::Instance->selectedPlayer; }

    void RunTo(float x) {
        const float direction = Sign(x - Hero().GetPos().x);
        const PlayerInput input = direction > 0 ? PlayerInput::Right : PlayerInput::Left;
        game.Hold(input);
        game.Await("the hero to get there", [&] { return (x - Hero().GetPos().x) * direction <= 0; });
        game.Release(input);
        game.Wait(0.2f);
    }

    /// The `ContentError` that building a node gives, if any.
    std::string ErrorOf(const std::string& yaml) {
        try {
            Spawn(yaml);
            return "";
        } catch (const ContentError& error) {
            return error.what();
        }
    }
};
