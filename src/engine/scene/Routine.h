#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <utility>

/// What a routine is waiting for.
struct Wait {
    enum class Kind { Frame, Step, GameTime, RealTime };

    Kind kind = Kind::Frame;
    float seconds = 0;

    bool await_ready() const { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> routine) const {
        routine.promise().Suspend(*this);
    }
    void await_resume() const {}
};

inline Wait NextFrame() {
    return {Wait::Kind::Frame};
}
/// Until the next physics step has run and its contacts are delivered.
inline Wait NextStep() {
    return {Wait::Kind::Step};
}
/// Game time, and at least until the next frame.
inline Wait Seconds(float seconds) {
    return {Wait::Kind::GameTime, seconds};
}
inline Wait RealSeconds(float seconds) {
    return {Wait::Kind::RealTime, seconds};
}

/// Names a started routine, for `Component::Stop`. It may outlive the routine.
enum class RoutineId : uint64_t { None };

/// A sequence that runs over many frames. Nothing runs until it is given to `Component::Start` or awaited by another
/// routine. Take parameters by value, and never make a capturing lambda a routine: neither outlives the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Handle finished) const noexcept { return finished.promise().caller; }
        };

        static void* operator new(size_t size);
        static void operator delete(void* frame, size_t size);

        Routine get_return_object() { return Routine(innermost = Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }

        void Suspend(Wait reason) {
            outermost->wait = reason;
            outermost->innermost = Handle::from_promise(*this);
        }

        std::coroutine_handle<> caller = std::noop_coroutine();
        promise_type* outermost = this;
        // Kept on the outermost routine: where the chain of awaited routines stands, and why.
        Handle innermost;
        Wait wait;
    };

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(handle, other.handle);
        return *this;
    }
    ~Routine() {
        if (handle) handle.destroy();
    }

    bool await_ready() const { return false; }
    Handle await_suspend(Handle caller) const {
        handle.promise().caller = caller;
        handle.promise().outermost = caller.promise().outermost;
        return handle;
    }
    void await_resume() const {}

private:
    friend class Scheduler;

    explicit Routine(Handle handle) : handle(handle) {}

    Handle handle;
};

/// Looks once a frame until `condition()` holds. Does not wait at all when it holds already.
template <class Condition>
Routine Until(Condition condition) {
    while (!condition()) co_await NextFrame();
}
