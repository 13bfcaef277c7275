/*
 * Sets up an engine on its own, builds nodes from YAML text and steps the engine by frames.
 */
#include "support/EngineTest.h"

#include "engine/content/Builder.h"

namespace {

Registry WithEngineClasses(Registry classes) {
    RegisterEngineClasses(classes);
    return classes;
}

}  // namespace

// The overlay is declared before the assets, so the folder exists by the time they take its path.
EngineTest::EngineTest(Registry classes)
    : assets({overlay.Path(), BuiltAssets()}, WithEngineClasses(std::move(classes))) {}

Node& EngineTest::Build(const std::string& yaml) {
    const Value description = Value::ParseYaml(yaml, {std::make_shared<std::string>("test.yaml"), 1});
    return Builder::Build(Blueprint::From(description), World::Get().Root());
}

std::string EngineTest::ErrorOf(const std::string& yaml) {
    // Other exceptions pass through and end the test; without an error the built node stays in the
    // world.
    try {
        Build(yaml);
    } catch (const ContentError& error) {
        return error.what();
    }
    return {};
}

void EngineTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) engine.RunFrame();
}

void EngineTest::RunSeconds(float seconds) {
    RunFrames(static_cast<int>(std::lround(seconds * Time::FRAME_RATE)));
}
