#pragma once

#include <cstdint>

#include "engine/core/Time.h"
#include "engine/graphics/Graphics.h"
#include "engine/physics/Physics.h"
#include "engine/scene/World.h"
#include "engine/ui/input/Input.h"
#include "engine/ui/input/TapRouter.h"
#include "engine/ui/text/Localization.h"

class Registry;

/// Adds the engine's own component classes.
void RegisterEngineClasses(Registry& registry);

/// One running game: the engine's systems, and the order in which a frame goes through them.
/// The `Assets` and the platform's devices must outlive it.
class Engine {
public:
    explicit Engine(uint64_t seed);
    ~Engine();

    /// Advances the game by 1/60 s. Draws nothing.
    void RunFrame();

private:
    void RunStep();

    Time time;
    Input input;
    TapRouter taps;
    Localization localization;
    Graphics graphics;
    Physics physics;
    World world;
};
