/*
 * Runs time and input first in a frame, then the physics steps that are due, then the world.
 */
#include "engine/Engine.h"

#include "engine/audio/AudioDevice.h"
#include "engine/core/Random.h"

Engine::Engine(uint64_t seed) {
    SeedRandom(seed);
}

Engine::~Engine() {
    // Done here, while the other systems still exist: members are destroyed after this body.
    world.Clear();
}

void Engine::RunFrame() {
    time.BeginFrame();
    input.BeginFrame();
    taps.Run();
    while (time.BeginStep()) RunStep();
    world.RunFrame();
    world.RunLateFrame();
    graphics.UpdateVisibility();
    world.EndFrame();
    if (AudioDevice::Exists()) AudioDevice::Get().Update();
}

void Engine::RunStep() {
    world.BeginStep();
    physics.Step();
    world.EndStep();
    time.EndStep();
}
