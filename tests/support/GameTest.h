#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/content/Assets.h"
#include "playtest/Playtest.h"
#include "support/Folders.h"

/// The game's assets with the fixtures laid over them. They are parsed once for all tests of a program.
Assets& SharedAssets();

/// The real game on a simulated device, with a fresh data folder. It is not running until it is launched.
/// A step that fails throws, which ends the test.
class GameTest : public testing::Test, public ScratchFolder {
protected:
    GameTest();
    ~GameTest() override;

    /// Runs lines of a playtest script, and returns what they print.
    std::string Play(const std::string& script);

    /// The first `T` in the world, switched off or not, on a node of that name if one is given. It must exist.
    template <class T>
    static T& Find(std::string_view nodeName = {}) {
        for (T* match : FindAll<T>()) {
            if (nodeName.empty() || match->node->name == nodeName) return *match;
        }
        throw PlaytestError(fmt::format(R"(there is no {} "{}")", ClassNameOf(typeid(T)), nodeName));
    }
    template <class T>
    static std::vector<Ref<T>> FindAll() {
        return World::Get().Root().GetAllInChildren<T>();
    }

    /// Puts the map `tests/fixtures/levels/<name>.tmx` in the place of a level, for this test.
    void UseFixtureLevel(std::string_view name, int level = 1, GameMode mode = GameMode::Block);
    /// The same with the text of a map.
    void UseLevelText(std::string_view tmx, int level = 1, GameMode mode = GameMode::Block);
    /// Launches the game if need be, and starts a fixture level as that main level.
    void StartFixtureLevel(std::string_view name, int level = 1);

    /// Builds a node, written as in a template, into the running level, or else into the scene.
    Node& Spawn(const std::string& yaml);

    /// All that was logged, over every launch.
    std::string LogText() const { return Read("log.txt"); }
    /// The analytics events that were sent, each about a second after it was logged.
    std::vector<std::string> Events() const;

    Playtest game;
};
