/*
 * Runs the step and frame passes over the node tree and puts off what would disturb them. New
 * components queue up until the next round of starts, which comes before each pass, and only then
 * join the passes. Destroyed nodes stay in a list until the end of the frame, where a due scene
 * change also takes place.
 */
#include "engine/scene/World.h"

#include <algorithm>

#include "engine/content/Blueprint.h"
#include "engine/content/Builder.h"

namespace {

/// A longer move in one step is a jump to another place, which is not drawn as motion.
constexpr float MAX_SMOOTHED_MOVE = 2;

}  // namespace

World::World()
    : framePass(Component::FRAME, &Component::OnFrame),
      stepPass(Component::STEP, &Component::OnStep),
      lateFramePass(Component::LATE_FRAME, &Component::OnLateFrame) {
    root.live = true;
}

World::~World() {
    Clear();
}

void World::PrepareScene(std::string_view name) {
    if (preparedScene) preparedScene->Destroy();
    preparedScene = &Builder::BuildOff(Blueprint::LoadScene(name), root);
}

void World::LoadScene(std::string_view name) {
    PrepareScene(name);
    ChangeScene();
}

void World::ChangeScene() {
    // Cleared even when no scene is prepared, so such a request lapses instead of acting on a
    // scene prepared later.
    sceneChangeIsDue = false;
    if (!preparedScene) return;
    if (scene) scene->Destroy();
    // Emptied here, or the next `PrepareScene` would destroy the scene that is now running.
    scene = std::exchange(preparedScene, nullptr);
    scene->SetActive(true);
}

void World::Clear() {
    // Backwards, so the indices still to come hold even if a destroyed child leaves the list.
    for (int i = root.ChildCount() - 1; i >= 0; --i) root.Child(i).Destroy();
    FreeDestroyed();
}

void World::BeginStep() {
    RunStarts();
    std::erase(smoothed, nullptr);
    // Taken after the starts, so a move made in `OnStart` does not count as motion.
    for (Node* node : smoothed) node->positionBeforeStep = node->Position();
    stepPass.Run();
}

void World::EndStep() {
    // Before the moves are measured, so that those made by routines count too.
    scheduler.RunStep();
    for (Node* node : smoothed) {
        if (!node) continue;
        const Vec2 move = node->Position() - node->positionBeforeStep;
        // A move of (1.2, 1.2) has a squared length of 2.88, below 4, and is kept; (2, 0) reaches
        // 4 and becomes zero.
        node->lastStepMove = move.LengthSquared() < MAX_SMOOTHED_MOVE * MAX_SMOOTHED_MOVE ? move : Vec2{};
    }
}

void World::RunFrame() {
    RunStarts();
    framePass.Run();
    scheduler.RunFrame();
}

void World::RunLateFrame() {
    RunStarts();
    lateFramePass.Run();
}

void World::EndFrame() {
    // The change comes first, so the new scene's components start and the old scene's nodes are
    // freed in this same call.
    if (sceneChangeIsDue) ChangeScene();
    RunStarts();
    FreeDestroyed();
}

void World::Enlist(Component& component) {
    if (component.started) return AddToPasses(component);
    unstarted.emplace_back(&component);
}

void World::AddToPasses(Component& component) {
    for (CallList* pass : {&framePass, &stepPass, &lateFramePass}) pass->Add(component);
}

void World::RunStarts() {
    // `OnStart` may enlist further components; they get another round here, before the pass that
    // follows.
    while (!unstarted.empty()) {
        starting.swap(unstarted);
        unstarted.clear();
        // The comparison below dereferences its arguments, so nulls must go first.
        std::erase(starting, nullptr);
        std::ranges::sort(starting, [](const Component* a, const Component* b) { return a->RunsBefore(*b); });
        for (Component* component : starting) {
            // An earlier `OnStart` in this round may have destroyed this component or switched it
            // off.
            if (!component || !component->running || component->started) continue;
            component->started = true;
            AddToPasses(*component);
            component->OnStart();
        }
    }
}

void World::FreeDestroyed() {
    scheduler.Sweep();
    // A node is always listed before any destroyed node above it, so none is freed before its turn.
    for (Node* node : destroyed) node->Detach();
    destroyed.clear();
}
