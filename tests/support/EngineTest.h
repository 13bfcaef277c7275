#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/content/Assets.h"
#include "support/Folders.h"

/// A bare engine with no scene, for tests of the engine itself.
class EngineTest : public testing::Test {
protected:
    /// `classes` holds the test's own components; the engine's are added.
    explicit EngineTest(Registry classes = {});

    /// Builds a node, written as in a template, under the world's root. Errors name the file "test.yaml".
    Node& Build(const std::string& yaml);
    /// The text of the `ContentError` that building it gives, or nothing.
    std::string ErrorOf(const std::string& yaml);
    void RunFrames(int count);
    void RunSeconds(float seconds);

    /// Files written here come before the game's own assets.
    ScratchFolder overlay;
    Assets assets;
    Engine engine{1};
};
