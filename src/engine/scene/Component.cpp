/*
 * Drives a component through its life and hands its timed work to World's scheduler. Create runs
 * OnCreate once, on a live node. FollowNode then compares running with what the flags and the node
 * ask for, and calls OnEnable or OnDisable only on a change. It requires created, so OnEnable
 * cannot come before OnCreate has begun.
 */
#include "engine/scene/Component.h"

#include "engine/content/Schema.h"
#include "engine/scene/World.h"

std::string_view Component::ClassName() const {
    return info ? std::string_view(info->name) : "Component";
}

void Component::SetEnabled(bool value) {
    enabled = value;
    if (created) FollowNode();
}

RoutineId Component::Start(Routine routine) {
    return node->IsLive() ? World::Get().scheduler.Start(*this, std::move(routine)) : RoutineId::None;
}

void Component::Stop(RoutineId routine) {
    World::Get().scheduler.Stop(routine);
}

void Component::Restart(RoutineId& slot, Routine routine) {
    Stop(slot);
    slot = Start(std::move(routine));
}

void Component::StopAllRoutines() {
    World::Get().scheduler.StopAll(*this);
}

bool Component::IsRunning(RoutineId routine) const {
    return World::Get().scheduler.IsRunning(routine);
}

void Component::Require(bool condition, std::string_view message) const {
    if (condition) return;
    const std::string text = std::string(ClassName()) + " on \"" + node->name + "\": " + std::string(message);
    throw ContentError(written ? *written : Location{}, text);
}

void Component::Schedule(Method method, float seconds) {
    World::Get().scheduler.CallLater(*this, method, seconds);
}

void Component::Unschedule(Method method) {
    World::Get().scheduler.Cancel(*this, method);
}

void Component::Create() {
    if (created || !node->IsLive()) return;
    created = true;
    OnCreate();
}

void Component::FollowNode() {
    const bool shouldRun = created && enabled && node->IsLive();
    if (running == shouldRun) return;
    // Set before the callbacks, so that a nested FollowNode compares against the new state and
    // does not repeat the change.
    running = shouldRun;
    if (!running) return OnDisable();
    World::Get().Enlist(*this);
    OnEnable();
}

void Component::Retire() {
    if (IsDestroyed()) return;
    MarkDestroyed();
    // Dropped before OnDestroy, so the component's subscriptions are gone by the time it tears
    // itself down.
    subscriptions.clear();
    if (created) OnDestroy();
}
