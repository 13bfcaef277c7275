#pragma once

#include <vector>

#include "engine/scene/Component.h"

/// Runs the routines and delayed calls of all components, each kind in the order of starting.
class Scheduler {
public:
    using Method = void (Component::*)();

    RoutineId Start(Component& owner, Routine routine);
    void Stop(RoutineId id);
    void StopAll(const Component& owner);
    bool IsRunning(RoutineId id) const;

    void CallLater(Component& owner, Method method, float seconds);
    /// Cancels all of the owner's calls when `method` is null.
    void Cancel(const Component& owner, Method method);

    void RunFrame();
    void RunStep();
    /// Frees what has ended. No routine may be executing.
    void Sweep();

private:
    struct Task {
        Routine routine;
        RoutineId id;
        Component* owner;
        bool ended = false;
        Wait::Kind waitsFor = Wait::Kind::Frame;
        uint64_t since = 0;  ///< The frame, or for a step wait the step, in which the wait began.
        double until = 0;
    };

    struct DelayedCall {
        Ref<Component> owner;
        Method method;
        double due;
    };

    void Resume(size_t index);
    static void End(Task& task);
    static bool IsDueThisFrame(const Task& task);

    std::vector<Task> tasks;
    std::vector<DelayedCall> calls;
    uint64_t started = 0;
    uint64_t steps = 0;
};
