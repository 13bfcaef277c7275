/*
 * Keeps routines and delayed calls in two lists that only the sweep shortens. A routine runs from
 * one wait to the next; after each run its entry notes what it waits for, and the frame and step
 * passes look there to see whose turn it is. Ending or cancelling merely marks an entry, so
 * positions in the lists stay valid while a pass runs.
 */
#include "engine/scene/Scheduler.h"

#include <algorithm>

namespace {

/// Lets a wait of a whole number of frames end on its last frame although its length was rounded to a float.
constexpr double TOLERANCE = 1e-5;

}  // namespace

RoutineId Scheduler::Start(Component& owner, Routine routine) {
    const RoutineId id{++started};
    ++owner.routineCount;
    tasks.push_back({std::move(routine), id, &owner});
    // The first part runs at once, so the routine may already have ended when its id is returned.
    Resume(tasks.size() - 1);
    return id;
}

void Scheduler::Stop(RoutineId id) {
    const auto task = std::ranges::find(tasks, id, &Task::id);
    if (task != tasks.end()) End(*task);
}

void Scheduler::StopAll(const Component& owner) {
    // Bounded by the count, not by the end of the list: the count must equal the owner's routines
    // that have not ended.
    for (auto task = tasks.begin(); owner.routineCount > 0; ++task) {
        if (task->owner == &owner) End(*task);
    }
}

bool Scheduler::IsRunning(RoutineId id) const {
    const auto task = std::ranges::find(tasks, id, &Task::id);
    return task != tasks.end() && !task->ended;
}

void Scheduler::CallLater(Component& owner, Method method, float seconds) {
    calls.push_back({&owner, method, Time::Now() + seconds});
}

void Scheduler::Cancel(const Component& owner, Method method) {
    for (DelayedCall& call : calls) {
        if (call.owner == &owner && (!method || call.method == method)) call.owner = nullptr;
    }
}

void Scheduler::RunFrame() {
    // The count is taken beforehand, so a call added by one of these methods waits for the next
    // frame's pass.
    for (size_t i = 0, count = calls.size(); i < count; ++i) {
        if (!calls[i].owner || calls[i].due > Time::Now() + TOLERANCE) continue;
        // Cleared before the call, so it cannot fire twice even if the method throws.
        Component* owner = std::exchange(calls[i].owner, nullptr);
        (owner->*calls[i].method)();
    }
    for (size_t i = 0, count = tasks.size(); i < count; ++i) {
        if (IsDueThisFrame(tasks[i])) Resume(i);
    }
}

void Scheduler::RunStep() {
    ++steps;
    for (size_t i = 0, count = tasks.size(); i < count; ++i) {
        if (!tasks[i].ended && tasks[i].waitsFor == Wait::Kind::Step && tasks[i].since < steps) Resume(i);
    }
}

void Scheduler::Sweep() {
    std::erase_if(tasks, [](const Task& task) { return task.ended; });
    std::erase_if(calls, [](const DelayedCall& call) { return !call.owner; });
}

void Scheduler::Resume(size_t index) {
    const Routine::Handle routine = tasks[index].routine.handle;
    try {
        routine.promise().innermost.resume();
    } catch (...) {
        End(tasks[index]);
        throw;
    }

    // Only looked up now: the routine may have started others and so moved the list.
    Task& task = tasks[index];
    // A routine that stopped itself is not done but already marked as ended; noting its wait below
    // does not revive it.
    if (routine.done()) return End(task);
    const Wait wait = routine.promise().wait;
    task.waitsFor = wait.kind;
    task.since = wait.kind == Wait::Kind::Step ? steps : Time::Frame();
    // For example, 0.1f is about 0.1000000015, so without the tolerance a wait of six frames of
    // 1/60 second could last a seventh.
    task.until = (wait.kind == Wait::Kind::RealTime ? Time::RealNow() : Time::Now()) + wait.seconds - TOLERANCE;
}

void Scheduler::End(Task& task) {
    // Ending twice must lower the owner's count only once.
    if (!std::exchange(task.ended, true)) --task.owner->routineCount;
}

bool Scheduler::IsDueThisFrame(const Task& task) {
    // A wait never ends in the frame it began in, so even one of zero seconds lasts until the
    // next.
    if (task.ended || task.waitsFor == Wait::Kind::Step || task.since == Time::Frame()) return false;
    return (task.waitsFor == Wait::Kind::RealTime ? Time::RealNow() : Time::Now()) >= task.until;
}
